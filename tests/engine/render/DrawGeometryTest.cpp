// Filled and nine-sliced quads, and how sprite masks split an area.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextureCache.h"

namespace {

using eng::Rect;
using eng::Vec2;

// A context on a 1080 x 1920 output: one pixel per design unit, overlay view.
class DrawGeometryTest : public ::testing::Test {
protected:
    // Draws single quads through a DrawContext into a recording renderer, then judges the recorded
    // triangles by their total area, by the points they cover and by their texture coordinates.
    // Vertices come back in pixels and are turned into design units first, so the expected numbers
    // can be read off a quad centred on the origin. The recording is cleared before a new draw,
    // because the checks look at draw 0. The mask test needs no renderer: it splits a rectangle
    // and checks the pieces by area and overlap.
    DrawGeometryTest() {
        out.setRecording(true);
        ctx.setState(1, std::nullopt, eng::CameraView::identity(), true);
        sprite.w = sprite.h = 100;
    }
    // Pixels back to design units.
    static Vec2 design(const eng::Vertex& v) { return {v.x - 540, 960 - v.y}; }
    static float triArea(Vec2 a, Vec2 b, Vec2 c) { return std::fabs(Vec2::cross(b - a, c - a)) * 0.5f; }
    // Overlapping triangles would be counted twice, so a match with the expected area also speaks
    // against double drawing.
    float area(const eng::NullRenderer::Draw& d) const {
        float sum = 0;
        for (size_t i = 0; i + 2 < d.indices.size(); i += 3)
            sum += triArea(design(d.vertices[d.indices[i]]), design(d.vertices[d.indices[i + 1]]),
                           design(d.vertices[d.indices[i + 2]]));
        return sum;
    }
    // A point is inside a triangle when the three triangles it forms with the edges add up to the
    // whole. For corners (-50,-50), (50,-50), (-50,50) the area is 5000: point (0,0) gives 2500 +
    // 0 + 2500, a hit, while (50,50) gives 15000. Points on an edge count as covered.
    static bool covers(const eng::NullRenderer::Draw& d, Vec2 p) {
        for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
            Vec2 a = design(d.vertices[d.indices[i]]), b = design(d.vertices[d.indices[i + 1]]),
                 c = design(d.vertices[d.indices[i + 2]]);
            if (std::fabs(triArea(a, b, p) + triArea(b, c, p) + triArea(c, a, p) - triArea(a, b, c)) < 1e-2f)
                return true;
        }
        return false;
    }

    // Members are built in the order they are declared, and textures and ctx both take out, so out
    // has to stay first.
    eng::NullRenderer out{1080, 1920};
    eng::TextureCache textures{out};
    eng::DrawContext ctx{out, textures, nullptr, eng::Letterbox::fit(1080, 1920)};
    eng::SpriteInfo sprite;
};

TEST_F(DrawGeometryTest, FillShowsTheRightPart) {
    using M = eng::FillMethod;
    struct Case {
        const char* what;
        eng::FillSettings fill;
        float area;
        std::vector<Vec2> in, out;
    };
    // The quad runs from -50 to 50 both ways. A quarter from the left is x -50 to -25, or 25 x 100
    // = 2500. An amount of 0.3 from the top leaves y 20 to 50, so (0, 10) is bare. The second
    // number picks the starting side: 0 is left or bottom and 1 right or top for straight fills,
    // while the radial rows use 0 for bottom, 2 for top and 3 for left.
    const Case cases[] = {
        {"horizontal from the left", {M::Horizontal, 0, 0.25f}, 2500, {{-40, 0}}, {{10, 0}}},
        {"horizontal from the right", {M::Horizontal, 1, 0.25f}, 2500, {{40, 0}}, {{-10, 0}}},
        {"vertical from the bottom", {M::Vertical, 0, 0.5f}, 5000, {{0, -25}}, {{0, 25}}},
        {"vertical from the top", {M::Vertical, 1, 0.3f}, 3000, {{0, 40}}, {{0, 10}}},
        {"radial from the top, clockwise", {M::Radial360, 2, 0.25f, true}, 2500, {{25, 25}}, {{-25, 25}, {25, -25}}},
        {"radial from the bottom, counter-clockwise", {M::Radial360, 0, 0.25f, false}, 2500, {{25, -25}},
         {{-25, -25}, {25, 25}}},
        // Radial amounts are angles, not areas: 216 degrees is half the square plus the
        // triangle 36 degrees past the bottom; 18 degrees is a thin triangle on the left edge.
        {"radial past half way", {M::Radial360, 2, 0.6f, true}, 5000 + 1250 * std::tan(36 * eng::kDeg2Rad),
         {{-10, -40}, {25, 25}}, {{-40, -10}, {-25, 25}}},
        {"radial from the left, a sliver", {M::Radial360, 3, 0.05f, true}, 1250 * std::tan(18 * eng::kDeg2Rad),
         {{-45, 5}}, {{-45, -5}, {-45, 20}}},
    };
    for (const Case& c : cases) {
        // Drops the previous case's draw, so the count of one and the index 0 below refer to this
        // case.
        out.clear({});
        ctx.drawFilled(sprite, eng::Mat4::identity(), {100, 100}, {0.5f, 0.5f}, eng::Color::white(), c.fill);
        // This has to stop the test on failure, because the next line indexes the first draw.
        ASSERT_EQ(out.draws().size(), 1u) << c.what;
        const auto& d = out.draws()[0];
        EXPECT_NEAR(area(d), c.area, 1) << c.what;
        for (Vec2 p : c.in) EXPECT_TRUE(covers(d, p)) << c.what << " at " << p.x << "," << p.y;
        for (Vec2 p : c.out) EXPECT_FALSE(covers(d, p)) << c.what << " at " << p.x << "," << p.y;
    }

    out.clear({});
    ctx.drawFilled(sprite, eng::Mat4::identity(), {100, 100}, {0.5f, 0.5f}, eng::Color::white(),
                   {M::Horizontal, 0, 0.25f});
    // A quad that showed the whole picture in a quarter of the width would still reach u = 1, so
    // the largest u tells cutting from squeezing.
    float maxU = 0;
    for (const auto& v : out.draws()[0].vertices) maxU = std::max(maxU, v.u);
    EXPECT_FLOAT_EQ(maxU, 0.25f) << "the picture is cut, not squeezed";

    out.clear({});
    // A fill amount of zero must produce no draw at all, not an empty or flat one.
    ctx.drawFilled(sprite, eng::Mat4::identity(), {100, 100}, {0.5f, 0.5f}, eng::Color::white(),
                   {M::Radial360, 0, 0});
    EXPECT_TRUE(out.draws().empty());
}

TEST_F(DrawGeometryTest, SlicedBordersKeepTheirSize) {
    sprite.w = sprite.h = 60;
    sprite.sliceL = sprite.sliceR = sprite.sliceT = sprite.sliceB = 10;
    // Draws the sprite at the given size and returns the distinct x positions and u coordinates of
    // its vertices, which are the vertical cut lines of the nine patches.
    auto edges = [&](Vec2 size) {
        out.clear({});
        ctx.drawSliced(sprite, eng::Mat4::identity(), size, {0.5f, 0.5f}, eng::Color::white());
        std::vector<float> xs, us;
        for (const auto& v : out.draws().at(0).vertices) {
            xs.push_back(design(v).x);
            us.push_back(v.u);
        }
        // Sorting must come first because unique merges neighbours only. The tolerance joins lines
        // that differ by float rounding.
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::fabs(a - b) < 1e-3f; }),
                 xs.end());
        std::sort(us.begin(), us.end());
        us.erase(std::unique(us.begin(), us.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
                 us.end());
        return std::pair{xs, us};
    };
    auto [xs, us] = edges({200, 100});
    // 200 units centred on 0 end at -100 and 100, and the 10-unit borders put the inner cuts at
    // -90 and 90.
    EXPECT_EQ(xs, (std::vector<float>{-100, -90, 90, 100}));
    ASSERT_EQ(us.size(), 4u);
    EXPECT_NEAR(us[1], 10.0f / 60, 1e-5f) << "the border's picture is not stretched";
    EXPECT_NEAR(area(out.draws()[0]), 200 * 100, 1);

    // Two 10-unit borders do not fit into 15 units, so both shrink to 7.5. The inner cuts then
    // meet at 0, leaving three distinct lines instead of four.
    auto [narrowXs, narrowUs] = edges({15, 100});
    EXPECT_EQ(narrowXs, (std::vector<float>{-7.5f, 0, 7.5f})) << "borders shrink together and meet";
    (void)narrowUs;
}

TEST(SpriteMaskSplitTest, InsideAndOutsidePieces) {
    const Rect area{0, 0, 100, 100};
    struct Case {
        const char* what;
        std::vector<Rect> masks;
        float insideArea;
    };
    // The overlapping pair shares the square from 40 to 60, 20 x 20 = 400, which is counted once.
    // The mask that sticks out covers x 80 to 100 and y 0 to 50 of the area, so 20 x 50 = 1000.
    const Case cases[] = {
        {"no masks", {}, 0},
        {"one in the middle", {{25, 25, 50, 50}}, 2500},
        {"two overlapping", {{0, 0, 60, 60}, {40, 40, 60, 60}}, 3600 + 3600 - 400},
        {"sticking out of the area", {{80, -50, 100, 100}}, 1000},
        {"entirely elsewhere", {{200, 200, 10, 10}}, 0},
    };
    auto total = [](const std::vector<Rect>& rs) {
        float s = 0;
        for (const Rect& r : rs) s += r.w * r.h;
        return s;
    };
    // Compares the pieces pairwise. Pieces that merely share an edge have an overlap of zero width
    // or height and pass.
    auto overlapping = [](const std::vector<Rect>& rs) {
        for (size_t i = 0; i < rs.size(); ++i)
            for (size_t j = i + 1; j < rs.size(); ++j) {
                float w = std::min(rs[i].x + rs[i].w, rs[j].x + rs[j].w) - std::max(rs[i].x, rs[j].x);
                float h = std::min(rs[i].y + rs[i].h, rs[j].y + rs[j].h) - std::max(rs[i].y, rs[j].y);
                if (w > 1e-3f && h > 1e-3f) return true;
            }
        return false;
    };
    for (const Case& c : cases) {
        std::vector<Rect> in, out;
        eng::SpriteMask::split(c.masks, area, true, in);
        eng::SpriteMask::split(c.masks, area, false, out);
        EXPECT_NEAR(total(in), c.insideArea, 1e-2f) << c.what;
        // What is not inside has to be outside, so both totals together make up the 100 x 100
        // area.
        EXPECT_NEAR(total(out), 10000 - c.insideArea, 1e-2f) << c.what;
        EXPECT_FALSE(overlapping(in)) << c.what << ": overlapping pieces would draw twice";
        EXPECT_FALSE(overlapping(out)) << c.what;
    }
    std::vector<Rect> one;
    eng::SpriteMask::split({{25, 25, 50, 50}}, area, true, one);
    // A single mask must come back as one uncut piece with its exact rectangle.
    EXPECT_EQ(one, (std::vector<Rect>{{25, 25, 50, 50}}));
}

}  // namespace
