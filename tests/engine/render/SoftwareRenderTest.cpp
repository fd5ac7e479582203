// Pixels drawn by SDL's software renderer on an offscreen surface, read back.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/assets/AtlasCache.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace render_test;
using eng::Color;
using eng::Pixel;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBar{0, 0, 0, 255};

// Left half red, right half blue: shows both placement and mirroring.
eng::Bitmap twoTone(int w, int h) {
    eng::Bitmap b(w, h, Color{1, 0, 0, 1});
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) b.setPixel(x, y, kBlue);
    return b;
}

class SoftwareRenderTest : public SceneFixture {
protected:
    SoftwareRenderTest() {
        atlas.addBitmap("t/red", eng::Bitmap(40, 40, Color{1, 0, 0, 1}));
        atlas.addBitmap("t/blue", eng::Bitmap(40, 40, Color{0, 0, 1, 1}));
        atlas.addBitmap("t/twotone", twoTone(40, 20));
        auto& cam = scene().create("camera");
        cam.setTag("MainCamera");
        camera = &cam.add<eng::Camera>();
        camera->setBackgroundColor({0, 1, 0, 1});
        cam.transform().setLocalPosition({0, 0, -10});
    }
    void useOutput(int w, int h) {
        out = eng::SdlRenderer::offscreen(w, h);
        ASSERT_TRUE(out);
        render.setTarget(out.get());
    }
    eng::Bitmap frame() {
        engine.step();
        return out->readPixels();
    }
    eng::SpriteRenderer& sprite(const char* name, eng::Vec3 at) {
        auto& obj = scene().create(name);
        obj.transform().setLocalPosition(at);
        return obj.add<eng::SpriteRenderer>(name);
    }

    eng::AtlasCache atlas;
    eng::Camera* camera = nullptr;
    std::unique_ptr<eng::SdlRenderer> out;
    eng::RenderSystem render{nullptr, &atlas};
};

TEST_F(SoftwareRenderTest, SpriteLandsOnItsPixels) {
    useOutput(540, 960);
    sprite("t/red", {100, 200, 0});
    eng::Bitmap px = frame();
    ASSERT_EQ(px.width, 540);
    // Design (100, 200) is pixel (320, 380); the 40-unit sprite covers 20 pixels.
    EXPECT_EQ(px.pixel(320, 380), kRed);
    EXPECT_EQ(px.pixel(311, 371), kRed);
    EXPECT_EQ(px.pixel(328, 388), kRed);
    for (auto [x, y] : {std::pair{307, 380}, {333, 380}, {320, 367}, {320, 393}})
        EXPECT_EQ(px.pixel(x, y), kGreen) << x << "," << y;
}

TEST_F(SoftwareRenderTest, PivotFlipAndCameraMove) {
    useOutput(540, 960);
    auto& s = sprite("t/twotone", {0, 0, 0});
    s.setPivot({0, 0});  // bottom-left corner at the object's position
    eng::Bitmap px = frame();
    EXPECT_EQ(px.pixel(275, 475), kRed);   // just right of and above the centre
    EXPECT_EQ(px.pixel(285, 475), kBlue);
    EXPECT_EQ(px.pixel(265, 475), kGreen);
    EXPECT_EQ(px.pixel(275, 485), kGreen);

    s.setFlipX(true);
    px = frame();
    EXPECT_EQ(px.pixel(275, 475), kBlue);
    EXPECT_EQ(px.pixel(285, 475), kRed);

    camera->transform().setLocalPosition({-200, 0, -10});  // the world shifts right on screen
    px = frame();
    EXPECT_EQ(px.pixel(375, 475), kBlue);
    EXPECT_EQ(px.pixel(275, 475), kGreen);
}

TEST_F(SoftwareRenderTest, AuthoredPivotIsMeasuredFromTheTop) {
    useOutput(540, 960);
    // A pin whose point (bottom middle, as art measures it) sits on the object's position.
    atlas.addBitmap("t/pin", eng::Bitmap(20, 60, Color{1, 0, 0, 1}), {0.5f, 1.0f});
    sprite("t/pin", {0, 0, 0});
    eng::Bitmap px = frame();
    EXPECT_EQ(px.pixel(270, 470), kRed) << "the pin stands above its point";
    EXPECT_EQ(px.pixel(270, 490), kGreen);
}

TEST_F(SoftwareRenderTest, LetterboxBarsAroundThePlayArea) {
    useOutput(800, 960);  // play area 540 wide, bars of 130 on each side
    render.setBarColor({0, 0, 0, 1});
    sprite("t/red", {0, 0, 0});
    eng::Bitmap px = frame();
    EXPECT_EQ(px.pixel(50, 480), kBar);
    EXPECT_EQ(px.pixel(750, 480), kBar);
    EXPECT_EQ(px.pixel(140, 480), kGreen);
    EXPECT_EQ(px.pixel(400, 480), kRed);

    // A sprite hanging over the edge of the play area does not paint the bar.
    sprite("t/blue", {540, 0, 0});
    px = frame();
    EXPECT_EQ(px.pixel(665, 480), kBlue);
    EXPECT_EQ(px.pixel(675, 480), kBar);
}

TEST_F(SoftwareRenderTest, ClipCutsPixels) {
    useOutput(540, 960);
    auto& canvas = scene().create("canvas");
    canvas.add<Group>(0, true);
    canvas.add<ClipBox>(eng::Rect{0, -100, 100, 200});  // the right half of the sprite
    auto& s = canvas.addChild("s").add<eng::SpriteRenderer>("t/red");
    (void)s;
    eng::Bitmap px = frame();
    EXPECT_EQ(px.pixel(275, 480), kRed);
    EXPECT_EQ(px.pixel(265, 480), kGreen);
}

TEST_F(SoftwareRenderTest, SpriteMaskInsideAndOutside) {
    useOutput(540, 960);
    auto& inside = sprite("t/red", {-200, 0, 0});
    inside.setSize({200, 200});
    inside.setMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    auto& outside = sprite("t/blue", {200, 0, 0});
    outside.setSize({200, 200});
    outside.setMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    for (float x : {-200.0f, 200.0f}) {
        auto& m = scene().create("mask");
        m.transform().setLocalPosition({x + 50, 50, 0});
        m.add<eng::SpriteMask>().setSize({100, 100});
    }
    eng::Bitmap px = frame();
    // Masks cover design x 0..100, y 0..100 of each 200-wide sprite (pixels relative to
    // the sprite's centre: +0..+50 right, 0..50 up).
    EXPECT_EQ(px.pixel(170 + 25, 480 - 25), kRed);
    EXPECT_EQ(px.pixel(170 - 25, 480 - 25), kGreen);
    EXPECT_EQ(px.pixel(170 + 25, 480 + 25), kGreen);
    EXPECT_EQ(px.pixel(370 + 25, 480 - 25), kGreen);
    EXPECT_EQ(px.pixel(370 - 25, 480 - 25), kBlue);
    EXPECT_EQ(px.pixel(370 + 25, 480 + 25), kBlue);
}

TEST_F(SoftwareRenderTest, AdditiveBlendBrightens) {
    useOutput(540, 960);
    auto& s = sprite("t/red", {0, 0, 0});
    s.setBlend(eng::BlendMode::Additive);
    eng::Bitmap px = frame();
    EXPECT_EQ(px.pixel(270, 480), (Pixel{255, 255, 0, 255})) << "red added onto green";
}

TEST_F(SoftwareRenderTest, ScreenshotMatchesWhatTheWindowShows) {
    useOutput(1080, 1920);
    sprite("t/red", {100, 200, 0});
    engine.step();
    auto dir = std::filesystem::temp_directory_path() / "ts_render_shot";
    std::filesystem::remove_all(dir);
    std::string path = (dir / "a" / "frame.png").string();
    ASSERT_TRUE(eng::Screenshot::save(path));
    auto png = eng::Bitmap::loadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 540) << "screenshots have their own size, whatever the window";
    EXPECT_EQ(png->pixel(320, 380), kRed);
    EXPECT_EQ(png->pixel(300, 380), kGreen);
    std::filesystem::remove_all(dir);
}

TEST(ScreenshotTest, WithoutARenderSystemNothingIsWritten) {
    auto path = (std::filesystem::temp_directory_path() / "ts_render_none.png").string();
    EXPECT_FALSE(eng::Screenshot::save(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

namespace {

TEST_F(SoftwareRenderTest, BackSpriteShowsWhenTurnedAway) {
    useOutput(540, 960);
    camera->setOrthographic(false);
    camera->transform().setLocalPosition({0, 0, -1000});
    auto& card = sprite("t/twotone", {0, 0, 0});
    card.setBackSprite("t/blue");
    card.setSize({200, 100});
    eng::Bitmap px = frame();
    EXPECT_EQ(px.pixel(250, 480), kRed);
    EXPECT_EQ(px.pixel(290, 480), kBlue);

    card.transform().setLocalEulerAngles({0, 180, 0});
    px = frame();
    EXPECT_EQ(px.pixel(250, 480), kBlue);
    EXPECT_EQ(px.pixel(290, 480), kBlue);

    card.setBackSprite("");  // no back: the front seen from behind, mirrored
    px = frame();
    EXPECT_EQ(px.pixel(250, 480), kBlue);
    EXPECT_EQ(px.pixel(290, 480), kRed);
}

}  // namespace

namespace {

// The software rasteriser's fixed-point maths used to overflow on big textured triangles:
// a full-screen backdrop from the far corner of an atlas page came out as noise.
TEST_F(SoftwareRenderTest, FullScreenBackdropFromABigPage) {
    useOutput(540, 960);
    atlas.addBitmap("t/backdrop", eng::Bitmap(1080, 1920, Color{0, 0, 1, 1}));
    sprite("t/backdrop", {0, 0, 0});
    eng::Bitmap px = frame();
    int wrong = 0;
    for (int y = 0; y < 960; y += 13)
        for (int x = 0; x < 540; x += 13) wrong += px.pixel(x, y) == kBlue ? 0 : 1;
    EXPECT_EQ(wrong, 0);
}

}  // namespace
