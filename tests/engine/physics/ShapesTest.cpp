// Collider shapes in world space: containment (concave, fill rules, transforms), closest
// points, and the overlap tests between shapes.
#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/Obb.h"

namespace physics_test {
namespace {

using eng::Vec2;
using eng::Vec3;

// A U open at the top: arms x 0..10 and 20..30, base y 0..10, notch x 10..20 above y 10.
const std::vector<Vec2> kU{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};

struct PointCase {
    Vec2 local;
    bool inside;
};

TEST_F(PhysicsTest, ConcavePolygonContainsItsArmsButNotItsNotchUnderAnyTransform) {
    const PointCase cases[] = {
        {{5, 20}, true},    // left arm
        {{25, 20}, true},   // right arm
        {{15, 5}, true},    // base
        {{15, 20}, false},  // the notch
        {{15, 29}, false},  // top of the notch, between the arm tips
        {{15, 35}, false},  // above
        {{-1, 5}, false},   // left of it
        {{0, 15}, true},    // on the outer edge: touching counts
        {{20, 10}, true},   // the inner corner
        {{10, 20}, true},   // on the notch wall
    };
    auto& parent = object("parent", {0, 0});
    auto& obj = object("u", {0, 0}, &parent);
    auto& poly = obj.add<eng::PolygonCollider2D>();
    poly.setPoints(kU);
    struct Pose {
        Vec3 parentPos, parentEuler, parentScale, pos, euler, scale;
    };
    const Pose poses[] = {
        {{}, {}, {1, 1, 1}, {}, {}, {1, 1, 1}},
        {{}, {}, {1, 1, 1}, {100, 50, 0}, {0, 0, 90}, {2, 2, 1}},
        {{-40, 10, 0}, {0, 0, 30}, {1.5f, 0.5f, 1}, {7, -3, 0}, {0, 0, -75}, {-1, 1, 1}},  // mirrored
    };
    for (const Pose& p : poses) {
        parent.transform().setLocalPosition(p.parentPos);
        parent.transform().setLocalEulerAngles(p.parentEuler);
        parent.transform().setLocalScale(p.parentScale);
        obj.transform().setLocalPosition(p.pos);
        obj.transform().setLocalEulerAngles(p.euler);
        obj.transform().setLocalScale(p.scale);
        for (const PointCase& c : cases) {
            Vec2 world = obj.transform().transformPoint({c.local, 0}).xy();
            EXPECT_EQ(poly.overlapPoint(world), c.inside)
                << "local (" << c.local.x << ", " << c.local.y << ") at pose x " << p.pos.x;
        }
    }
}

TEST_F(PhysicsTest, FillRuleDecidesWhetherAnInnerRingIsAHole) {
    const std::vector<Vec2> outer{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const std::vector<Vec2> inner{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const std::vector<Vec2> innerReversed{{10, 10}, {10, 30}, {30, 30}, {30, 10}};
    struct Case {
        eng::FillRule rule;
        bool reversed;
        bool centreInside;
    };
    const Case cases[] = {
        {eng::FillRule::EvenOdd, false, false},
        {eng::FillRule::EvenOdd, true, false},
        {eng::FillRule::NonZero, false, true},  // same winding adds up: no hole
        {eng::FillRule::NonZero, true, false},  // opposite winding cancels: a hole
    };
    auto& poly = object("ring", {0, 0}).add<eng::PolygonCollider2D>();
    for (const Case& c : cases) {
        poly.setPath(0, outer);
        poly.setPath(1, c.reversed ? innerReversed : inner);
        poly.setFillRule(c.rule);
        EXPECT_EQ(poly.overlapPoint({20, 20}), c.centreInside) << int(c.rule) << " reversed " << c.reversed;
        EXPECT_TRUE(poly.overlapPoint({5, 20})) << "the band between the rings is always in";
    }
}

TEST_F(PhysicsTest, BadPolygonDataIsRefusedWithoutCrashing) {
    auto& poly = object("bad", {0, 0}).add<eng::PolygonCollider2D>();
    poly.setPoints({{0, 0}, {10, 0}, {std::nanf(""), 5}});
    EXPECT_TRUE(poly.points().empty());
    poly.setPath(2, {{0, 0}, {1, 1}});  // too short, with an empty path 1 before it
    EXPECT_EQ(poly.pathCount(), 3u);
    EXPECT_FALSE(poly.overlapPoint({0, 0}));
    EXPECT_EQ(poly.closestPoint({3, 4}), (Vec2{3, 4})) << "an empty shape has no nearer point";
    engine.step();
}

TEST_F(PhysicsTest, ClosestPointIsOnTheNearestEdgeOrThePointItself) {
    auto& poly = object("u", {0, 0}).add<eng::PolygonCollider2D>();
    poly.setPoints(kU);
    auto& c = circle("c", {200, 0}, 10);
    c.transform().setLocalScale({2, 3, 1});  // the larger scale wins: radius 30
    auto& b = box("b", {-200, 0}, {20, 20});
    b.transform().setLocalEulerAngles({0, 0, 45});
    const float d = 10 * std::sqrt(2.0f);  // the turned box's corner distance
    struct Case {
        eng::Collider* collider;
        Vec2 p, expected;
    };
    const Case cases[] = {
        {&poly, {5, 5}, {5, 5}},          // inside: itself
        {&poly, {12, 20}, {10, 20}},      // in the notch: the near wall, not the outline's far side
        {&poly, {13, 40}, {10, 30}},      // above the notch: the nearer arm tip
        {&poly, {40, -10}, {30, 0}},      // beyond a corner
        {&c, {300, 0}, {230, 0}},
        {&c, {205, 5}, {205, 5}},
        {&b, {-100, 0}, {-200 + d, 0}},   // the corner pointing right
    };
    for (const Case& k : cases) {
        Vec2 got = eng::PhysicsWorld::closestPoint(*k.collider, k.p);
        EXPECT_NEAR(got.x, k.expected.x, 1e-3f) << k.p.x << ", " << k.p.y;
        EXPECT_NEAR(got.y, k.expected.y, 1e-3f) << k.p.x << ", " << k.p.y;
    }
}

TEST_F(PhysicsTest, ShapesOverlapOnlyWhereTheyReallyMeet) {
    auto& u = object("u", {0, 0}).add<eng::PolygonCollider2D>();
    u.setPoints(kU);
    struct Case {
        const char* name;
        std::function<eng::Collider&(PhysicsTest&)> make;
        bool overlaps;
    };
    const Case cases[] = {
        {"box inside an arm, no edges crossing", [](PhysicsTest& t) -> eng::Collider& { return t.box("b", {5, 20}, {4, 4}); }, true},
        {"box in the notch", [](PhysicsTest& t) -> eng::Collider& { return t.box("b", {15, 20}, {6, 6}); }, false},
        {"circle in the notch", [](PhysicsTest& t) -> eng::Collider& { return t.circle("c", {15, 20}, 4.9f); }, false},
        {"circle touching the notch wall", [](PhysicsTest& t) -> eng::Collider& { return t.circle("c", {15, 20}, 5); }, true},
        {"the U inside a big box", [](PhysicsTest& t) -> eng::Collider& { return t.box("b", {15, 15}, {100, 100}); }, true},
        {"turned box across the base", [](PhysicsTest& t) -> eng::Collider& {
             auto& b = t.box("b", {15, -3}, {2, 10});
             b.transform().setLocalEulerAngles({0, 0, 60});
             return b;
         }, true},
    };
    for (const Case& c : cases) {
        eng::Collider& other = c.make(*this);
        EXPECT_EQ(u.shape2D().overlaps(other.shape2D()), c.overlaps) << c.name;
        EXPECT_EQ(other.shape2D().overlaps(u.shape2D()), c.overlaps) << c.name << " (swapped)";
        other.gameObject().setActive(false);
    }
}

// Two convex solids meet exactly when an edge of one reaches into the other; this checks
// the separating-axis test against that, on random boxes.
TEST(Obb, SeparatingAxisTestAgreesWithEdgeProbing) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-2, 2), ang(-180, 180), ext(0.2f, 2.5f);
    auto randomBox = [&] {
        eng::Mat4 m = eng::Mat4::trs({pos(rng), pos(rng), pos(rng)}, {ang(rng), ang(rng), ang(rng)}, {1, 1, 1});
        return eng::Obb::fromLocal(m, {}, {ext(rng), ext(rng), ext(rng)});
    };
    auto edgeReaches = [](const eng::Obb& a, const eng::Obb& b) {
        const float h[3] = {a.half.x, a.half.y, a.half.z};
        for (int i = 0; i < 3; ++i)
            for (int s1 : {-1, 1})
                for (int s2 : {-1, 1}) {
                    int j = (i + 1) % 3, k = (i + 2) % 3;
                    Vec3 start = a.centre + a.axis[j] * (s1 * h[j]) + a.axis[k] * (s2 * h[k]) - a.axis[i] * h[i];
                    float t;
                    Vec3 n;
                    if (b.raycast(start, a.axis[i], 2 * h[i], t, n)) return true;
                }
        return false;
    };
    int meeting = 0;
    for (int n = 0; n < 4000; ++n) {
        eng::Obb a = randomBox(), b = randomBox();
        bool expected = edgeReaches(a, b) || edgeReaches(b, a);
        meeting += expected;
        ASSERT_EQ(a.overlaps(b), expected) << "case " << n;
    }
    EXPECT_GT(meeting, 400) << "the layout should give plenty of both outcomes";
    EXPECT_LT(meeting, 3600);
}

}  // namespace
}  // namespace physics_test
