/*
 * Shows the player's progress on the level map and leads into the gameplay scene. start limits the
 * saved level to the valid range, plays a scrolling introduction unless the saved flag is 1, and
 * refreshes the buttons under a black layer that then fades out. The same layer fades back in when
 * switchToGameplayScene leaves, so the two fades must not overlap.
 */
#include "game/studio/levelSelectionScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/studio/cutSceneScript.h"

namespace game {

namespace {
void showAt(const std::vector<eng::Ref<eng::GameObject>>& list, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(list.size()))
        if (auto* o = list[static_cast<size_t>(i)].get()) o->setActive(on);
}
bool sfxOn() { return eng::Prefs::getInt(keys::soundSfx) == 0; }
}  // namespace

void levelSelectionScript::start() {
    // A saved value below 0 becomes 0 and one above kLastLevel becomes kLastLevel.
    levelIndex = std::clamp(eng::Prefs::getInt(keys::zavrelCurrentLevel), 0, kLastLevel);
    eng::ScrollRect* scroller = levelsScroller.get();
    if (eng::Prefs::getInt(keys::isLevelSelectionStartFirstTime) == 1) {
        if (scroller) scroller->setEnabled(true);
    } else {
        // Scrolling by hand stays off while the tween moves the content. It comes back at 2.3 s,
        // after the 1.3 s delay and the 1 s move; the scrolling sound waits the same 1.3 s.
        if (scroller) scroller->setEnabled(false);
        if (auto* s = helpSound.get(); s && sfxOn()) s->play();
        if (auto* s = scrollingSound.get(); s && sfxOn()) s->playDelayed(1.3f);
        if (auto* content = levelsContent.get()) {
            eng::RectTransform& rt = content->rect();
            rt.setAnchoredPosition3D({0, 1720, 0});
            eng::Ref<eng::ScrollRect> sr = levelsScroller;
            eng::tween::anchorMove3D(rt, {0, -1720, 0}, 1.0f).setDelay(1.3f).onComplete([sr] {
                if (auto* s = sr.get()) s->setEnabled(true);
            });
        }
    }
    // Opaque before updateLevels runs, so the buttons change unseen.
    if (auto* black = blackLayer.get()) {
        black->gameObject().setActive(true);
        black->setAlpha(1);
    }
    updateLevels();
    if (auto* black = blackLayer.get()) {
        eng::Ref<eng::Image> b(black);
        eng::tween::fade(*black, 0, 0.5f).onComplete([b] {
            // Once transparent, the layer is deactivated so that it no longer lies over the
            // buttons.
            if (auto* i = b.get()) i->gameObject().setActive(false);
        });
    }
}

void levelSelectionScript::updateLevels() {
    // The current level is included: levelIndex 3 unlocks entries 0 to 3, and entry 3 then loses
    // its full stars below.
    for (int i = 0; i <= levelIndex; ++i) {
        if (i < static_cast<int>(levelBtns.size()))
            if (auto* o = levelBtns[static_cast<size_t>(i)].get())
                if (auto* b = o->get<eng::Button>()) b->setInteractable(true);
        showAt(unlockLayer, i, true);
        showAt(emptyStars, i, true);
        showAt(fullStars, i, true);
        showAt(crowns, i, false);
    }
    // The level being played has no stars yet, unless every level is done.
    if (levelIndex != kLastLevel) showAt(fullStars, levelIndex, false);
    if (levelIndex < static_cast<int>(levelBtns.size()))
        if (auto* o = levelBtns[static_cast<size_t>(levelIndex)].get())
            eng::tween::scale(o->transform(), {0.85f, 0.85f, 0.85f}, 0.3f).setLoops(-1, eng::LoopType::Yoyo);
}

void levelSelectionScript::switchToGameplayScene() {
    // Further presses during the 0.5 s fade would each start another scene load.
    if (leaving_) return;
    leaving_ = true;
    auto go = [] {
        GlobalScript::isSceneLoaded = true;
        eng::Engine::get().scenes().loadScene(scenes::PuzzleEmoji);
    };
    eng::Image* black = blackLayer.get();
    if (!black) {
        go();
        return;
    }
    black->gameObject().setActive(true);
    black->gameObject().setAsLastSibling();
    // Ends the opening fade if it is still running; its completion would otherwise hide the layer
    // in the middle of this one.
    eng::tween::kill(black->gameObject());
    eng::tween::fade(*black, 1, 0.5f).onComplete(go);
}

void levelSelectionScript::shopBtnClicked() {
    if (auto* ads = AdsManager::Instance.get())
        ads->ShowVideoAdOnTimer("ShopBtn" + eng::Engine::get().scenes().activeSceneName());
}

void levelSelectionScript::shopBackBtnClicked() {
    if (auto* ads = AdsManager::Instance.get())
        ads->ShowVideoAdOnTimer("ShopBackBtn" + eng::Engine::get().scenes().activeSceneName());
}

}  // namespace game
