/*
 * Drives two splash controllers that differ only in the case of their first letter. SplashScene
 * plays the logo, offers a routine for the app-open attempt, and sets up the GameManager before
 * loading the puzzle scene. splashScene resets the current level and loads the drawing scene after
 * 2 seconds.
 */
#include "game/core/SplashScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAttempts.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"

namespace game {

// With the flag cleared, the next loadingScene::start requests the big banner instead of showing
// it.
void SplashScene::awake() { GameManager::bigBannerAlreadyLoaded = false; }

void SplashScene::animateTheLogo() {
    if (auto* s = logoSound.get()) s->play();
    // The callbacks run after later tweens, when this component may be gone, so they go through a
    // Ref and check it.
    eng::Ref<SplashScene> self(this);
    animateLogo(
        logo,
        [self] {
            SplashScene* me = self.get();
            if (!me) return;
            for (auto* o : {me->loading_img.get(), me->pluginsObject.get(), me->pluginsObject_1.get()})
                if (o) o->setActive(true);
        },
        [self] {
            if (SplashScene* me = self.get())
                if (auto* a = me->loading_anim.get()) a->setEnabled(true);
        });
}

eng::Routine SplashScene::MoveOverSeconds() { return tryAppOpenFor(TimeInSecond); }

void SplashScene::loadTheScene() {
    if (AdmobAdsManager::Instance)
        if (auto* facade = AdsManager::Instance.get()) facade->hideBigBanner();
    if (auto* gm = GameManager::Instance.get()) {
        // A stored 4 starts level 5; without a stored value play starts at level 1.
        gm->CurLvl = eng::Prefs::hasKey(keys::zavrelCurrentLevel) ? eng::Prefs::getInt(keys::zavrelCurrentLevel) + 1 : 1;
        gm->FillValuePerLvl = 0.2f;
    }
    eng::Engine::get().scenes().loadScene(scenes::PuzzleEmoji);
}

void splashScene::start() {
    GameManager::currentLevel = 0;
    invoke("loadTheScene", 2.0f, [this] { loadTheScene(); });
}

void splashScene::loadTheScene() { eng::Engine::get().scenes().loadScene(scenes::Gameplay); }

}  // namespace game
