// Line and trail meshes: what they cover, how they taper and fade, and when they rebuild.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PolylineMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

using namespace render_test;
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Tests line meshes by asking whether chosen points lie in one of their triangles, and checks
// vertex colours, rebuild counts and drawn extent. Meshes are built lazily: setters note a change,
// and the next mesh() call or rendered frame does the work, so a test changes the line first and
// then fetches the mesh. The trail test adds time, since its points come from the object's
// movement over engine steps and disappear with age. Degenerate input goes directly to
// PolylineMesh without a scene object.
bool covers(const eng::PolylineMesh& m, Vec2 p) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec2 a = m.vertices[m.indices[t]].position.xy(), b = m.vertices[m.indices[t + 1]].position.xy(),
             c = m.vertices[m.indices[t + 2]].position.xy();
        float d1 = Vec2::cross(b - a, p - a), d2 = Vec2::cross(c - b, p - b), d3 = Vec2::cross(a - c, p - c);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs put the point on different sides of the edges, so outside. Zero counts for
        // neither sign, which includes points on an edge, and the test works for either winding.
        if (!(neg && pos)) return true;
    }
    return false;
}

class LineRendererTest : public SceneFixture {
protected:
    // An L of two 100-unit legs with the bend at exactly half the length. A width of 20 reaches 10
    // to either side.
    eng::LineRenderer& makeLine() {
        auto& line = scene().create("line").add<eng::LineRenderer>();
        line.setPositions({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
        line.setWidth(20);
        return line;
    }
};

TEST_F(LineRendererTest, CoversThePolylineAndNothingMore) {
    auto& line = makeLine();
    line.setRoundJoins(true);
    line.setRoundCaps(true);
    struct Case {
        Vec2 p;
        bool covered;
        const char* what;
    };
    // The rounded corner is a circle of radius 10 around (100, 0): (106, -6) is about 8.5 away and
    // covered, (109, -9) about 12.7 and not. The caps follow the same rule at both ends.
    const Case cases[] = {
        {{50, 0}, true, "on the first segment"},
        {{50, 9}, true, "inside the band"},
        {{50, -11}, false, "beyond half the width"},
        {{100, 50}, true, "on the second segment"},
        {{109, 50}, true, "inside the second band"},
        {{106, -6}, true, "outer corner, rounded join"},
        {{109, -9}, false, "past the rounded corner"},
        {{-8, 0}, true, "inside the start cap"},
        {{-12, 0}, false, "past the start cap"},
        {{100, 108}, true, "inside the end cap"},
        {{50, 50}, false, "inside the bend, off the line"},
    };
    const auto& mesh = line.mesh();
    for (const Case& c : cases) EXPECT_EQ(covers(mesh, c.p), c.covered) << c.what;

    line.setRoundCaps(false);
    line.setRoundJoins(false);
    // The mesh is fetched again after the setters so that it reflects them.
    const auto& flat = line.mesh();
    EXPECT_FALSE(covers(flat, {-5, 0})) << "flat ends stop at the end point";
    // A plain join cuts straight from (100, -10) to (110, 0). The point (104, -4) has 4 + 4 = 8,
    // below 10 and inside the cut; (109, -9) has 18 and lies beyond it.
    EXPECT_TRUE(covers(flat, {104, -4})) << "a plain join still closes the corner";
    EXPECT_FALSE(covers(flat, {109, -9})) << "but does not square it off";
}

TEST_F(LineRendererTest, WidthAndColourRunAlongTheLength) {
    auto& line = makeLine();
    line.setStartWidth(20);
    // Tapering from 20 to 0 leaves a width of 10 at the bend, so the band reaches 5 to either side
    // there.
    line.setEndWidth(0);
    line.setStartColor({1, 0, 0, 1});
    line.setEndColor({0, 0, 1, 0});
    const auto& m = line.mesh();
    // At the bend (half the length) the band is half as wide and the colour half way.
    EXPECT_TRUE(covers(m, {100, -4}));
    EXPECT_FALSE(covers(m, {100, -6}));
    for (const auto& v : m.vertices) {
        // The band's edge is 10 from the start point, so a radius of 11 picks the vertices of the
        // start and none from farther along.
        if ((v.position.xy() - Vec2{0, 0}).length() < 11) {
            EXPECT_EQ(v.color, (Color{1, 0, 0, 1}));
        }
        if (std::fabs(v.position.y - 100) < 1e-3f) {
            EXPECT_EQ(v.color, (Color{0, 0, 1, 0}));
        }
        if (std::fabs(v.position.x - 100) < 6 && std::fabs(v.position.y) < 6) {
            EXPECT_NEAR(v.color.r, 0.5f, 1e-3f);
        }
    }
}

TEST_F(LineRendererTest, RebuildsOnlyAfterAChange) {
    auto& line = makeLine();
    line.mesh();
    line.mesh();
    EXPECT_EQ(line.meshBuilds(), 1);
    // Neither call changes the line, so the mesh already built must be kept.
    line.setPosition(1, {100, 0, 0});  // the same value
    line.setPosition(7, {1, 1, 1});    // out of range
    line.mesh();
    EXPECT_EQ(line.meshBuilds(), 1);
    line.addPosition({0, 100, 0});
    EXPECT_EQ(line.positionCount(), 4);
    // The added point alone builds nothing; the second build happens on this call.
    line.mesh();
    EXPECT_EQ(line.meshBuilds(), 2);

    // A long line drawn every frame and left alone is built once.
    eng::NullRenderer out;
    eng::RenderSystem render(&out);
    std::vector<Vec3> many;
    for (int i = 0; i < 5000; ++i) many.push_back({static_cast<float>(i % 200), static_cast<float>(i / 200) * 5, 0});
    line.setPositions(many);
    for (int i = 0; i < 5; ++i) engine.step();
    // Replacing the points costs one more build, done in the first of the five frames and reused
    // by the others.
    EXPECT_EQ(line.meshBuilds(), 3);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    eng::NullRenderer out;
    out.setRecording(true);
    eng::RenderSystem render(&out);
    auto& line = makeLine();
    line.setUseWorldSpace(false);
    line.transform().setLocalPosition({200, 0, 0});
    engine.step();
    const auto& d = out.draws().back();
    // Design x 200..310 (flat start, band out to 110 at the bend) -> pixels 370..425.
    EXPECT_NEAR(d.minX(), 370, 0.01f);
    // The output shows design units at half size with x = -540 at pixel 0, so 310 becomes (310 +
    // 540) / 2 = 425.
    EXPECT_NEAR(d.maxX(), 425, 0.01f);
}

TEST_F(LineRendererTest, DegenerateLines) {
    eng::PolylineMesh m;
    m.build(nullptr, 0, {});
    EXPECT_TRUE(m.indices.empty());
    eng::PolylinePoint same[3] = {{{5, 5, 0}, 10}, {{5, 5, 0}, 10}, {{5, 5, 0}, 10}};
    m.build(same, 3, {});
    EXPECT_TRUE(m.indices.empty()) << "no length and flat caps: nothing";
    m.build(same, 3, {4, 0, false});
    // The width of 10 gives a dot of radius 5 around (5, 5), and the tested point is 3 away.
    EXPECT_TRUE(covers(m, {8, 5})) << "with round caps a single point is a dot";
    // The direction reverses completely at (100, 0), so the two legs lie on top of each other and
    // have no outer corner to fill.
    eng::PolylinePoint back[3] = {{{0, 0, 0}, 10}, {{100, 0, 0}, 10}, {{0, 0, 0}, 10}};
    m.build(back, 3, {0, 4, false});
    // The turn is a half circle of radius 5, reaching x = 105, although plain ends and no caps
    // were asked for.
    EXPECT_TRUE(covers(m, {103, 0})) << "a line that doubles back gets a rounded turn";
}

TEST_F(LineRendererTest, TrailFadesAndForgetsOldPoints) {
    auto& obj = scene().create("mover");
    auto& trail = obj.add<eng::TrailRenderer>();
    trail.setTime(0.5f);
    trail.setMinVertexDistance(1);
    // The object moves 10 units a step, well over this distance, so it is far enough along for a
    // new point in each step that moves it.
    trail.setWidths(10, 10);
    trail.setColors({1, 1, 1, 1}, {1, 1, 1, 0});
    for (int i = 0; i < 30; ++i) {
        obj.transform().setLocalPosition({10.0f * i, 0, 0});
        engine.step();
    }
    // Half a second at 60 frames a second: about 30 frames' worth of points kept.
    EXPECT_NEAR(trail.pointCount(), 30, 1);
    for (int i = 30; i < 60; ++i) {
        obj.transform().setLocalPosition({10.0f * i, 0, 0});
        engine.step();
    }
    EXPECT_NEAR(trail.pointCount(), 30, 1);
    const auto& m = trail.mesh();
    // The extremes start at values that any vertex will replace, and an empty selection would
    // leave them at values that fail the alpha checks.
    float oldestX = 1e9f, newestAlpha = 0, oldestAlpha = 1;
    for (const auto& v : m.vertices) oldestX = std::min(oldestX, v.position.x);
    for (const auto& v : m.vertices) {
        if (v.position.x > 580) newestAlpha = std::max(newestAlpha, v.color.a);
        // Points are 10 units apart, so a margin of 11 takes in the oldest point and its
        // neighbour.
        if (v.position.x < oldestX + 11) oldestAlpha = std::min(oldestAlpha, v.color.a);
    }
    // The object stops at x = 590, and 30 points at 10 units each reach back to about 300.
    EXPECT_GT(oldestX, 280) << "points older than the trail's time are gone";
    EXPECT_GT(newestAlpha, 0.95f);
    EXPECT_LT(oldestAlpha, 0.1f);

    trail.setEmitting(false);
    // 40 steps are two thirds of a second, longer than the trail's half second, so the remaining
    // points age out with none replacing them.
    for (int i = 0; i < 40; ++i) engine.step();
    EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
