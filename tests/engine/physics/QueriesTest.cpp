// World queries: ray casts (2D and 3D), point and circle overlaps with tag filters, and the
// pointer raycaster's choice of the topmost object.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Vec2;
using eng::Vec3;

// Asks the physics world for hits and overlaps and compares the answers with values worked out by
// hand. This helper turns a result list into object names in the same order, so a test can check
// order as well as content. Colliders are mostly placed through the fixture and queried without an
// engine step, since queries have to see the present state by themselves. The pointer raycaster is
// a callable that finds the current world each time it is called, so one copy can be used across
// several engines.
std::vector<std::string> names(const std::vector<eng::Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitAlongTheRay) {
    // Along the x axis: something behind the origin, a box, a circle, a U opening upward.
    circle("behind", {-150, 0}, 10).gameObject().setTag("b");
    box("box", {-50, 0}, {10, 10}).gameObject().setTag("box");
    circle("near", {0, 0}, 5).gameObject().setTag("a");
    // In world space the base spans y -15 to -5, the arms reach up to y 15 and the notch is x 110
    // to 120.
    auto& u = object("u", {100, -15}).add<eng::PolygonCollider2D>();
    u.setPoints({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    u.gameObject().setTag("polygonCollider");
    circle("moving", {60, 0}, 2, true).gameObject().setTag("dyn");

    struct Case {
        const char* name;
        Vec2 origin, dir;
        float maxDist;
        const char* tag;
        const char* hit;  // object name, or nullptr for a miss
        float distance;
        Vec2 normal;
    };
    const float inf = eng::PhysicsWorld::kInfinity;
    // Distances run to the surface: the box's left side is at -50 - 5 = -55, which is 45 from the
    // origin at -100. The limit is inclusive, so 45 hits and 44 misses. A ray from y 50 falls 55
    // to the notch floor at -5, but only 35 to an arm's top at 15. Starting inside gives distance
    // 0 and a normal that points back against the ray.
    const Case cases[] = {
        {"nearest first", {-100, 0}, {1, 0}, inf, "", "box", 45, {-1, 0}},
        {"direction need not be unit", {-100, 0}, {7, 0}, inf, "", "box", 45, {-1, 0}},
        {"too short", {-100, 0}, {1, 0}, 44, "", nullptr, 0, {}},
        {"exactly long enough", {-100, 0}, {1, 0}, 45, "", "box", 45, {-1, 0}},
        {"tag skips nearer ones", {-100, 0}, {1, 0}, inf, "a", "near", 95, {-1, 0}},
        {"a dynamic collider counts", {10, 0}, {1, 0}, inf, "", "moving", 48, {-1, 0}},
        {"starting inside hits at once", {-50, 2}, {1, 0}, inf, "", "box", 0, {-1, 0}},
        {"down the U's notch onto its base", {115, 50}, {0, -1}, inf, "", "u", 55, {0, 1}},
        {"down an arm's top", {105, 50}, {0, -1}, inf, "", "u", 35, {0, 1}},
        {"backwards", {-100, 0}, {-1, 0}, inf, "", "behind", 40, {1, 0}},
        {"nothing that way", {-100, 0}, {0, 1}, inf, "", nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        eng::RaycastHit2D hit = world().raycast(c.origin, c.dir, c.maxDist, c.tag);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        // The collider is dereferenced next, so a miss has to end the test here.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // Distance is in world units whatever the length of dir: {7, 0} still gives 45 and the
        // point (-55, 0).
        Vec2 expectedPoint = c.origin + c.dir.normalized() * c.distance;
        EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-3f) << c.name;
        EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f) << c.name;
    }
    EXPECT_FALSE(world().raycast({0, 0}, {0, 0})) << "no direction: a logged miss";
}

TEST_F(PhysicsTest, Raycast3DHitsTheNearestBoxFace) {
    auto box3 = [&](const char* name, Vec3 pos, Vec3 euler, const char* tag) {
        auto& o = scene().create(name);
        o.transform().setLocalPosition(pos);
        o.transform().setLocalEulerAngles(euler);
        o.setTag(tag);
        o.add<eng::BoxCollider>().setSize({10, 10, 10});
    };
    box3("far", {0, 0, 50}, {}, "far");
    box3("near", {0, 0, 0}, {0, 45, 0}, "near");  // turned: its front edge is closer
    box3("side", {40, 0, 0}, {}, "side");
    circle("flat", {0, 0}, 50);  // 2D colliders are not in 3D casts
    // Half the diagonal of the 10 by 10 cross-section, about 7.07. The turned box is hit after
    // about 92.93 units, where an unturned one would be hit after 95.
    const float edge = 5 * std::sqrt(2.0f);
    struct Case {
        Vec3 origin, dir;
        const char* tag;
        const char* hit;
        float distance;
    };
    // The far box's front face is at z 45, hence 145 from z -100, and the side box's right face is
    // at x 45, hence 55 from x 100. The last ray passes at y 20, above boxes that end at y 5.
    const Case cases[] = {
        {{0, 0, -100}, {0, 0, 1}, "", "near", 100 - edge},
        {{0, 0, -100}, {0, 0, 1}, "far", "far", 145},
        {{100, 0, 0}, {-1, 0, 0}, "", "side", 55},
        {{0, 20, -100}, {0, 0, 1}, "", nullptr, 0},
    };
    for (const Case& c : cases) {
        eng::RaycastHit3D hit = world().raycast3D(c.origin, c.dir, eng::PhysicsWorld::kInfinity, c.tag);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << c.hit;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.hit;
    }
    // The nearest edge is about 92.93 away, just out of reach.
    EXPECT_FALSE(world().raycast3D({0, 0, -100}, {0, 0, 1}, 90)) << "beyond maxDist";
}

TEST_F(PhysicsTest, OverlapQueriesFilterByTagAndSkipWhatIsSwitchedOff) {
    auto tagged = [&](eng::Collider& c, const char* tag) { c.gameObject().setTag(tag); };
    // The first three shapes all contain (2, 0), the point queried below: it is 2 from c1's
    // centre, inside b1's x range of 0 to 10, and about 5.4 from the pen's centre.
    tagged(circle("c1", {0, 0}, 10), "paint");
    tagged(box("b1", {5, 0}, {10, 10}), "paint");
    tagged(circle("pen", {0, 5}, 10, true), "tool");
    // This circle and the next also cover the point, so only their being switched off keeps them
    // out: one through its collider, the other through its object.
    auto& off = circle("off", {0, 0}, 10);
    off.setEnabled(false);
    auto& hidden = circle("hidden", {0, 0}, 10);
    hidden.gameObject().setActive(false);
    scene().create("box3d").add<eng::BoxCollider>().setSize({50, 50, 50});  // 3D: not in 2D queries
    circle("far", {100, 0}, 10);

    EXPECT_EQ(names(world().overlapPoint({2, 0})), (Lines{"c1", "b1", "pen"})) << "oldest first";
    EXPECT_EQ(names(world().overlapPoint({2, 0}, "paint")), (Lines{"c1", "b1"}));
    EXPECT_TRUE(world().overlapPoint({2, 0}, "nothing").empty());
    // b1's right edge is at x = 10; the circle just touches it.
    EXPECT_EQ(names(world().overlapCircle({15, -4}, 5)), (Lines{"b1"}));
    // The far circle's top is at y 10, exactly 20 below this centre. Touching counts, so 20 finds
    // it and 19.9 does not.
    EXPECT_EQ(names(world().overlapCircle({100, 30}, 20)), (Lines{"far"}));
    EXPECT_TRUE(world().overlapCircle({100, 30}, 19.9f).empty());

    off.setEnabled(true);
    // No tag was set on this object, so it is found under the default one. The hidden circle has
    // no tag either, but its object is still inactive.
    EXPECT_EQ(names(world().overlapPoint({2, 0}, "Untagged")), (Lines{"off"})) << "enabled again, newest";
}

TEST_F(PhysicsTest, QueriesSeeObjectsMovedThisFrame) {
    auto& c = circle("c", {0, 0}, 10);
    // Lets the world take in the old position first; the move after it is followed by no step, so
    // a stale position would show up in the queries.
    engine.step();
    moveTo(c, {500, 500});
    EXPECT_TRUE(world().overlapPoint({0, 0}).empty());
    EXPECT_EQ(names(world().overlapPoint({505, 500})), (Lines{"c"}));
}

TEST_F(PhysicsTest, PointerRaycasterPicksTheNearestThenTheNewest) {
    auto pick = eng::PhysicsWorld::pointerRaycaster();
    EXPECT_EQ(pick({0, 0}), nullptr);
    auto& older = circle("older", {0, 0}, 20);
    // Covers x -15 to 25 while the older circle covers -20 to 20. Both contain x 2, and only the
    // older one contains -17.
    auto& newer = circle("newer", {5, 0}, 20);
    EXPECT_EQ(pick({2, 0}), &newer.gameObject()) << "same z: the one added last";
    EXPECT_EQ(pick({-17, 0}), &older.gameObject()) << "only the older one is there";
    // A smaller z is nearer to the camera, and depth is compared before age.
    older.transform().setLocalPosition({0, 0, -5});
    EXPECT_EQ(pick({2, 0}), &older.gameObject()) << "nearer the camera wins";

    // A 3D box counts from its front face.
    auto& crate = scene().create("crate");
    // The centre lies behind the older circle at z -5, so comparing centres would pick the wrong
    // object. The front face at 10 - 20 = -10 puts the crate in front.
    crate.transform().setLocalPosition({0, 0, 10});
    crate.add<eng::BoxCollider>().setSize({40, 40, 40});  // front face at z = -10
    EXPECT_EQ(pick({2, 0}), &crate);
    crate.setActive(false);
    EXPECT_EQ(pick({2, 0}), &older.gameObject());
    EXPECT_EQ(pick({200, 0}), nullptr);
}

TEST(PhysicsWorldLifetime, EachEngineGetsAFreshWorld) {
    // Fetched before any engine exists and kept for both rounds, so it must not hold on to one
    // world.
    auto pick = eng::PhysicsWorld::pointerRaycaster();
    // The engine is destroyed at the end of each round. If its world survived, the second round
    // would count two dynamic objects instead of one.
    for (int round = 0; round < 2; ++round) {
        eng::Engine engine;
        eng::SceneManager::registerScene("physics", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("physics");
        // Has to come before the components are added, because adding them is what creates the
        // world; loading a scene does not.
        EXPECT_EQ(eng::PhysicsWorld::current(), nullptr) << "created on first use only";
        auto& o = engine.scenes().activeScene()->create("o");
        o.add<eng::Rigidbody2D>();
        o.add<eng::CircleCollider2D>().setRadius(5);
        ASSERT_NE(eng::PhysicsWorld::current(), nullptr);
        EXPECT_EQ(eng::PhysicsWorld::current()->dynamicCount(), 1u) << "nothing left from the last engine";
        EXPECT_EQ(pick({0, 0}), &o);
        engine.step();
    }
    EXPECT_EQ(eng::PhysicsWorld::current(), nullptr);
    EXPECT_EQ(pick({0, 0}), nullptr) << "safe to call with no engine";
}

}  // namespace
}  // namespace physics_test
