/*
 * Checks that a parsed path becomes evenly spaced points, and that bad geometry is refused with an
 * error. Each test parses path text with PathParser and hands the result to PathFlattener with a
 * spacing of 4 and a point budget. The first two tests go through a helper that expects success,
 * while the refusal test calls the flattener directly to read its error.
 */
#include <gtest/gtest.h>

#include "game/levels/PathFlattener.h"
#include "game/levels/PathParser.h"

namespace game {
namespace {

using eng::Vec2;

std::vector<Contour> flatten(const char* d, const Affine2& m = {}, size_t budget = 100000) {
    std::vector<Contour> out;
    std::string error;
    PathParseResult r = PathParser::parse(d);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(PathFlattener::flatten(r.path, m, 4, budget, out, error)) << error;
    return out;
}

TEST(PathFlattener, EvenSpacingAndCornersKept) {
    std::vector<Contour> c = flatten("M0 0 L100 0 L100 37 C150 37 150 137 100 137");
    ASSERT_EQ(c.size(), 1u);
    const auto& p = c[0].points;
    // The 37 unit side is 9.25 steps of 4, so steps of exactly 4 would leave a gap of 1 and fail
    // the lower bound.
    for (size_t i = 1; i < p.size(); ++i) {
        float d = Vec2::distance(p[i - 1], p[i]);
        EXPECT_GT(d, 2.5f) << i;
        EXPECT_LT(d, 5.5f) << i;
    }
    auto has = [&](Vec2 q) {
        for (Vec2 v : p) {
            if (Vec2::distance(v, q) < 1e-3f) return true;
        }
        return false;
    };
    EXPECT_TRUE(has({100, 0}));
    EXPECT_TRUE(has({100, 37}));
    EXPECT_EQ(p.back(), (Vec2{100, 137}));
}

TEST(PathFlattener, TransformAppliesBeforeSpacing) {
    // A scaled-up circle gets more points, not stretched gaps.
    std::vector<Contour> small = flatten("M10 0 A10 10 0 1 1 -10 0 A10 10 0 1 1 10 0 Z");
    std::vector<Contour> big = flatten("M10 0 A10 10 0 1 1 -10 0 A10 10 0 1 1 10 0 Z", Affine2::scale(5, 5));
    ASSERT_EQ(big.size(), 1u);
    EXPECT_TRUE(big[0].closed);
    // Circumferences of about 63 and 314 give about 16 and 79 points; scaling finished points
    // would give equal counts.
    EXPECT_NEAR(float(big[0].points.size()) / small[0].points.size(), 5.0f, 0.6f);
    for (Vec2 v : big[0].points) EXPECT_NEAR(v.length(), 50, 0.2f);
    // A closed contour does not repeat its start at the end.
    EXPECT_GT(Vec2::distance(big[0].points.front(), big[0].points.back()), 1);
}

TEST(PathFlattener, RefusesAbsurdGeometry) {
    std::string error;
    std::vector<Contour> out;
    size_t budget = 100000;
    // At spacing 4 this is about 50000 points, within the budget, so only the range check can
    // refuse it.
    PathData far = PathParser::parse("M0 0 L200000 0").path;
    EXPECT_FALSE(PathFlattener::flatten(far, {}, 4, budget, out, error));
    EXPECT_NE(error.find("range"), std::string::npos);

    // Each long line is fine alone, but together they spend the level's point budget.
    PathData many = PathParser::parse("M0 0 L90000 0 L0 0 L90000 0 L0 0 L90000 0").path;
    // One line takes about 22500 points, so the third one passes 50000.
    budget = 50000;
    EXPECT_FALSE(PathFlattener::flatten(many, {}, 4, budget, out, error));
    EXPECT_NE(error.find("too much"), std::string::npos);

    Affine2 inf{std::numeric_limits<double>::infinity(), 0, 0, 1, 0, 0};
    EXPECT_FALSE(PathFlattener::flatten(PathParser::parse("M0 0 L1 1").path, inf, 4, budget, out, error));
}

}  // namespace
}  // namespace game
