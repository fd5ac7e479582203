/*
 * Plays the shop button's introduction as a chain of tweens and a routine, and routes hint
 * requests to the live puzzle. showBGTuto slides the button in, the slide's completion starts
 * carousel, and closeStartShopPanel later folds the panel away. The two ends share
 * isSkipBtnActive, so showBGTuto has to run before the close for the skip button to get its
 * earlier state back. Tween and ad callbacks hold a Ref to the hub and test it, because they can
 * fire after the hub is gone.
 */
#include "game/emoji/DontDestroyGameObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/core/PrefKeys.h"
#include "game/emoji/PuzzleEmojiLevel.h"
#include "game/emoji/puzzleGameController.h"
#include "game/settings/SettingsUI.h"

namespace game {

void DontDestroyGameObject::awake() {
    // The first hub to wake keeps the slot; a later one changes neither reference, and
    // reassignTheInstance is the way to replace the holder.
    if (instance) return;
    instance = this;
    tempInstance = this;
}

void DontDestroyGameObject::onDestroy() {
    // A hub that does not hold the slot must not clear it for the one that does.
    if (instance.get() == this) instance = nullptr;
}

void DontDestroyGameObject::showBGTuto() {
    if (auto* skip = skipBtn.get()) {
        // Read before hiding, since afterwards it would be false.
        isSkipBtnActive = skip->activeSelf();
        skip->setActive(false);
    }
    if (auto* s = whoopSound.get()) s->play();
    eng::GameObject* shop = shopSelectionBtn.get();
    if (!shop || !shop->rectTransform()) return;
    eng::Ref<DontDestroyGameObject> self(this);
    eng::tween::anchorMove(shop->rect(), {44.94f, shop->rect().anchoredPosition().y}, 0.35f).onComplete([self] {
        DontDestroyGameObject* h = self.get();
        if (!h) return;
        eng::GameObject* bg = h->BgScrollRect.get();
        eng::GameObject* btn = h->shopSelectionBtn.get();
        if (!bg || !btn) return;
        bg->setActive(true);
        // The position is read only now because the slide has just moved the button. Every tile
        // starts stacked there, 0.2 to the right and shrunk to 0.3, so carousel seems to deal them
        // out of the button.
        eng::Vec3 at = btn->transform().position() + eng::Vec3{0.2f, 0, 0};
        at.z = 0;
        for (auto& t : h->bg_mains)
            if (auto* tile = t.get()) {
                tile->transform().setPosition(at);
                tile->transform().setLocalScale(0.3f);
            }
        if (h->gameObject().activeInHierarchy()) h->startRoutine(h->carousel());
    });
}

eng::Routine DontDestroyGameObject::carousel() {
    eng::GameObject* shop = shopSelectionBtn.get();
    if (shop) eng::tween::scale(shop->transform(), 1.05f, 0.05f).setLoops(-1, eng::LoopType::Yoyo).setId("shopPulse");
    // Tiles leave last to first, about 0.05 s apart, and each flies for 0.25 s, so flights
    // overlap: with four tiles, index 3 leaves at once and index 0 after about 0.15 s. A tile
    // without an entry in bgMainPos flies to the local origin.
    for (int i = static_cast<int>(bg_mains.size()) - 1; i >= 0; --i) {
        if (auto* s = scrollingSound.get()) s->play();
        if (auto* tile = bg_mains[static_cast<size_t>(i)].get()) {
            eng::tween::scale(tile->transform(), 0.7f, 0.25f);
            eng::Vec3 to = i < static_cast<int>(bgMainPos.size()) ? bgMainPos[static_cast<size_t>(i)] : eng::Vec3{};
            eng::tween::moveLocal(tile->transform(), to, 0.25f);
        }
        co_await eng::seconds(0.05f);
    }
    if (auto* s = shopSelectionBtn.get()) {
        eng::tween::kill(*s);
        eng::tween::scale(s->transform(), 1.0f, 0.1f);
    }
    if (auto* bg = BgScrollRect.get()) {
        if (auto* sr = bg->get<eng::ScrollRect>()) sr->setEnabled(true);
        if (auto* m = bg->get<eng::Mask>()) m->setEnabled(true);
    }
}

void DontDestroyGameObject::closeStartShopPanel() {
    // Acts only at stored level 6 and only once: the flag is written before the animation, so an
    // interrupted one is not replayed.
    if (eng::Prefs::getInt(keys::zavrelCurrentLevel) != 6 || eng::Prefs::getInt(keys::isShopRegistered) != 0) return;
    eng::Prefs::setInt(keys::isShopRegistered, 1);
    eng::GameObject* shop = shopSelectionBtn.get();
    if (shop) {
        eng::tween::scale(shop->transform(), 0.85f, 0.5f);
        if (auto* s = zoomTheEmojiSound.get()) s->play();
        if (shop->rectTransform()) eng::tween::jumpAnchor(shop->rect(), {46.2f, -448.77f}, 420, 1, 1.0f);
    }
    // Fires when the 1.0 s jump is due to end and sets the same coordinates outright. Change the
    // jump's target and shopBtnPos together, or the button will skip at the end.
    invoke("shopBtnPos", 1.0f, [this] { shopBtnPos(); });
    eng::GameObject* bg = BgScrollRect.get();
    if (bg && bg->rectTransform()) {
        eng::Ref<DontDestroyGameObject> self(this);
        eng::tween::anchorMove(bg->rect(), {bg->rect().anchoredPosition().x, -350}, 0.5f).onComplete([self] {
            DontDestroyGameObject* h = self.get();
            if (!h) return;
            if (auto* skip = h->skipBtn.get()) skip->setActive(h->isSkipBtnActive);
            if (auto* b = h->BgScrollRect.get()) b->setActive(false);
        });
    }
}

void DontDestroyGameObject::shopBtnPos() {
    if (auto* s = shopSelectionBtn.get(); s && s->rectTransform()) s->rect().setAnchoredPosition3D({46.2f, -448.77f, 0});
}

void DontDestroyGameObject::mergeBtnPos() {
    if (auto* m = mergeBtn.get(); m && m->rectTransform()) m->rect().setAnchoredPosition3D({19, 247, 0});
}

void DontDestroyGameObject::hintBtnFun() {
    // The two checks are independent, so with both puzzles live each one is asked.
    if (PuzzleEmojiLevel::instance)
        if (auto* c = puzzleGameController::instance.get()) c->hintOptionInEmojiPuzzle();
    if (auto* two = PuzzleEmojiLevelTwoPicMatch::instance.get()) two->ShowHint();
}

// The rewarded hint: the marker is set for the request and cleared by the one reward.
void DontDestroyGameObject::hint_rewardFun() {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        GameManager::hintBtnClick = true;
        eng::Ref<DontDestroyGameObject> self(this);
        ads->ShowRewardedVideoFor(*this, "RewardOnHint", [self] {
            // The marker is consumed before the hub is tested, so a reward arriving after the hub
            // has gone is used up without a hint.
            if (!GameManager::hintBtnClick) return;
            GameManager::hintBtnClick = false;
            if (auto* h = self.get()) h->hintBtnFun();
        });
    } else if (auto* o = DontDestroyCanvasScript::instance.get()) {
        o->NoVideoOpen();
    }
}

void DontDestroyGameObject::showSettingPanal() {
    if (auto* s = SettingsUI::instance.get()) s->SettingpanalOpen();
}

}  // namespace game
