// A scratch surface clears discs of its picture under a brush: in its own units, through
// its object's transform, along a followed brush's path, and in both modes.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/ScratchSurface.h"

namespace {

using namespace render_test;
using eng::ScratchSurface;
using eng::Vec2;
using eng::Vec3;

constexpr float kPi = 3.14159265f;

// A 100 x 100 opaque picture covering the local square -50..50, one pixel per unit.
class ScratchSurfaceTest : public SceneFixture {
protected:
    ScratchSurface& surface(ScratchSurface::Mode mode = ScratchSurface::Mode::Erase, eng::Color fill = {0.2f, 0.4f, 0.6f, 1}) {
        obj = &scene().create("layer");
        auto& s = obj->add<ScratchSurface>();
        s.setMode(mode);
        s.setPicture(eng::Bitmap(100, 100, fill), eng::Rect{-50, -50, 100, 100});
        return s;
    }
    // Alpha shown at a local point (pixel under it).
    static int shownAlpha(ScratchSurface& s, Vec2 local) {
        int x = static_cast<int>(local.x + 50), y = static_cast<int>(50 - local.y);
        return s.texture().bitmap().pixel(x, y).a;
    }
    eng::GameObject* obj = nullptr;
};

TEST_F(ScratchSurfaceTest, EraseClearsADiscAndCountsIt) {
    auto& s = surface();
    EXPECT_FLOAT_EQ(s.clearedFraction(), 0.0f);
    EXPECT_EQ(shownAlpha(s, {0, 0}), 255);

    s.scratchLocal({0, 0}, 20);
    EXPECT_EQ(shownAlpha(s, {0, 0}), 0) << "the middle of the disc is gone";
    EXPECT_EQ(shownAlpha(s, {30, 0}), 255) << "outside the disc is untouched";
    EXPECT_EQ(shownAlpha(s, {-45, 45}), 255);
    // About a disc of radius 20 (less the soft rim's outer half) of the 100 x 100 picture.
    EXPECT_NEAR(s.clearedFraction(), kPi * 17 * 17 / 10000.0f, 0.02f);

    float before = s.clearedFraction();
    s.scratchLocal({0, 0}, 20);
    EXPECT_FLOAT_EQ(s.clearedFraction(), before) << "brushing the same spot again adds nothing";

    s.clearAll();
    EXPECT_FLOAT_EQ(s.clearedFraction(), 1.0f);
    EXPECT_EQ(shownAlpha(s, {45, -45}), 0);
    s.reset();
    EXPECT_FLOAT_EQ(s.clearedFraction(), 0.0f);
    EXPECT_EQ(shownAlpha(s, {0, 0}), 255);
}

TEST_F(ScratchSurfaceTest, RevealShowsThePictureOnlyWhereBrushed) {
    auto& s = surface(ScratchSurface::Mode::Reveal, {1, 1, 1, 0.8f});
    EXPECT_EQ(shownAlpha(s, {0, 0}), 0);
    s.scratchLocal({-25, 25}, 10);
    EXPECT_EQ(shownAlpha(s, {-25, 25}), 204) << "the picture's own alpha where revealed";
    EXPECT_EQ(shownAlpha(s, {25, -25}), 0);
    s.clearAll();
    EXPECT_EQ(shownAlpha(s, {25, -25}), 204);
}

TEST_F(ScratchSurfaceTest, WorldBrushGoesThroughTheTransform) {
    auto& s = surface();
    // Moved and doubled: world (200, 100) is local (0, 0); 20 world units are 10 local.
    obj->transform().setLocalPosition({200, 100, 0});
    obj->transform().setLocalScale(2.0f);
    s.scratchAt({200, 100, 0}, 20);
    EXPECT_EQ(shownAlpha(s, {0, 0}), 0);
    EXPECT_EQ(shownAlpha(s, {5, 0}), 0);
    EXPECT_EQ(shownAlpha(s, {15, 0}), 255) << "the world radius shrinks with the object's scale";
    // A point off the picture changes nothing.
    float before = s.clearedFraction();
    s.scratchAt({900, 900, 0}, 20);
    EXPECT_FLOAT_EQ(s.clearedFraction(), before);
}

TEST_F(ScratchSurfaceTest, FollowedBrushLeavesAContinuousTrailOnlyWhileBrushing) {
    auto& s = surface();
    auto& brush = scene().create("razor");
    s.brush = &brush;
    s.brushRadius = 4;

    brush.transform().setLocalPosition({-40, 0, 0});
    engine.step();
    EXPECT_FLOAT_EQ(s.clearedFraction(), 0.0f) << "not brushing yet";

    s.brushing = true;
    engine.step();
    // One big jump between frames still clears every point between the two positions.
    brush.transform().setLocalPosition({40, 0, 0});
    engine.step();
    for (float x = -40; x <= 40; x += 5) EXPECT_EQ(shownAlpha(s, {x, 0}), 0) << "gap in the trail at x " << x;
    EXPECT_EQ(shownAlpha(s, {0, 20}), 255);

    s.brushing = false;
    brush.transform().setLocalPosition({0, 30, 0});
    engine.step();
    s.brushing = true;
    engine.step();  // starts afresh where the brush is, no line back to the old spot
    EXPECT_EQ(shownAlpha(s, {0, 15}), 255);
    EXPECT_EQ(shownAlpha(s, {0, 30}), 0);
}

TEST_F(ScratchSurfaceTest, InvisiblePixelsDoNotHoldTheFractionBack) {
    // Left half opaque, right half clear: clearing the left half is clearing everything.
    obj = &scene().create("half");
    auto& s = obj->add<ScratchSurface>();
    eng::Bitmap bmp(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) bmp.setPixel(x, y, {0, 0, 0, 255});
    s.setPicture(std::move(bmp), eng::Rect{-50, -50, 100, 100});
    for (float y = -45; y <= 45; y += 10)
        for (float x = -45; x <= -5; x += 10) s.scratchLocal({x, y}, 9);
    EXPECT_GT(s.clearedFraction(), 0.99f);
    EXPECT_FLOAT_EQ(ScratchSurface().clearedFraction(), 1.0f) << "an empty picture has nothing left to clear";
}

}  // namespace
