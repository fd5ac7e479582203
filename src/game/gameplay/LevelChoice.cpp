// Next level and level skip from the drawing scene.
#include "game/gameplay/LevelChoice.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/settings/SoundManager.h"

namespace game {

void LevelChoice::next() {
    // Level 7 is the last, so 7 goes to 0 while 3 goes to 4.
    GameManager::currentLevel = GameManager::currentLevel == 7 ? 0 : GameManager::currentLevel + 1;
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    loadingScene::sceneToBeLoaded = eng::Engine::get().scenes().activeSceneName();
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

void LevelChoice::rewardSkip() {
    // The key is built before the number moves on: from level 3 this sets "level4" and then plays
    // 4. From level 4 it sets "level5" but reloads level 4.
    eng::Prefs::setInt("level" + std::to_string(GameManager::currentLevel + 1), 1);
    if (GameManager::currentLevel != 4) ++GameManager::currentLevel;
    loadingScene::sceneToBeLoaded = eng::Engine::get().scenes().activeSceneName();
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

}  // namespace game
