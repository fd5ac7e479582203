#include <gtest/gtest.h>

#include "game/levels/PolygonOps.h"

namespace game {
namespace {

using eng::Vec2;
using Ring = PolygonOps::Ring;

Ring square(float cx, float cy, float half) {
    return {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}};
}

TEST(PolygonOps, NestedRingsBecomeOuterHoleAndIsland) {
    // A frame (big square minus a hole) with an island inside the hole, given in a
    // shuffled order and with mixed windings: nesting decides, not order or direction.
    Ring hole = square(0, 0, 6);
    std::reverse(hole.begin(), hole.end());
    std::vector<Polygon> polys = PolygonOps::fromRings({square(0, 0, 2), square(0, 0, 10), hole});
    ASSERT_EQ(polys.size(), 2u);
    size_t holes = polys[0].holes.size() + polys[1].holes.size();
    EXPECT_EQ(holes, 1u);

    struct Probe {
        Vec2 p;
        bool inside;
    };
    for (Probe pr : {Probe{{8, 0}, true}, Probe{{0, 8}, true}, Probe{{4, 0}, false}, Probe{{0, -4}, false},
                     Probe{{0, 0}, true}, Probe{{1.5f, 1.5f}, true}, Probe{{12, 0}, false}, Probe{{-9.9f, 9.9f}, true}}) {
        EXPECT_EQ(PolygonOps::contains(polys, pr.p), pr.inside) << pr.p.x << "," << pr.p.y;
    }
}

TEST(PolygonOps, ConcaveRingAndSelfCrossingRingUseEvenOdd) {
    // A "U": the notch is outside.
    Ring u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    EXPECT_TRUE(PolygonOps::ringContains(u, {5, 25}));
    EXPECT_TRUE(PolygonOps::ringContains(u, {25, 25}));
    EXPECT_FALSE(PolygonOps::ringContains(u, {15, 25}));
    EXPECT_TRUE(PolygonOps::ringContains(u, {15, 5}));
    // A five-point star drawn in one stroke: even-odd leaves its pentagon centre empty.
    Ring star{{0, 10}, {5.9f, -8.1f}, {-9.5f, 3.1f}, {9.5f, 3.1f}, {-5.9f, -8.1f}};
    EXPECT_FALSE(PolygonOps::ringContains(star, {0, 0}));
    EXPECT_TRUE(PolygonOps::ringContains(star, {0, 8}));
}

TEST(PolygonOps, DropsRingsWithoutArea) {
    std::vector<Polygon> polys = PolygonOps::fromRings({{{0, 0}, {10, 0}}, {{0, 0}, {5, 0}, {10, 0}}, square(0, 0, 1)});
    EXPECT_EQ(polys.size(), 1u);
}

}  // namespace
}  // namespace game
