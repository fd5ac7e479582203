// Restart and the ways out of the drawing scene.
#include "game/gameplay/SceneNavigation.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/GameplayScript.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"

namespace game {
namespace {
void clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}
void loadThroughLoading(const char* scene) {
    // The target name is stored before the loading scene is requested, so it is in place by the
    // time that scene starts.
    loadingScene::sceneToBeLoaded = scene;
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}
}  // namespace

void SceneNavigation::restart() {
    // The ad is optional: without an ads manager the restart goes straight on.
    if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
    g_.sendDesign("restart_btn_click");
    // The carrier can outlive its scene, so it is dropped before the reload; otherwise the old
    // drawing could follow into the new round.
    dontDestroyLevelScript::destroyInstance();
    eng::Engine::get().scenes().loadScene(scenes::Gameplay);
}

void SceneNavigation::toEmojiMix() {
    clickSound();
    loadThroughLoading(scenes::MixEmojie);
}

void SceneNavigation::toFindMatch() {
    clickSound();
    loadThroughLoading(scenes::MixEmojieFindMatch);
}

void SceneNavigation::openSettings() {
    clickSound();
    // The click has already sounded, even if there is no settings object to open.
    if (auto* s = SettingsUI::instance.get()) s->SettingpanalOpen();
}

}  // namespace game
