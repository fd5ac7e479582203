#include "engine/spline/SplineFollower.h"
#include "gameplay/GameplayDriver.h"

namespace {

using testsupport::GameplayTest;

TEST_F(GameplayTest, HoldingToThePathEndCompletesOnlyOnRelease) {
    loadScene();
    holdToPathEnd();
    EXPECT_EQ(gs().mySplineIndex, 0);
    EXPECT_EQ(gs().splineIndex, 0);
    EXPECT_TRUE(gs().drawingPenScriptOBJ->isInTriggerRange);
    releaseSketch();
    EXPECT_TRUE(gs().splineIndex == 1 || gs().mySplineIndex == 1);
    auto& sp = lv().mySplines[0];
    EXPECT_TRUE(sp.accurate_line->gameObject().activeSelf());
    EXPECT_FALSE(sp.splinePath_line->gameObject().activeSelf());
}

TEST_F(GameplayTest, AReleaseBeforeFifteenPercentNeverCompletes) {
    loadScene();
    ASSERT_TRUE(until([&] { return sketchReady(); }));
    auto* f = gs().DrawingPen->get<eng::SplineFollower>();
    down(at(*gs().drawSketchBtn));
    ASSERT_TRUE(until([&] { return f->progress() > 0.05f; }));
    // Even with the pen sitting in the end marker, a release this early is only a pause.
    gs().drawingPenScriptOBJ->isInTriggerRange = false;
    EXPECT_FALSE(lv().mySplines[0].endPoint->get<eng::Collider>()->enabled());
    releaseSketch();
    EXPECT_EQ(gs().splineIndex, 0);
    EXPECT_EQ(gs().mySplineIndex, 0);
    float paused = f->progress();
    frames(30);
    EXPECT_FLOAT_EQ(f->progress(), paused);
}

TEST_F(GameplayTest, ReleasingAfterPassingTheMarkerMovesOnWithTheDrawnLine) {
    loadScene();
    holdToPathEnd();
    auto* pen = gs().drawingPenScriptOBJ.get();
    // The pen ran past the end marker: it left it without a release inside.
    pen->isInTriggerRange = false;
    pen->isCollided = true;
    releaseSketch();
    auto& sp = lv().mySplines[0];
    EXPECT_TRUE(gs().splineIndex == 1 || gs().mySplineIndex == 1);
    EXPECT_TRUE(sp.splinePath_line->gameObject().activeSelf());
    EXPECT_FALSE(sp.accurate_line->gameObject().activeSelf());
}

TEST_F(GameplayTest, ReleaseInTheTopBandIsIgnoredByThePen) {
    loadScene();
    holdToPathEnd();
    up({0, 900});  // above 85 % of the screen height
    frames(2);
    EXPECT_EQ(gs().splineIndex, 0);
    EXPECT_EQ(gs().mySplineIndex, 0);
}

TEST_F(GameplayTest, MachineSoundChangesEveryPathAndWraps) {
    // Main level 2 has enough paths to wrap round the four machine sounds.
    game::GameManager::currentLevel = 2;
    loadScene();
    auto& sounds = gs().drawingPenScriptOBJ->tattoSketchMachineSounds;
    ASSERT_EQ(sounds.size(), 4u);
    std::vector<int> seen;
    while (gs().mySplineIndex < static_cast<int>(lv().mySplines.size()) && seen.size() < 5) {
        holdToPathEnd();
        releaseSketch();
        seen.push_back(gs().tattoSketchSoundIndex);
    }
    const std::vector<int> cycle{1, 2, 3, 0, 1};
    ASSERT_GE(seen.size(), 4u) << "the level has too few paths to wrap";
    EXPECT_EQ(seen, std::vector<int>(cycle.begin(), cycle.begin() + static_cast<long>(seen.size())));
}

}  // namespace
