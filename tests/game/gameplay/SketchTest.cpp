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
    // The release may advance either the path within the spline or the spline itself, so both
    // outcomes are accepted.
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
    // The end marker is not armed yet: a release this early is only a pause.
    EXPECT_FALSE(lv().mySplines[0].endPoint->get<eng::Collider>()->enabled());
    EXPECT_FALSE(gs().drawingPenScriptOBJ->isInTriggerRange);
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
    ASSERT_TRUE(gs().drawingPenScriptOBJ->isInTriggerRange);
    // The pen leaves the end marker while held (here the marker is moved off the pen, as
    // with a marker authored short of the path's end): the marker goes, and the release
    // outside it still counts the path.
    eng::GameObject& marker = *lv().mySplines[0].endPoint;
    marker.transform().setPosition(marker.transform().position() + eng::Vec3{400, 400, 0});
    frames(3);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(gs().drawingPenScriptOBJ->isInTriggerRange);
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

namespace {

using testsupport::GameplayTest;

TEST_F(GameplayTest, UndoRightAfterTheSketchEndsBringsThePenBackForGood) {
    loadScene();
    sketchEverything();
    ASSERT_EQ(gs().mySplineIndex, static_cast<int>(lv().mySplines.size()));
    frames(10);  // the pen is on its way out
    tap(gs().undoBtn->gameObject());
    ASSERT_TRUE(until([&] { return sketchReady(); }, 5)) << "the sketch button did not come back";
    frames(90);  // past the end of the pen's way out
    EXPECT_TRUE(gs().DrawingPen->activeInHierarchy()) << "the pen hid again";
    holdToPathEnd();
    releaseSketch();
    EXPECT_EQ(gs().mySplineIndex, static_cast<int>(lv().mySplines.size())) << "the last path can be drawn again";
}

}  // namespace
