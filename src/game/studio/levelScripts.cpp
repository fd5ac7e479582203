/*
 * Builds the level grid from the saved completion marks and starts the chosen level. The scan in
 * start runs up to the first unfinished level and removes padlocks on its way; levelBtnClickFun
 * then takes an active padlock as the sign of a locked level, so the scene objects themselves hold
 * the lock state. Opening and closing the panel use unscaled tweens, which keep running while game
 * time is stopped.
 */
#include "game/studio/levelScripts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/settings/SoundManager.h"

namespace game {

namespace {
void showAnim(const std::vector<eng::Ref<eng::Animator>>& list, int i, bool enable) {
    if (auto* a = at(list, i)) {
        a->gameObject().setActive(true);
        if (enable) a->setEnabled(true);
    }
}
}  // namespace

void levelScripts::start() {
    // Each pass reads the marks of two levels, so the loop ends one entry early: 10 entries give
    // last = 8, which reads "level9" and "level10". With fewer than two entries it does not run
    // and lastActiveLvl keeps its value.
    const int last = static_cast<int>(UnlockAnim.size()) - 2;
    for (int i = 0; i <= last; ++i) {
        const bool done = eng::Prefs::getInt(levelKey(i + 1)) == 1;
        const bool nextDone = eng::Prefs::getInt(levelKey(i + 2)) == 1;
        if (done && nextDone) {
            if (i < static_cast<int>(starOfObjects.size()))
                for (auto& s : starOfObjects[static_cast<size_t>(i)].star)
                    if (auto* o = s.get()) o->setActive(true);
            if (auto* l = at(lockObject, i)) l->setActive(false);
            showAnim(starAnim, i, false);
            lastActiveLvl = i;
        } else if (done) {
            // The last finished level before an open one gets its animation. If levels 1 and 2 are
            // done and 3 is not, this happens at i = 1 and lastActiveLvl becomes 2, the index of
            // level 3.
            showAnim(starAnim, i, true);
            if (auto* l = at(lockObject, i)) l->setActive(false);
            lastActiveLvl = i + 1;
            break;
        } else {
            lastActiveLvl = i;
            break;
        }
    }
    invoke("openLast", 0.1f, [this] {
        showAnim(starAnim, lastActiveLvl, false);
        if (auto* l = at(lockObject, lastActiveLvl)) l->setActive(false);
    });
}

void levelScripts::clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}

void levelScripts::levelBtnClickFun(int levelIndex) {
    // Returning here leaves currentLevel untouched.
    if (auto* lock = at(lockObject, levelIndex); lock && lock->activeSelf()) {
        if (auto* s = levelUnlockSOund.get()) s->play();
        return;
    }
    GameManager::isShowTimerInterstitial = true;
    GameManager::currentLevel = levelIndex;
    clickSound();
    // The loading screen is told to come back to this same scene, so the target must be set before
    // it loads.
    loadingScene::sceneToBeLoaded = eng::Engine::get().scenes().activeSceneName();
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

void levelScripts::LevelpanalOpen() {
    eng::GameObject* panel = LevelPanal.get();
    if (!panel) return;
    panel->setActive(true);
    if (auto* img = panel->get<eng::Image>()) {
        img->setAlpha(0);
        eng::tween::fade(*img, 0.5f, 0.5f).setUnscaled();
    }
    if (auto* top = levelPanalTopDown.get()) {
        eng::RectTransform& rt = top->rect();
        eng::tween::anchorMove(rt, {rt.anchoredPosition().x, YPos}, 0.5f).setUnscaled();
    }
}

void levelScripts::CloselvlPanal() {
    clickSound();
    eng::GameObject* panel = LevelPanal.get();
    if (auto* top = levelPanalTopDown.get()) {
        eng::RectTransform& rt = top->rect();
        eng::tween::anchorMove(rt, {rt.anchoredPosition().x, yPosUp}, 0.5f).setUnscaled();
    }
    if (!panel) return;
    eng::Ref<eng::GameObject> p(panel);
    auto hide = [p] {
        if (auto* o = p.get()) o->setActive(false);
    };
    // The panel goes inactive only after its fade, or at once if it has no image to fade.
    if (auto* img = panel->get<eng::Image>()) eng::tween::fade(*img, 0, 0.5f).setUnscaled().onComplete(hide);
    else hide();
}

void levelScripts::PlayLvel() { clickSound(); }

}  // namespace game
