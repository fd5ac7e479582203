#include "content/Content.h"

#include <string>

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
    SceneManager::registerScene(s::Hub, buildHubScene);
    SceneManager::registerScene(s::MixEmojie, [](eng::Scene& sc) {
        buildComingSoonScene(sc, "Mix Emoji", "Two emoji reels and a merge machine are being set up in the back room.");
    });
    SceneManager::registerScene(s::MixEmojieFindMatch, [](eng::Scene& sc) {
        buildComingSoonScene(sc, "Find Emoji", "Find the pair that makes the emoji, against the clock. Opening soon!");
    });
    SceneManager::registerScene(s::PuzzleEmoji, [](eng::Scene& sc) {
        buildComingSoonScene(sc, "Emoji Puzzle", "Link the emojis that belong together. Opening soon!");
    });
    SceneManager::registerScene(s::LevelSelection, shops::buildLevelSelectionScene);
    registerGameplayScene(eng::DataPaths::get().assets + "/levels");
}

}  // namespace content
