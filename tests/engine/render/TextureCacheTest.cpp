// Uploads: dynamic textures send what changed, atlas pages follow their version, and
// textures of dead owners are freed.
#include <gtest/gtest.h>

#include <memory>

#include "RenderTestSupport.h"
#include "engine/assets/AtlasCache.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace render_test;
using eng::PixelRect;

// Checks which pixels reach the renderer, and when textures are created and freed, by stepping the
// engine and reading the counters of a NullRenderer. Partial updates are logged here and still
// passed to the base class, so its own handling goes on as usual. A small renderable draws one
// shared dynamic texture, while sprites exercise the atlas pages. Uploads happen during
// engine.step(), so a change shows in the log only after the next frame.
struct UploadLog : eng::NullRenderer {
    std::vector<PixelRect> updates;
    void updateTexture(eng::TextureId id, const eng::Bitmap& pixels, PixelRect area) override {
        updates.push_back(area);
        NullRenderer::updateTexture(id, pixels, area);
    }
};

struct Canvas : eng::Renderable {
    std::shared_ptr<eng::DynamicTexture> tex;
    void draw(eng::DrawContext& ctx) override {
        // With no texture the object stays in the scene but draws nothing, which lets a test drop
        // the texture's only owner.
        if (tex) ctx.drawBitmap(*tex, transform().localToWorld(), {64, 64}, {0.5f, 0.5f}, eng::Color::white());
    }
};

class TextureCacheTest : public SceneFixture {
protected:
    UploadLog out;
    eng::AtlasCache atlas;
    eng::RenderSystem render{&out, &atlas};
};

TEST_F(TextureCacheTest, DynamicTextureSendsOnlyWhatChanged) {
    auto& canvas = scene().create("canvas").add<Canvas>();
    canvas.tex = std::make_shared<eng::DynamicTexture>(eng::Bitmap(64, 64));
    engine.step();
    engine.step();
    EXPECT_EQ(out.counters().texturesCreated, 1);
    // The first upload goes in with the texture's creation, so it does not show up as an update.
    EXPECT_TRUE(out.updates.empty()) << "nothing changed";

    canvas.tex->update(eng::Bitmap(4, 4, eng::Color::white()), 10, 20);
    engine.step();
    EXPECT_EQ(out.updates, (std::vector<PixelRect>{{10, 20, 4, 4}}));

    // Two changes in one frame go up together; a stamp over the edge is cut to the picture.
    out.updates.clear();
    // A direct write to the pixels is paired with markDirty(), whereas update() reports its own
    // area.
    canvas.tex->pixels().setPixel(0, 0, {1, 2, 3, 4});
    canvas.tex->markDirty({0, 0, 1, 1});
    canvas.tex->update(eng::Bitmap(8, 8, eng::Color::white()), 60, 2);
    engine.step();
    // The 8 x 8 stamp at (60, 2) is cut to x 60..64, y 2..10. Joined with the single pixel at (0,
    // 0), that makes one area of 64 x 10.
    EXPECT_EQ(out.updates, (std::vector<PixelRect>{{0, 0, 64, 10}}));

    // Far behind: more changes than are remembered means the whole picture.
    out.updates.clear();
    // The union of these 40 pixels would be only 40 x 40, so the 64 x 64 result shows the fallback
    // to the whole picture.
    for (int i = 0; i < 40; ++i) canvas.tex->markDirty({i, i, 1, 1});
    engine.step();
    EXPECT_EQ(out.updates, (std::vector<PixelRect>{{0, 0, 64, 64}}));

    // A new size needs a new texture.
    canvas.tex->set(eng::Bitmap(32, 32));
    engine.step();
    EXPECT_EQ(out.counters().texturesCreated, 2);
    EXPECT_EQ(out.counters().texturesDestroyed, 1);

    int live = out.liveTextures();
    canvas.tex.reset();
    engine.step();
    EXPECT_EQ(out.liveTextures(), live - 1) << "freed once its owner is gone";
}

// A deferred picture holds no pixels and reports its size until something reads it; the
// first draw makes it, once, and a result of another size is uploaded at that size.
TEST_F(TextureCacheTest, DeferredPictureIsMadeOnceByItsFirstDraw) {
    int made = 0;
    auto tex = std::make_shared<eng::DynamicTexture>();
    tex->defer(64, 32, [&made] {
        ++made;
        return eng::Bitmap(64, 32, eng::Color::white());
    });
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->height(), 32);
    engine.step();
    EXPECT_EQ(made, 0) << "nothing has read it";

    auto& canvas = scene().create("canvas").add<Canvas>();
    canvas.tex = tex;
    engine.step();
    engine.step();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(out.counters().texturesCreated, 1);
    EXPECT_EQ(tex->bitmap().pixel(5, 5).a, 255);

    // Deferred again at the same size: the new picture is sent over the old one.
    out.updates.clear();
    tex->defer(64, 32, [] { return eng::Bitmap(64, 32, eng::Color{1, 0, 0, 1}); });
    engine.step();
    EXPECT_EQ(out.updates, (std::vector<PixelRect>{{0, 0, 64, 32}}));
    EXPECT_EQ(out.counters().texturesCreated, 1);

    // Deferred again, to a picture that turns out smaller: a new texture of that size.
    tex->defer(64, 32, [] { return eng::Bitmap(16, 8, eng::Color::white()); });
    engine.step();
    EXPECT_EQ(tex->width(), 16);
    EXPECT_EQ(out.counters().texturesCreated, 2);

    // A picture set before anyone read the deferred one replaces it: make never runs.
    tex->defer(4, 4, [&made] { return ++made, eng::Bitmap(4, 4); });
    tex->set(eng::Bitmap(8, 8));
    engine.step();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(tex->width(), 8);
}

TEST_F(TextureCacheTest, AtlasPagesUploadOnceAndAgainWhenChanged) {
    atlas.addBitmap("t/a", eng::Bitmap(16, 16, eng::Color::white()));
    scene().create("a").add<eng::SpriteRenderer>("t/a");
    scene().create("b").add<eng::SpriteRenderer>("t/a");
    engine.step();
    engine.step();
    EXPECT_EQ(out.counters().texturesCreated, 1) << "two sprites on one page, two frames";

    // Adding a picture changes the page, and the next frame creates a new texture for it instead
    // of updating the old one.
    atlas.addBitmap("t/b", eng::Bitmap(16, 16, eng::Color::black()));
    engine.step();
    EXPECT_EQ(out.counters().texturesCreated, 2);
    EXPECT_EQ(out.liveTextures(), 1) << "the old copy of the page is dropped";
}

TEST_F(TextureCacheTest, ChangingTargetsFreesTheOldTextures) {
    atlas.addBitmap("t/a", eng::Bitmap(16, 16, eng::Color::white()));
    scene().create("a").add<eng::SpriteRenderer>("t/a");
    engine.step();
    EXPECT_EQ(out.liveTextures(), 1);
    eng::NullRenderer other;
    render.setTarget(&other);
    // The old target's textures are freed inside setTarget() itself, before another frame runs.
    EXPECT_EQ(out.liveTextures(), 0);
    engine.step();
    EXPECT_EQ(other.liveTextures(), 1);
    EXPECT_EQ(out.counters().presents, 1);
    EXPECT_EQ(other.counters().presents, 1);
    // other is a local and dies before the fixture's render system, so it has to be detached
    // before the test ends.
    render.setTarget(nullptr);
    engine.step();  // nothing to draw into: the frame is skipped
    EXPECT_EQ(other.liveTextures(), 0);
}

}  // namespace
