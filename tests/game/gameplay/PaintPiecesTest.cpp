#include <gtest/gtest.h>

#include "game/gameplay/BlobIndex.h"
#include "game/gameplay/PaintCanvas.h"

namespace {

TEST(BlobIndexTest, RoundedPositionsAreFoundOnce) {
    struct Case { float in, out; };
    for (Case c : {Case{1.234f, 1.23f}, Case{-0.004f, 0.0f}, Case{2.5f, 2.5f}, Case{7.126f, 7.13f}})
        EXPECT_NEAR(game::BlobIndex::round2(c.in), c.out, 1e-5f) << c.in;
    game::BlobIndex idx;
    eng::Vec3 p{game::BlobIndex::round2(3.141f), game::BlobIndex::round2(-2.718f), 0};
    EXPECT_TRUE(idx.insert(p));
    EXPECT_FALSE(idx.insert(p));  // a second drag over the same spot adds nothing
    EXPECT_TRUE(idx.insert({p.x + 0.01f, p.y, 0}));
    EXPECT_EQ(idx.size(), 2u);
}

TEST(PaintCanvasTest, PaintStaysInsideTheArea) {
    // A 40 x 40 square with a 10 x 10 hole in the middle.
    game::Polygon sq;
    sq.outer = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    sq.holes = {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}};
    game::PaintCanvas canvas({sq}, 2);
    canvas.stamp({18, 0}, 8, eng::Color{1, 0, 0, 1});
    canvas.stamp({0, 0}, 4, eng::Color{1, 0, 0, 1});
    EXPECT_GT(canvas.paintAt({15, 0}), 200);
    EXPECT_EQ(canvas.paintAt({22, 0}), 0);  // over the edge: masked
    EXPECT_EQ(canvas.paintAt({0, 0}), 0);   // in the hole: masked
    EXPECT_GT(canvas.coveredFraction(), 0.0f);
    canvas.clear();
    EXPECT_EQ(canvas.paintAt({15, 0}), 0);
}

// A blob stamps again each frame as it grows, skipping the middle its last stamp already
// made solid; the result must match one stamp at the final size, to the pixel.
TEST(PaintCanvasTest, AGrowingBlobEndsLikeOneFullStamp) {
    game::Polygon sq;
    sq.outer = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    game::PaintCanvas grown({sq}, 2), once({sq}, 2);
    const eng::Vec2 c{3.3f, -1.7f};
    const eng::Color red{1, 0, 0, 1};
    float last = 0;
    for (float r : {0.5f, 2.0f, 4.5f, 7.0f, 9.0f, 10.5f, 11.6f, 12.0f}) {
        grown.stamp(c, r, red, false, last > 0 ? grown.solidRadius(last) : 0.0f);
        last = r;
    }
    once.stamp(c, 12, red);
    int painted = 0;
    for (float y = -29.75f; y < 30; y += 0.5f)
        for (float x = -29.75f; x < 30; x += 0.5f) {
            ASSERT_EQ(grown.paintAt({x, y}), once.paintAt({x, y})) << x << "," << y;
            painted += once.paintAt({x, y}) > 0;
        }
    EXPECT_GT(painted, 1500);  // about pi * 24^2 pixels
}


// Stamps wait in a queue until the pixels are read, and a growing blob's stamps fold into
// one. Several blobs growing at once, overlapping in different colours (one revealing
// art), must give the same pixels as drawing every stamp as it comes.
TEST(PaintCanvasTest, QueuedStampsEndLikeStampsDrawnAtOnce) {
    game::Polygon sq;
    sq.outer = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    game::PaintCanvas queued({sq}, 2), eager({sq}, 2);
    eng::Bitmap art(queued.texture().width(), queued.texture().height(), eng::Color{0, 0, 1, 0.8f});
    queued.setArt(art);
    eager.setArt(art);
    struct Blob { eng::Vec2 centre; eng::Color colour; bool reveal; };
    const Blob blobs[] = {{{-4, 0}, {1, 0, 0, 1}, false}, {{3, 1}, {0, 1, 0, 1}, false},
                          {{20, 20}, {1, 1, 0, 0.5f}, false}, {{0, 4}, {1, 1, 1, 1}, true}};
    float last[4] = {0, 0, 0, 0};
    for (float r : {0.5f, 2.0f, 4.5f, 7.0f, 9.0f, 12.0f}) {
        for (int b = 0; b < 4; ++b) {
            const Blob& bl = blobs[b];
            float skip = last[b] > 0 ? eager.solidRadius(last[b]) : 0.0f;
            queued.stamp(bl.centre, r, bl.colour, bl.reveal, skip);
            eager.stamp(bl.centre, r, bl.colour, bl.reveal, skip);
            eager.flush();
            last[b] = r;
        }
    }
    EXPECT_LT(queued.pendingStamps(), 24u);  // the lone blob's stamps folded together
    queued.texture().prepare();              // what a renderer does before reading
    EXPECT_EQ(queued.pendingStamps(), 0u);
    EXPECT_EQ(queued.texture().bitmap().rgba, eager.texture().bitmap().rgba);
}

// Artwork handed over as a drawing function is drawn only when a revealing stamp needs it,
// and reveals exactly what the same picture handed over up front does; stamps queued before
// the artwork changes keep showing the artwork they were made with.
TEST(PaintCanvasTest, ArtworkDrawnOnDemandRevealsLikeArtworkGivenUpFront) {
    game::Polygon sq;
    sq.outer = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    game::PaintCanvas lazy({sq}, 2), eager({sq}, 2);
    const int w = eager.texture().width(), h = eager.texture().height();
    const eng::Bitmap blue(w, h, eng::Color{0, 0, 1, 0.8f}), green(w, h, eng::Color{0, 1, 0, 1});
    int drawn = 0;
    lazy.setArt([&] { return ++drawn, blue; });
    eager.setArt(blue);
    for (game::PaintCanvas* c : {&lazy, &eager}) c->stamp({-10, 0}, 6, {1, 0, 0, 1});
    EXPECT_EQ(lazy.paintAt({-10, 0}), eager.paintAt({-10, 0}));
    EXPECT_EQ(drawn, 0) << "plain paint needs no artwork";

    for (game::PaintCanvas* c : {&lazy, &eager}) c->stamp({8, 4}, 9, {1, 1, 1, 1}, true);
    lazy.setArt([&] { return ++drawn, green; });
    eager.setArt(green);
    for (game::PaintCanvas* c : {&lazy, &eager}) c->stamp({-8, -12}, 5, {1, 1, 1, 1}, true);
    lazy.texture().prepare();
    eager.texture().prepare();
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(lazy.texture().bitmap().rgba, eager.texture().bitmap().rgba);
    EXPECT_EQ(lazy.texture().bitmap().pixel(w / 2 + 16, h / 2 - 8), (eng::Pixel{0, 0, 255, 204}))
        << "the first reveal shows the first artwork";
}

}  // namespace
