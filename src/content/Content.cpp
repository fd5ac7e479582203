/*
 * Connects each scene name to the function that builds it, so that scenes can later be loaded by
 * name alone. It has to run before the first such load.
 */
#include "content/Content.h"

#include <string>

#include "content/emoji/EmojiScenes.h"
#include "content/scenes/GameplaySceneBuilder.h"
#include "content/scenes/SceneBuilders.h"
#include "content/shops/ShopBuilders.h"
#include "engine/platform/DataPaths.h"
#include "engine/core/Scene.h"
#include "game/core/SceneNames.h"

namespace content {

void registerAll() {
    using eng::SceneManager;
    namespace s = game::scenes;
    SceneManager::registerScene(s::Splash, buildSplashScene);
    SceneManager::registerScene(s::Loading, buildLoadingScene);
    SceneManager::registerScene(s::CutScene, buildCutScene);
    SceneManager::registerScene(s::LogoSplash, buildLogoSplashScene);
    SceneManager::registerScene(s::DrawSplash, buildDrawSplashScene);
    SceneManager::registerScene(s::Hub, buildHubScene);
    SceneManager::registerScene(s::MixEmojie, emoji::buildMixEmojiScene);
    SceneManager::registerScene(s::MixEmojieFindMatch, emoji::buildFindEmojiScene);
    SceneManager::registerScene(s::PuzzleEmoji, emoji::buildPuzzleEmojiScene);
    SceneManager::registerScene(s::LevelSelection, shops::buildLevelSelectionScene);
    // Gameplay registers through its own function because it also needs the levels directory. The
    // assets path is read at this moment, so it must be set before registerAll is called.
    registerGameplayScene(eng::DataPaths::get().assets + "/levels");
}

}  // namespace content
