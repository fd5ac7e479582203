#include "game/AutoplayAds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/core/SceneNames.h"

namespace app {

namespace {
bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

// An object in the persistent scene (the ad networks' and services' canvases).
eng::GameObject* persistent(const char* root, const char* name) {
    eng::Engine* e = eng::Engine::current();
    if (!e) return nullptr;
    for (auto& r : e->scenes().persistent().roots())
        if (r->name() == root) return r->name() == name ? r.get() : r->findDeep(name);
    return nullptr;
}

bool usable(const eng::GameObject* o) {
    if (!shown(o)) return false;
    if (auto* b = o->get<eng::Button>(); b && !b->isInteractable()) return false;
    for (const eng::GameObject* p = o; p; p = p->parent())
        if (auto* g = p->get<eng::CanvasGroup>(); g && (!g->interactable() || !g->blocksRaycasts())) return false;
    return true;
}

int topLevel() { return eng::Prefs::getInt("topLevelNumber"); }
}  // namespace

bool AutoplayAds::tap(eng::GameObject* obj) {
    if (!usable(obj)) return false;
    at_ = obj->transform().position().xy();
    eng::Input::get().injectPointer(0, eng::PointerPhase::Down, at_);
    pressed_ = true;
    return true;
}

bool AutoplayAds::tick() {
    if (pressed_) {
        eng::Input::get().injectPointer(0, eng::PointerPhase::Up, at_);
        pressed_ = false;
        wait_ = 12;
        return true;
    }
    if (wait_ > 0) {
        --wait_;
        // Hold off the scene players only while something of ours is on screen.
        return fullScreenAd();
    }
    if (fullScreenAd()) return true;
    return dayChoices();
}

// Consent, full-screen ads, the review and rate-us panels, a reward on its way: these come
// before anything of the scene below.
bool AutoplayAds::fullScreenAd() {
    bool busy = false;
    for (const char* root : {"HouseAdsDirect", "HouseAdsMediation"}) {
        if (eng::GameObject* form = persistent(root, "consentForm"); shown(form)) {
            if (wait_ == 0) tap(form->findDeep("consentAccept"));
            busy = true;
        }
        if (eng::GameObject* ad = persistent(root, "houseFullScreenAd"); shown(ad)) {
            if (wait_ == 0) tap(ad->findDeep("adCloseBtn"));
            busy = true;
        }
    }
    if (eng::GameObject* review = persistent("StoreServices", "reviewPanel"); shown(review)) {
        if (wait_ == 0) tap(review->findDeep("reviewSubmit"));
        busy = true;
    }
    if (eng::GameObject* net = persistent("StoreServices", "noInternetPanel"); shown(net)) {
        if (wait_ == 0) tap(net->findDeep("noInternetClose"));
        busy = true;
    }
    eng::GameObject* rate = persistent("StoreServices", "rateUsPanel");
    if (shown(rate)) {
        if (!rateUsOpen_) {
            rateUsOpen_ = true;
            ++rateUsSeen_;
        }
        // Decline the first one, rate on the second.
        if (wait_ == 0) tap(rate->findDeep(rateUsSeen_ == 1 ? "rateUsClose" : "rateUsRate"));
        busy = true;
    } else {
        rateUsOpen_ = false;
    }
    if (auto* ads = game::AdsManager::Instance.get(); ads && ads->rewardPending()) busy = true;
    return busy;
}

bool AutoplayAds::dayChoices() {
    eng::Engine* e = eng::Engine::current();
    eng::Scene* scene = e ? e->scenes().activeScene() : nullptr;
    if (!scene || scene->name() != game::scenes::Gameplay || !game::AdsManager::Instance) return false;
    int day = topLevel() + 1;
    // Even days: take the multiplied reward by video, once the screen takes input.
    if (day % 2 == 0 && claimTriedDay_ != day)
        if (eng::GameObject* lc = scene->find("levelCompleteScreen"); shown(lc) && shown(lc->findDeep("noThanksBtn"))) {
            if (tap(lc->findDeep("claimMultiplied"))) {
                claimTriedDay_ = day;
                return true;
            }
        }
    // From day 3 on, once: unlock the locked colour by video (the first day that offers one).
    if (day >= 3 && colourTriedDay_ < 0)
        if (eng::GameObject* panel = scene->find("colorsPanel"); shown(panel) && panel->rect().anchoredPosition().y >= 120)
            if (eng::GameObject* colour = panel->findDeep("1"); shown(colour) && shown(colour->findDeep("watchAdImg")))
                if (tap(colour)) {
                    colourTriedDay_ = day;
                    return true;
                }
    return false;
}

}  // namespace app
