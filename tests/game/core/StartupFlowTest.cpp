// Start-up routing, the loading screen and the splash rules, played through the real scenes.
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/loadingScene.h"
#include "game/core/dontDestroyScript.h"
#include "game/studio/colorBook_Splash.h"
#include "engine/ui/Text.h"
#include "support/SceneTestFixture.h"

namespace {

using testsupport::SceneTest;
namespace keys = game::keys;
namespace scenes = game::scenes;

TEST_F(SceneTest, FirstLaunchGoesStraightIntoDrawingAndForcesSoundOn) {
    // For these two keys 1 means off and 0 means on, so both start muted and must end at 0.
    eng::Prefs::setInt(keys::soundSfx, 1);
    eng::Prefs::setInt(keys::soundBgSfx, 1);
    load(scenes::Splash);
    run(6);
    EXPECT_EQ(active(), scenes::Gameplay);
    EXPECT_TRUE(game::GameManager::isPlayBtnClicked);
    EXPECT_EQ(eng::Prefs::getInt(keys::directGameplay), 1);
    EXPECT_EQ(eng::Prefs::getInt(keys::soundSfx), 0);
    EXPECT_EQ(eng::Prefs::getInt(keys::soundBgSfx), 0);
}

// Each case gives one reason to skip drawing: a stored day of 3 with the splash's own route 1, or
// day 0 with route 2.
TEST_F(SceneTest, ReturningPlayerAndDirectGameplayTwoGoToTheStudio) {
    struct Case {
        int day, route;
    } cases[] = {{3, 1}, {0, 2}};
    for (auto c : cases) {
        // The second case must not inherit the day and route stored during the first, or it would
        // pass for the wrong reason.
        eng::Prefs::install(nullptr);
        eng::Prefs::setInt(keys::topLevelNumber, c.day);
        load(scenes::Splash);
        frames(1);
        // The splash stores route 1 at start; a route of 2 has to arrive after that.
        if (c.route == 2) eng::Prefs::setInt(keys::directGameplay, 2);
        run(6);
        EXPECT_EQ(active(), scenes::Hub) << c.day << "/" << c.route;
    }
}

TEST_F(SceneTest, TenSecondFallbackRoutesToTheStudioWhenNothingElseDid) {
    load(scenes::Splash);
    // Take the splash animation away so only the loader's time-out is left.
    if (auto* s = game::colorBook_Splash::instance.get())
        if (auto* a = s->loading_anim.get()) a->setEnabled(false);
    // With the animation running, a fresh start reaches the drawing scene within 6 s, as the
    // first-launch test shows. Still being on the splash at 9.5 s proves that only the time-out is
    // left; 10.5 s is just past it.
    run(9.5f);
    EXPECT_EQ(active(), scenes::Splash);
    run(1.0f);
    EXPECT_EQ(active(), scenes::Hub) << "the fallback always goes to the studio";
}

TEST_F(SceneTest, SplashResetsTheCrossSceneState) {
    // The values set here differ from the expected ones, so a reset that does not happen is
    // noticed. The level is the exception to resetting: it is taken from the prefs, hence 5.
    eng::Prefs::setInt(keys::zavrelCurrentLevel, 5);
    game::GameManager::rewardedColorSiblingIndex = 0;
    game::GameManager::isFlagsLevel = true;
    game::GameManager::unlockItemString = "unlockFlagsItem";
    load(scenes::Splash);
    frames(2);
    EXPECT_EQ(game::GameManager::currentLevel, 5);
    EXPECT_EQ(game::GameManager::rewardedColorSiblingIndex, 1);
    EXPECT_FALSE(game::GameManager::isFlagsLevel);
    EXPECT_EQ(game::GameManager::smallLevel_levelIndex, -1);
    EXPECT_TRUE(game::GameManager::unlockItemString.empty());
}

TEST_F(SceneTest, LoadingSceneLoadsTheRequestedSceneAndPersistentObjectsSurvive) {
    load(scenes::Splash);
    frames(1);
    auto* wallet = game::dontDestroyScript::instance.get();
    ASSERT_TRUE(wallet);
    // The request has to be in place before the loading scene starts.
    game::loadingScene::sceneToBeLoaded = scenes::Hub;
    engine.scenes().loadScene(scenes::Loading);
    run(5);
    EXPECT_EQ(active(), scenes::Hub);
    // Comparing addresses shows that the same object came through two scene changes, not that a
    // new one took its place.
    EXPECT_EQ(game::dontDestroyScript::instance.get(), wallet) << "the wallet lives for the whole run";
    EXPECT_TRUE(game::GameManager::bigBannerAlreadyLoaded);
}

TEST_F(SceneTest, WalletAddsAndShowsBucks) {
    load(scenes::Hub);
    frames(1);
    auto* wallet = game::dontDestroyScript::instance.get();
    ASSERT_TRUE(wallet);
    // The 200 is stored after the wallet has started, so reaching 250 proves that AddBucks reads
    // the prefs at the time of the call and not a balance remembered from start-up.
    eng::Prefs::setInt(keys::myWalletPoints, 200);
    wallet->AddBucks(50);
    EXPECT_EQ(eng::Prefs::getInt(keys::myWalletPoints), 250);
    EXPECT_EQ(wallet->myWallet->text(), "250");
}

TEST_F(SceneTest, EveryRouteOfEverySceneLoadsWithoutTrouble) {
    for (const char* name : scenes::all) {
        load(name);
        // Half a second lets the scene start and run some updates, which a bare load would not
        // exercise.
        run(0.5f);
    }
    // A lower bound, because a scene that moves on to another one within its half second would add
    // to the count.
    EXPECT_GE(loaded.size(), std::size(scenes::all));
}

}  // namespace
