/*
 * Checks that FoamLayout covers a region with a bounded number of round foam parts. The layout is
 * given just an inside test and a bounding box, so the test derives both from the polygons, then
 * probes 3000 random spots and requires those inside the region to lie within some part's radius.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/levels/FoamLayout.h"
#include "game/levels/PolygonOps.h"

namespace game {
namespace {

using eng::Vec2;

struct FoamCase {
    const char* name;
    std::vector<Polygon> region;
};

PolygonOps::Ring rect(float x, float y, float w, float h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

class FoamOverRegions : public ::testing::TestWithParam<FoamCase> {};

TEST_P(FoamOverRegions, CountInRangeAndNoGaps) {
    const FoamCase& c = GetParam();
    auto inside = [&](Vec2 p) { return PolygonOps::contains(c.region, p); };
    eng::Rect b = PolygonOps::bounds(c.region);
    std::vector<FoamPart> parts = FoamLayout::layout(inside, b);
    EXPECT_GE(parts.size(), size_t(FoamLayout::kMinParts)) << c.name;
    EXPECT_LE(parts.size(), size_t(FoamLayout::kMaxParts)) << c.name;

    // Every spot of the region lies under some foam part, so a sprayed-over tattoo has
    // no bare patch.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> ux(b.x, b.x + b.w), uy(b.y, b.y + b.h);
    for (int i = 0; i < 3000; ++i) {
        Vec2 q{ux(rng), uy(rng)};
        if (!inside(q)) continue;
        bool covered = false;
        for (const FoamPart& f : parts) covered = covered || Vec2::distance(f.centre, q) <= f.radius;
        ASSERT_TRUE(covered) << c.name << " spot " << q.x << "," << q.y;
    }
}

// The tiny region must still get kMinParts, while scattered or hollow ones leave much of the box
// empty. The two far blobs fill 3200 of 160000 square units, so about 60 of the 3000 spots land
// inside.
INSTANTIATE_TEST_SUITE_P(
    Regions, FoamOverRegions,
    ::testing::Values(FoamCase{"square", {{rect(-150, -150, 300, 300), {}}}},
                      FoamCase{"wide_strip", {{rect(-200, 0, 400, 20), {}}}},
                      FoamCase{"tiny", {{rect(0, 0, 6, 6), {}}}},
                      FoamCase{"two_far_blobs", {{rect(-200, -200, 40, 40), {}}, {rect(160, 160, 40, 40), {}}}},
                      FoamCase{"ring", {{rect(-100, -100, 200, 200), {rect(-90, -90, 180, 180)}}}}));

}  // namespace
}  // namespace game
