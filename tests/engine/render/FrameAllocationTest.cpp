// A steady frame should not touch the heap: the render path reuses its buffers.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "RenderTestSupport.h"
#include "engine/assets/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Replaces the global operator new with one that counts while a flag is set, then renders a scene
// with sprites, a mask, a line and particles and expects a count of zero. Warm-up frames run
// before counting starts, so buffers may grow there. The counters are atomic because the replaced
// operator serves the whole program, whichever thread allocates.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would be mistaken for running out of memory, so at least
    // one byte is requested.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both delete forms must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace render_test;

class FrameAllocationTest : public SceneFixture {};

TEST_F(FrameAllocationTest, SteadyFrameDrawsWithoutAllocating) {
    eng::NullRenderer out;
    eng::AtlasCache atlas;
    atlas.addBitmap("t/a", eng::Bitmap(16, 16, eng::Color::white()));
    eng::RenderSystem render(&out, &atlas);
    scene().create("camera").add<eng::Camera>();
    auto& canvas = scene().create("canvas");
    canvas.add<Group>(10, true);
    canvas.add<Fader>(0.5f);
    canvas.add<ClipBox>(eng::Rect{-100, -100, 200, 200});
    for (int i = 0; i < 20; ++i) canvas.addChild("s").add<eng::SpriteRenderer>("t/a");
    auto& masked = scene().create("masked").add<eng::SpriteRenderer>("t/a");
    masked.setMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    scene().create("mask").add<eng::SpriteMask>().setSize({8, 8});
    auto& line = scene().create("line").add<eng::LineRenderer>();
    for (int i = 0; i < 200; ++i) line.addPosition({float(i), float(i % 7), 0});
    line.setRoundJoins(true);
    auto& ps = scene().create("fx").add<eng::ParticleSystem>();
    ps.settings().loop = true;
    // No new particles are emitted over time; the load comes from the 50 emitted by hand.
    ps.settings().rateOverTime = 0;
    ps.emit(50);

    for (int i = 0; i < 3; ++i) render.renderFrame();  // buffers grow to size
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 10; ++i) render.renderFrame();
    // Counting ends before the checks, since the test framework may allocate for itself.
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    // A frame that drew nothing would also allocate nothing, so this makes sure the sprites were
    // really submitted.
    EXPECT_GT(out.counters().draws, 10 * 20);
}

}  // namespace
