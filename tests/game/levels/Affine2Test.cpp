/*
 * Parses SVG transform text into a matrix, applies it to a sample point and compares the result
 * with the expected one. A separate test checks that malformed text is refused with an error
 * message.
 */
#include <gtest/gtest.h>

#include "game/levels/Affine2.h"

namespace game {
namespace {

using eng::Vec2;

struct TransformCase {
    const char* text;
    Vec2 in;
    Vec2 out;
};

class TransformParse : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformParse, MovesThePoint) {
    const TransformCase& c = GetParam();
    Affine2 m;
    std::string error;
    ASSERT_TRUE(Affine2::parse(c.text, m, error)) << c.text << ": " << error;
    // For matrix(1 2 3 4 5 6) the point (1, 1) gives x = 1 + 3 + 5 = 9 and y = 2 + 4 + 6 = 12, so
    // the numbers are read column by column.
    Vec2 p = m.apply(c.in);
    EXPECT_NEAR(p.x, c.out.x, 1e-4) << c.text;
    EXPECT_NEAR(p.y, c.out.y, 1e-4) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TransformParse,
    ::testing::Values(
        TransformCase{"translate(10 5)", {1, 1}, {11, 6}},
        TransformCase{"translate(10)", {1, 1}, {11, 1}},
        TransformCase{"scale(2)", {1, 3}, {2, 6}},
        TransformCase{"scale(2,-1)", {1, 3}, {2, -3}},
        // SVG's rotate turns x towards y: clockwise on a y-down screen.
        TransformCase{"rotate(90)", {1, 0}, {0, 1}},
        TransformCase{"rotate(90 10 10)", {20, 10}, {10, 20}},
        TransformCase{"matrix(1 2 3 4 5 6)", {1, 1}, {9, 12}},
        TransformCase{"skewX(45)", {0, 2}, {2, 2}},
        TransformCase{"skewY(45)", {2, 0}, {2, 2}},
        // A list applies right to left: scale first, then translate.
        TransformCase{"translate(10,0) scale(2)", {1, 1}, {12, 2}},
        TransformCase{"scale(2) translate(10,0)", {1, 1}, {22, 2}},
        TransformCase{"  translate( 1e1 , -.5 ) ", {0, 0}, {10, -0.5f}},
        TransformCase{"", {3, 4}, {3, 4}}));

// Covers wrong argument counts, an unknown name, missing brackets and text that is no number. The
// last entry is well formed, but 1e999 is too large for a floating-point value.
TEST(TransformParse, RejectsBadText) {
    for (const char* t : {"translate(1 2 3)", "rotate(1 2)", "matrix(1 2 3)", "spin(30)", "scale", "scale(2",
                          "translate(a b)", "scale(1e999)"}) {
        Affine2 m;
        std::string error;
        EXPECT_FALSE(Affine2::parse(t, m, error)) << t;
        EXPECT_FALSE(error.empty()) << t;
    }
}

}  // namespace
}  // namespace game
