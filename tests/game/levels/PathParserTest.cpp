#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/PathParser.h"

namespace game {
namespace {

using eng::Vec2;
using Kind = PathSegment::Kind;

// The end points of every segment, subpath by subpath, is what a reader of the path
// relies on most; control points are checked where they are the point of the command.
struct EndPointCase {
    const char* d;
    std::vector<std::vector<Vec2>> points;  // per subpath: start, then each segment's end
    std::vector<bool> closed;
};

class PathEndPoints : public ::testing::TestWithParam<EndPointCase> {};

TEST_P(PathEndPoints, MatchExpected) {
    const EndPointCase& c = GetParam();
    PathParseResult r = PathParser::parse(c.d);
    ASSERT_TRUE(r.ok()) << c.d << ": " << r.error;
    ASSERT_EQ(r.path.subpaths.size(), c.points.size()) << c.d;
    for (size_t i = 0; i < c.points.size(); ++i) {
        const Subpath& s = r.path.subpaths[i];
        ASSERT_EQ(s.segments.size() + 1, c.points[i].size()) << c.d << " subpath " << i;
        EXPECT_NEAR(s.start.x, c.points[i][0].x, 1e-4) << c.d;
        EXPECT_NEAR(s.start.y, c.points[i][0].y, 1e-4) << c.d;
        for (size_t k = 0; k < s.segments.size(); ++k) {
            EXPECT_NEAR(s.segments[k].end.x, c.points[i][k + 1].x, 1e-4) << c.d << " segment " << k;
            EXPECT_NEAR(s.segments[k].end.y, c.points[i][k + 1].y, 1e-4) << c.d << " segment " << k;
        }
        EXPECT_EQ(s.closed, c.closed[i]) << c.d << " subpath " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PathEndPoints,
    ::testing::Values(
        EndPointCase{"M10 20 L30 40", {{{10, 20}, {30, 40}}}, {false}},
        EndPointCase{"M10 20 l5 5 l5 -5", {{{10, 20}, {15, 25}, {20, 20}}}, {false}},
        EndPointCase{"M10 20 H50 h-10 V0 v5", {{{10, 20}, {50, 20}, {40, 20}, {40, 0}, {40, 5}}}, {false}},
        // A move followed by more pairs draws lines: absolute after M, relative after m.
        EndPointCase{"M0 0 10 10 20 0", {{{0, 0}, {10, 10}, {20, 0}}}, {false}},
        EndPointCase{"m5 5 10 0 0 10", {{{5, 5}, {15, 5}, {15, 15}}}, {false}},
        EndPointCase{"M0 0 L1 1 2 2 3 3", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, {false}},
        EndPointCase{"M0 0 C1 1 2 2 3 0 4 -1 5 -1 6 0", {{{0, 0}, {3, 0}, {6, 0}}}, {false}},
        EndPointCase{"M0 0 c1 1 2 2 3 0 s2 2 3 0", {{{0, 0}, {3, 0}, {6, 0}}}, {false}},
        EndPointCase{"M0 0 q5 5 10 0 t10 0", {{{0, 0}, {10, 0}, {20, 0}}}, {false}},
        // Close returns to the start; a relative move after it starts from there.
        EndPointCase{"M10 10 l10 0 l0 10 z m5 5 l1 0", {{{10, 10}, {20, 10}, {20, 20}}, {{15, 15}, {16, 15}}},
                     {true, false}},
        // Drawing on after Z without a move starts a new subpath at the old start.
        EndPointCase{"M10 10 L20 10 Z L10 30", {{{10, 10}, {20, 10}}, {{10, 10}, {10, 30}}}, {true, false}},
        // Number forms: exponents, a dot starting a new number, signs as separators.
        EndPointCase{"M1e-2 2E1 L-.5.5", {{{0.01f, 20}, {-0.5f, 0.5f}}}, {false}},
        EndPointCase{"M1.5.5-3-4", {{{1.5f, 0.5f}, {-3, -4}}}, {false}},
        EndPointCase{"M+3,+4,L 5 , 6", {{{3, 4}, {5, 6}}}, {false}},
        EndPointCase{"  M 0,0\n\tL 1e1,1e+1  ", {{{0, 0}, {10, 10}}}, {false}},
        EndPointCase{"", {}, {}}));

TEST(PathParser, SmoothCurvesReflectThePreviousControlPoint) {
    PathParseResult r = PathParser::parse("M0 0 C0 10 10 10 10 0 S20 -10 20 0 Q25 5 30 0 T40 0");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& s = r.path.subpaths[0].segments;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].kind, Kind::Cubic);
    EXPECT_EQ(s[1].c1, (Vec2{10, -10}));  // mirror of (10, 10) about (10, 0)
    EXPECT_EQ(s[1].c2, (Vec2{20, -10}));
    EXPECT_EQ(s[3].kind, Kind::Quad);
    EXPECT_EQ(s[3].c1, (Vec2{35, -5}));  // mirror of (25, 5) about (30, 0)

    // Without a curve before it, S and T take the current point as their first control.
    PathParseResult plain = PathParser::parse("M0 0 L5 0 S10 5 15 0 L20 0 T30 0");
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_EQ(plain.path.subpaths[0].segments[1].c1, (Vec2{5, 0}));
    EXPECT_EQ(plain.path.subpaths[0].segments[3].c1, (Vec2{20, 0}));
}

// Arcs become cubics; their points must lie on the ellipse and end where the arc ends.
struct ArcCase {
    const char* d;
    Vec2 centre;
    float radius;
    Vec2 end;
    Vec2 somewhereOnArc;  // a point the chosen arc passes near (flags pick one of four arcs)
};

class PathArcs : public ::testing::TestWithParam<ArcCase> {};

TEST_P(PathArcs, FollowTheCircle) {
    const ArcCase& c = GetParam();
    PathParseResult r = PathParser::parse(c.d);
    ASSERT_TRUE(r.ok()) << r.error;
    const Subpath& s = r.path.subpaths.back();
    ASSERT_FALSE(s.segments.empty());
    EXPECT_NEAR(s.segments.back().end.x, c.end.x, 1e-3);
    EXPECT_NEAR(s.segments.back().end.y, c.end.y, 1e-3);
    Vec2 from = s.start;
    float nearest = 1e9f;
    for (const PathSegment& seg : s.segments) {
        ASSERT_EQ(seg.kind, Kind::Cubic);
        for (float t : {0.25f, 0.5f, 0.75f}) {
            float u = 1 - t;
            Vec2 p = from * (u * u * u) + seg.c1 * (3 * u * u * t) + seg.c2 * (3 * u * t * t) + seg.end * (t * t * t);
            EXPECT_NEAR(Vec2::distance(p, c.centre), c.radius, c.radius * 0.003f) << c.d;
            nearest = std::min(nearest, Vec2::distance(p, c.somewhereOnArc));
        }
        from = seg.end;
    }
    EXPECT_LT(nearest, c.radius * 0.5f) << c.d << " took the wrong one of the four arcs";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PathArcs,
    ::testing::Values(
        // Half circles from (0,0) to (20,0): sweep 1 passes above on screen (y < 0).
        ArcCase{"M0 0 A10 10 0 0 1 20 0", {10, 0}, 10, {20, 0}, {10, -10}},
        ArcCase{"M0 0 A10 10 0 0 0 20 0", {10, 0}, 10, {20, 0}, {10, 10}},
        ArcCase{"M0 0 a10 10 0 0 0 20 0", {10, 0}, 10, {20, 0}, {10, 10}},
        // Quarter circles: small or large arc around one of two centres.
        ArcCase{"M10 0 A10 10 0 0 1 0 10", {0, 0}, 10, {0, 10}, {7.07f, 7.07f}},
        ArcCase{"M10 0 A10 10 0 1 0 0 10", {0, 0}, 10, {0, 10}, {-10, 0}},
        ArcCase{"M10 0 A10 10 0 1 1 0 10", {10, 10}, 10, {0, 10}, {20, 10}},
        // Radii too small to reach: scaled up to a half circle.
        ArcCase{"M0 0 A1 1 0 0 1 20 0", {10, 0}, 10, {20, 0}, {10, -10}},
        // Flags written together with the next number.
        ArcCase{"M0 0 a10 10 0 0120 0", {10, 0}, 10, {20, 0}, {10, -10}},
        ArcCase{"M0 0 a10,10,0,1,1,20,0", {10, 0}, 10, {20, 0}, {10, -10}}));

TEST(PathParser, DegenerateArcs) {
    // Zero radius is a straight line; an arc to where it starts draws nothing.
    PathParseResult line = PathParser::parse("M0 0 A0 5 0 0 1 10 0");
    ASSERT_TRUE(line.ok());
    ASSERT_EQ(line.path.subpaths[0].segments.size(), 1u);
    EXPECT_EQ(line.path.subpaths[0].segments[0].kind, Kind::Line);
    PathParseResult none = PathParser::parse("M3 3 A5 5 0 0 1 3 3");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.path.subpaths[0].segments.empty());
}

TEST(PathParser, RejectsBadData) {
    const char* bad[] = {
        "L10 10",          // no move first
        "10 10",           // numbers before any command
        "M10",             // missing y
        "M0 0 L10",        // missing y of a line
        "M0 0 C1 1 2 2",   // incomplete curve
        "M0 0 X5 5",       // unknown command
        "M0 0 L5 5 Z 3",   // numbers after close
        "M0 0 A5 5 0 2 0 10 0",  // a flag must be 0 or 1
        "M0 0 L1e999 0",   // infinity
        "M0 0 L. 0",       // a lone dot
        "M0 0 Lnan 0",
    };
    for (const char* d : bad) {
        PathParseResult r = PathParser::parse(d);
        EXPECT_FALSE(r.ok()) << d;
        EXPECT_TRUE(r.path.empty()) << d;
        EXPECT_NE(r.error.find("character"), std::string::npos) << d << ": " << r.error;
    }
}

}  // namespace
}  // namespace game
