/*
 * Runs the 3, 2, 1 countdown and then requests the ad for the player's test group.
 * throughOutAdCounter slides the shared panel in; inGameAd starts its timers whenever it is
 * enabled, and resetCounterPos() puts the panel back for the next run.
 */
#include "game/ads/inGameAd.h"

#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/studio/cutSceneScript.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

// Resets all three digits because the previous run ends with the 1 still on. The 2 shows at 1.0 s,
// the 1 at 2.0 s, the ad is requested at 2.5 s and the panel hides at 3.0 s.
void inGameAd::onEnable() {
    show(three_Obj, true);
    show(two_Obj, false);
    show(one_Obj, false);
    invoke("two", 1.0f, [this] {
        show(three_Obj, false);
        show(two_Obj, true);
    });
    invoke("one", 2.0f, [this] {
        show(two_Obj, false);
        show(one_Obj, true);
    });
    invoke("showAdWithDelay", 2.5f, [this] { showAdWithDelay(); });
}

void inGameAd::refreshBottomBanner() {
    if (auto* m = AdmobAdsManager::Instance.get()) {
        m->isCollapsibleBannerLoad = true;
        m->DestoryBannerBottom();
        m->requestBanners_seperate();
    }
}

void inGameAd::showAdWithDelay() {
    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    AdsManager* ads = AdsManager::Instance.get();
    bool drawing = static_cast<bool>(GameplayScript::instance);
    // Groups 1 to 3 ask ShowAd() first and leave the banner alone if it refuses; group 4 skips
    // that question. Any other group gets no ad, but the panel is still hidden below.
    if (group >= 1 && group <= 3) {
        if (drawing && ads && ads->ShowAd()) {
            GlobalScript::isInGame = true;
            refreshBottomBanner();
            ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
        }
    } else if (group == 4 && drawing) {
        refreshBottomBanner();
        if (ads) ads->SHOW_FIXED_AD_0_0_8("in_game_ad");
    }
    invoke("resetCounterPos", 0.5f, [this] { resetCounterPos(); });
}

void inGameAd::resetCounterPos() {
    if (eng::GameObject* o = AdObj.get()) o->rect().setAnchoredPosition({0, 117});
    show(mainObject, false);
}

void throughOutAdCounter::awake() {
    if (!instance) instance = this;
}

void throughOutAdCounter::onDestroy() {
    // Only the registered counter clears the reference, so destroying a duplicate leaves the first
    // one in place.
    if (instance.get() == this) instance = nullptr;
}

bool throughOutAdCounter::counting() {
    throughOutAdCounter* c = instance.get();
    eng::GameObject* panel = c ? c->mainObject_inGame.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

void throughOutAdCounter::showTaskCompleteCounter_InGame() {
    if (!AdmobAdsManager::Instance || !AdsManager::adTimerExpired) return;
    GameManager::isSketchAd = true;
    show(mainObject_inGame, true);
    if (eng::GameObject* c = counterObject_inGame.get()) {
        // Stops a slide still running, so two tweens do not drive the same position.
        eng::tween::kill(*c);
        eng::tween::anchorMove(c->rect(), {c->rect().anchoredPosition().x, -117}, 0.3f);
    }
}

}  // namespace game
