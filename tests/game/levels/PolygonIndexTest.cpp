#include <gtest/gtest.h>

#include <random>

#include "game/levels/PolygonIndex.h"
#include "game/levels/PolygonOps.h"

namespace game {
namespace {

using eng::Vec2;

// The index is only a shortcut: it must answer exactly as the plain even-odd test does,
// for wiggly outlines, holes, islands in holes and many separate pieces.
TEST(PolygonIndex, AgreesWithThePlainTest) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jitter(0.6f, 1.0f);
    auto blob = [&](Vec2 c, float r, int n) {
        PolygonOps::Ring ring;
        for (int i = 0; i < n; ++i) {
            float a = 2 * eng::kPi * i / n;
            ring.push_back(c + Vec2{std::cos(a), std::sin(a)} * (r * jitter(rng)));
        }
        return ring;
    };
    std::vector<PolygonOps::Ring> rings{blob({0, 0}, 200, 900), blob({0, 0}, 90, 300), blob({0, 0}, 30, 50)};
    for (int i = 0; i < 60; ++i) rings.push_back(blob({300.0f + (i % 8) * 40, -150.0f + (i / 8) * 40}, 15, 12));
    std::vector<Polygon> area = PolygonOps::fromRings(rings);
    PolygonIndex index(area);

    std::uniform_real_distribution<float> ux(-220, 620), uy(-220, 220);
    int inside = 0;
    for (int i = 0; i < 20000; ++i) {
        Vec2 p{ux(rng), uy(rng)};
        bool expect = PolygonOps::contains(area, p);
        inside += expect;
        ASSERT_EQ(index.contains(p), expect) << p.x << "," << p.y;
    }
    EXPECT_GT(inside, 2000);  // the probes did land inside often enough to mean something
    EXPECT_FALSE(PolygonIndex({}).contains({0, 0}));
}

}  // namespace
}  // namespace game
