/*
 * Runs a follower along a bent path inside a live engine and checks its progress and world
 * position while moving, paused, at the end and after a reset. A second test queries a path by
 * distance without any engine or scene. Distances and speed are in the path's own units; the scale
 * of the path's object matters only for world positions.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

namespace {

struct SplineFixture : ::testing::Test {
    void SetUp() override {
        eng::SceneManager::registerScene("spline-test", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("spline-test");
    }
    eng::Engine engine;
};

TEST_F(SplineFixture, FollowerMovesAtItsSpeedAndRestsAtTheEnd) {
    eng::Scene& s = *engine.scenes().activeScene();
    eng::GameObject& pathObj = s.create("path");
    pathObj.transform().setLocalScale(2.0f);  // world positions follow the path's object
    auto& path = pathObj.add<eng::SplinePath>();
    path.setPoints({{0, 0, 0}, {60, 0, 0}, {60, 40, 0}});
    ASSERT_FLOAT_EQ(path.length(), 100);
    eng::GameObject& pen = s.create("pen");
    auto& f = pen.add<eng::SplineFollower>();
    f.speed = 60;  // path units per second
    f.setPath(&path);
    f.follow = true;
    engine.runFor(1.0f);
    // 60 units out of a length of 60 + 40 = 100 give 0.6. That is the corner at local x 60, which
    // the scale of 2 puts at world x 120.
    EXPECT_NEAR(f.progress(), 0.6f, 0.02f);
    EXPECT_NEAR(pen.transform().position().x, 120, 3);
    f.setEnabled(false);  // the enabled flag pauses it where it is
    float paused = f.progress();
    engine.runFor(0.5f);
    EXPECT_FLOAT_EQ(f.progress(), paused);
    f.setEnabled(true);
    // The remaining 40 units take about 0.67 s, so this run goes well past the end and the
    // follower has to stop there, at y = 40 x 2.
    engine.runFor(2.0f);
    EXPECT_TRUE(f.atEnd());
    EXPECT_NEAR(pen.transform().position().y, 80, 0.01f);
    f.resetProgress();
    EXPECT_FLOAT_EQ(f.progress(), 0);
}

TEST(SplinePathTest, PointsByDistanceAreClampedAndSkipRepeats) {
    eng::SplinePath p;  // not attached: only local queries
    // The repeated first point makes a segment of zero length, which has no direction; at distance
    // 0 the direction must come from the next segment.
    p.setPoints({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(p.localPointAtDistance(-5), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(p.localPointAtDistance(4), (eng::Vec3{4, 0, 0}));
    EXPECT_EQ(p.localPointAtDistance(50), (eng::Vec3{10, 0, 0}));
    EXPECT_EQ(p.localDirectionAtDistance(0), (eng::Vec3{1, 0, 0}));
}

}  // namespace
