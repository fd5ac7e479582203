// Draw order, alpha and clipping as the backend sees them.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace render_test;
using eng::Color;
using eng::PixelRect;
using eng::Rect;

// Builds small scenes, runs a single engine frame in each test and compares the recorded draws
// with the expected order, vertex colours and clip rectangles. engine.step() drives the drawing:
// the render system turns the scene into draws on the NullRenderer, and the tests read them back
// from there. Markers carry their id in the red byte and leave green at 0, so a draw is matched to
// its object by colour. Expected pixels assume half a pixel per design unit, with pixel y running
// downwards.
class RenderQueueTest : public SceneFixture {
protected:
    RenderQueueTest() { out.setRecording(true); }
    eng::NullRenderer out{540, 960};
    // Declared after out because it keeps a pointer to it. Members are destroyed in reverse order,
    // so the render system goes before its target.
    eng::RenderSystem render{&out};
};

TEST_F(RenderQueueTest, OverlayOnTopThenSortingOrderThenHierarchy) {
    auto& overlayLow = scene().create("overlayLow");
    overlayLow.add<Group>(0, true);
    overlayLow.addChild("m").add<Marker>(1);

    scene().create("free5000").add<Marker>(2, 5000);

    auto& worldCanvas = scene().create("worldCanvas");
    worldCanvas.add<Group>(4000, false);
    worldCanvas.addChild("a").add<Marker>(3);
    worldCanvas.addChild("b").add<Marker>(4);
    worldCanvas.addChild("c").add<Marker>(5, -1);  // lifted within its layer only

    scene().create("freeA").add<Marker>(6);
    scene().create("freeB").add<Marker>(7);

    auto& overlayHigh = scene().create("overlayHigh");
    overlayHigh.add<Group>(10, true);
    overlayHigh.addChild("m").add<Marker>(8);
    auto& nested = overlayHigh.addChild("nested");
    nested.add<Group>(-5, true);  // its own layer, below overlayLow
    nested.addChild("m").add<Marker>(9);

    auto& hidden = scene().create("hidden");
    hidden.add<Marker>(10);
    hidden.setActive(false);
    scene().create("disabled").add<Marker>(11).setEnabled(false);

    auto& kept = scene().create("kept");
    kept.add<Marker>(12);
    engine.scenes().dontDestroyOnLoad(kept);

    engine.step();
    // World drawing comes first: order 0 gives 6, 7 and 12, then the group at 4000, then the free
    // marker at 5000. The -1 on marker 5 only puts it ahead of 3 and 4; it does not sink below the
    // order 0 markers. Overlays follow by their own orders -5, 0 and 10. The inactive object (10)
    // and the disabled marker (11) leave no draw.
    EXPECT_EQ(markerIds(out), (std::vector<int>{6, 7, 12, 5, 3, 4, 2, 9, 1, 8}));
    EXPECT_EQ(out.counters().presents, 1);
}

TEST_F(RenderQueueTest, GroupAlphaMultipliesDownTheTree) {
    auto& outer = scene().create("outer");
    outer.add<Fader>(0.5f);
    outer.add<Marker>(1);
    auto& inner = outer.addChild("inner");
    inner.add<Fader>(0.5f);
    inner.add<Marker>(2);
    auto& off = inner.addChild("off");
    off.add<Fader>(0.0f).setEnabled(false);  // a disabled group changes nothing
    off.add<Marker>(3);
    auto& gone = outer.addChild("gone");
    gone.add<Fader>(0.0f);
    gone.add<Marker>(4);

    engine.step();
    std::vector<std::pair<int, int>> seen;  // id, alpha byte
    for (auto& d : out.draws())
        if (d.vertices[0].g == 0) seen.push_back({d.vertices[0].r, d.vertices[0].a});
    // 0.5 * 255 = 127.5 rounds to 128, and 0.5 * 0.5 * 255 = 63.75 rounds to 64. A fader also
    // applies to the marker on its own object.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 128}, {2, 64}, {3, 64}}))
        << "fully faded subtrees are not drawn at all";
}

TEST_F(RenderQueueTest, ClipsIntersectAndLandInOutputPixels) {
    // 540 x 960 output: half a pixel per design unit, design (0, 0) at pixel (270, 480).
    auto& canvas = scene().create("canvas");
    canvas.add<Group>(0, true);
    auto& outer = canvas.addChild("outer");
    outer.add<ClipBox>(Rect{-200, -100, 400, 200});
    outer.add<Marker>(1);
    auto& inner = outer.addChild("inner");
    inner.add<ClipBox>(Rect{0, -300, 300, 600});
    inner.add<Marker>(2);
    canvas.addChild("free").add<Marker>(3);

    engine.step();
    // The optional makes a missing draw fail the comparison: clips[id] then yields an empty value,
    // which equals no rectangle.
    std::map<int, std::optional<PixelRect>> clips;
    for (auto& d : out.draws())
        if (d.vertices[0].g == 0) clips[d.vertices[0].r] = d.clip;
    EXPECT_EQ(clips[1], (PixelRect{170, 430, 200, 100}));
    // The two boxes share design x 0..200 and y -100..100. That gives left 270 + 0 / 2 = 270, top
    // 480 - 100 / 2 = 430 and a size of 100 x 100 pixels.
    EXPECT_EQ(clips[2], (PixelRect{270, 430, 100, 100}));
    EXPECT_EQ(clips[3], (PixelRect{0, 0, 540, 960})) << "unclipped drawing still stays in the play area";
}

TEST_F(RenderQueueTest, WorldClipsFollowTheCameraAndOverlayClipsDoNot) {
    auto& cam = scene().create("camera");
    cam.add<eng::Camera>();
    cam.transform().setLocalPosition({100, 0, -10});

    auto& world = scene().create("world");
    world.add<ClipBox>(Rect{0, 0, 200, 200});
    world.add<Marker>(1);
    auto& overlay = scene().create("overlay");
    overlay.add<Group>(0, true);
    overlay.add<ClipBox>(Rect{0, 0, 200, 200});
    overlay.add<Marker>(2);

    engine.step();
    std::map<int, std::optional<PixelRect>> clips;
    for (auto& d : out.draws())
        if (d.vertices[0].g == 0) clips[d.vertices[0].r] = d.clip;
    // Seen from a camera at x 100, the box spans -100..100, so its left edge is 270 - 50 = 220.
    // The overlay ignores the camera and keeps its left edge at 270.
    EXPECT_EQ(clips[1], (PixelRect{220, 380, 100, 100}));
    EXPECT_EQ(clips[2], (PixelRect{270, 380, 100, 100}));
}

TEST_F(RenderQueueTest, LetterboxBarsAndCameraBackground) {
    out.setOutputSize(1080, 960);  // wider than the play area: bars left and right
    render.setBarColor({0, 0, 0, 1});
    auto& cam = scene().create("camera");
    cam.add<eng::Camera>().setBackgroundColor({0, 1, 0, 1});
    scene().create("m").add<Marker>(1);
    engine.step();

    // The clear paints the bar colour, and the camera background follows as a draw of its own,
    // which is why it is draw 0.
    EXPECT_EQ(out.lastClearColor(), (Color{0, 0, 0, 1}));
    ASSERT_GE(out.draws().size(), 2u);
    const auto& bg = out.draws()[0];
    EXPECT_EQ(bg.vertices[0].g, 255);
    // The play area stays 540 wide in the 1080 output, leaving (1080 - 540) / 2 = 270 pixels on
    // each side.
    EXPECT_FLOAT_EQ(bg.minX(), 270);
    EXPECT_FLOAT_EQ(bg.maxX(), 810);
    const auto& m = out.draws()[1];
    EXPECT_FLOAT_EQ((m.minX() + m.maxX()) / 2, 540);
    EXPECT_EQ(m.clip, (PixelRect{270, 0, 540, 960}));
    EXPECT_EQ(eng::Screen::width(), 1080);
}

}  // namespace
