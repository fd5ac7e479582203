/*
 * Checks how CoverageSampler spreads points over an area: they stay inside it and out of its
 * holes, leave no wide gaps and keep close to the borders. The parameterised tests run over the
 * shapes from areas(), sampling at spacing 12 with a cap of 3000 points and judging the result
 * with PolygonOps. The plain tests build their own areas to look at blob density, tiny and huge
 * sizes, and unusable input.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/levels/CoverageSampler.h"
#include "game/levels/PolygonOps.h"

namespace game {
namespace {

using eng::Vec2;
using Ring = PolygonOps::Ring;

// Vertices run counter-clockwise from angle 0 and the first is not repeated, so users must close
// the ring themselves. Edges cut slightly inside the circle: with r = 100 and 64 sides, the middle
// of an edge is about 99.88 from the centre.
Ring circle(Vec2 c, float r, int n = 64) {
    Ring out;
    for (int i = 0; i < n; ++i) {
        float a = 2 * eng::kPi * i / n;
        out.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return out;
}

Ring rect(float x, float y, float w, float h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

struct AreaCase {
    const char* name;
    std::vector<Polygon> area;
};

// Each polygon is an outer ring followed by its list of holes. The stripe is 8 high, less than the
// spacing of 12 used below, so a plain grid could miss it.
std::vector<AreaCase> areas() {
    return {
        {"square", {{rect(-100, -100, 200, 200), {}}}},
        {"donut", {{circle({0, 0}, 100), {circle({0, 0}, 45)}}}},
        {"u-shape", {{{{0, 0}, {150, 0}, {150, 150}, {100, 150}, {100, 50}, {50, 50}, {50, 150}, {0, 150}}, {}}}},
        {"two pieces", {{rect(0, 0, 60, 60), {}}, {rect(200, 0, 60, 60), {}}}},
        {"thin stripe", {{rect(0, 0, 300, 8), {}}}},
        {"frame with two holes", {{rect(0, 0, 200, 100), {rect(20, 20, 60, 60), circle({150, 50}, 30)}}}},
    };
}

class CoverageOnAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(CoverageOnAreas, PointsAreInsideAndOutsideHoles) {
    const AreaCase& c = GetParam();
    CoverageResult r = CoverageSampler::sample(c.area, 12, 3000);
    ASSERT_FALSE(r.points.empty()) << c.name;
    EXPECT_FALSE(r.thinned);
    for (const CoveragePoint& p : r.points) {
        EXPECT_TRUE(PolygonOps::contains(c.area, p.position)) << c.name << " " << p.position.x << "," << p.position.y;
        EXPECT_GT(p.radius, 0);
    }
}

// A painter who skips any part of the area must leave points behind: every spot of the
// area has a coverage point close by, including near the border.
TEST_P(CoverageOnAreas, NoSpotIsFarFromAPoint) {
    const AreaCase& c = GetParam();
    const float s = 12;
    CoverageResult r = CoverageSampler::sample(c.area, s, 3000);
    eng::Rect b = PolygonOps::bounds(c.area);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(b.x, b.x + b.w), uy(b.y, b.y + b.h);
    int tested = 0;
    for (int i = 0; i < 4000; ++i) {
        Vec2 q{ux(rng), uy(rng)};
        // Spots come from the bounding box, so those in holes, notches or gaps are skipped. For
        // the u-shape 17500 of 22500 square units count, about 78% of the draws.
        if (!PolygonOps::contains(c.area, q)) continue;
        ++tested;
        float nearest = 1e9f;
        for (const CoveragePoint& p : r.points) nearest = std::min(nearest, Vec2::distance(p.position, q));
        EXPECT_LT(nearest, s) << c.name << " spot " << q.x << "," << q.y;
        // One gap is enough to fail; stopping here avoids repeating the message for the same
        // shape.
        if (nearest >= s) break;
    }
    EXPECT_GT(tested, 50) << c.name;
}

// Edges are where a hurried painter cuts corners: walking along every border, there
// is always a point close by, so the outline has to be painted up to.
TEST_P(CoverageOnAreas, BordersHavePointsAlongThem) {
    const AreaCase& c = GetParam();
    const float s = 12;
    CoverageResult r = CoverageSampler::sample(c.area, s, 3000);
    float worst = 0;
    auto walk = [&](const Ring& ring) {
        for (size_t i = 0; i < ring.size(); ++i) {
            Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
            int steps = std::max(1, static_cast<int>(Vec2::distance(a, b)));
            // k stops short of b, which is the next edge's start. An edge of length 8 is tried at
            // 0, 1 and so on up to 7.
            for (int k = 0; k < steps; ++k) {
                Vec2 q = Vec2::lerp(a, b, float(k) / steps);
                float nearest = 1e9f;
                for (const CoveragePoint& p : r.points) nearest = std::min(nearest, Vec2::distance(p.position, q));
                worst = std::max(worst, nearest);
            }
        }
    };
    for (const Polygon& poly : c.area) {
        walk(poly.outer);
        for (const Ring& h : poly.holes) walk(h);
    }
    EXPECT_LT(worst, 0.75f * s) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CoverageOnAreas, ::testing::ValuesIn(areas()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 // GoogleTest wants no spaces in test names, so "two pieces"
                                 // becomes two_pieces. The cast is needed because isalnum is
                                 // undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return n;
                         });

TEST(CoverageSampler, ABlobCoversAFewPointsWhereverItLands) {
    // Spacing equal to the blob radius: a blob dropped anywhere inside covers ~3 points,
    // so one dab never clears a big patch and the area needs real painting.
    std::vector<Polygon> area{{rect(-150, -150, 300, 300), {}}};
    const float r = 12;
    CoverageResult res = CoverageSampler::sample(area, r, 3000);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-130, 130);
    int total = 0, trials = 500;
    for (int i = 0; i < trials; ++i) {
        // Centres stay 20 inside the square's border, more than the blob radius of 12, so no blob
        // hangs over the edge. A square grid would give about pi x 144 / 144 = 3.1 points per
        // blob.
        Vec2 blob{u(rng), u(rng)};
        for (const CoveragePoint& p : res.points) total += Vec2::distance(p.position, blob) <= r;
    }
    double mean = double(total) / trials;
    EXPECT_GE(mean, 2.0);
    EXPECT_LE(mean, 4.5);
}

TEST(CoverageSampler, TinyAreaStillGetsOnePoint) {
    std::vector<Polygon> tri{{{{0, 0}, {3, 0}, {0, 3}}, {}}};
    CoverageResult r = CoverageSampler::sample(tri, 12, 3000);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_TRUE(PolygonOps::contains(tri, r.points[0].position));
}

// At spacing 0.5 a square grid would hold 360000 x 360000 points, far too many to build first and
// drop later, so the spacing itself has to grow and the result reports the wider value.
TEST(CoverageSampler, HugeAreaIsThinnedToTheCap) {
    std::vector<Polygon> area{{rect(-90000, -90000, 180000, 180000), {}}};
    CoverageResult r = CoverageSampler::sample(area, 0.5f, 3000);
    EXPECT_TRUE(r.thinned);
    EXPECT_LE(r.points.size(), 3000u);
    EXPECT_GT(r.points.size(), 1000u);
    EXPECT_GT(r.spacing, 0.5f);
}

TEST(CoverageSampler, NoAreaOrBadSpacingGivesNothing) {
    std::vector<Polygon> area{{rect(0, 0, 10, 10), {}}};
    EXPECT_TRUE(CoverageSampler::sample({}, 12, 100).points.empty());
    EXPECT_TRUE(CoverageSampler::sample(area, 0, 100).points.empty());
    // NaN compares false with any number, so a plain "spacing <= 0" test would let it through.
    EXPECT_TRUE(CoverageSampler::sample(area, std::nanf(""), 100).points.empty());
}

}  // namespace
}  // namespace game
