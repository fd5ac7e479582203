// The intro scenes as a player meets them: the cut scene's story ends in a play button that
// leads to the level selection, and the two splashes route by their own animations.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "support/SceneTestFixture.h"

namespace {

using testsupport::SceneTest;
namespace keys = game::keys;
namespace scenes = game::scenes;

TEST_F(SceneTest, CutSceneTellsItsStoryThenPlayOrSkipLeadsToTheLevelSelection) {
    for (const char* control : {"playBtn", "ignoreBtn"}) {
        SCOPED_TRACE(control);
        // Reinstalled on each pass, so the isCutScenePlayed check below does not lean on what the
        // previous control's run saved.
        eng::Prefs::install(nullptr);
        load(scenes::CutScene);
        // The two short runs straddle the half-second entry: still hidden at 0.4 s, active at 0.6
        // s.
        run(0.4f);
        ASSERT_NE(find("cutScene"), nullptr);
        EXPECT_FALSE(find("cutScene")->activeSelf()) << "the entry waits half a second";
        run(0.2f);
        EXPECT_TRUE(find("cutScene")->activeSelf());
        EXPECT_EQ(eng::Prefs::getInt(keys::isCutScenePlayed), 1);
        eng::GameObject* play = find("playBtn");
        ASSERT_NE(play, nullptr);
        EXPECT_FALSE(play->activeInHierarchy()) << "the play button waits for the story";
        run(3.5f);
        EXPECT_TRUE(play->activeInHierarchy());
        // Both controls are tapped at the same point, about 4.1 s in, once the play button is up.
        ASSERT_TRUE(tapNamed(control));
        run(1.0f);
        EXPECT_EQ(active(), scenes::LevelSelection);
    }
}

TEST_F(SceneTest, SplashesRouteByTheirOwnAnimations) {
    struct Case {
        const char* scene;
        // Time from load to the expected arrival; the test also looks half a second earlier.
        float seconds;
        const char* to;
        std::function<void()> check;
    };
    const Case cases[] = {
        {scenes::LogoSplash, 4.2f, scenes::PuzzleEmoji,
         [] {
             EXPECT_EQ(game::GameManager::Instance->CurLvl, 5);
             EXPECT_FLOAT_EQ(game::GameManager::Instance->FillValuePerLvl, 0.2f);
         }},
        {scenes::DrawSplash, 2.2f, scenes::Gameplay, [] { EXPECT_EQ(game::GameManager::currentLevel, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        eng::Prefs::install(nullptr);
        eng::Prefs::setInt(keys::zavrelCurrentLevel, 4);
        // Starts away from 0, so the DrawSplash check proves that the route really reset the
        // level. The saved 4 above feeds the LogoSplash case, which expects CurLvl 5.
        game::GameManager::currentLevel = 3;
        load(c.scene);
        // For LogoSplash this checks at 3.7 s that the splash is still active, then at 4.2 s that
        // it has moved on; for DrawSplash, at 1.7 s and 2.2 s.
        run(c.seconds - 0.5f);
        EXPECT_EQ(active(), c.scene) << "not before its animation ends";
        run(0.5f);
        EXPECT_EQ(active(), c.to);
        c.check();
    }
}

}  // namespace
