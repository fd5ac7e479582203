/*
 * Small pictures with known pixels are put through the bitmap's PNG, copy, blend, scale and crop
 * operations, and the resulting pixels are read back and compared. Results that must lose nothing
 * are compared exactly, while those that go through rounding use a small tolerance per channel.
 * Tests that touch the disk write into a temporary folder of their own. Empty, undersized and
 * out-of-range pictures are passed in as well, and must give an empty result or a failure.
 */
#include "engine/assets/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>

#include "AssetTestSupport.h"

using eng::Bitmap;
using eng::Color;
using eng::Pixel;
using namespace assets_test;

namespace {

// Alpha counts like the colour channels. The differences are taken as int, so a smaller a.r gives
// a negative number for abs instead of wrapping around.
bool near(Pixel a, Pixel b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

}  // namespace

TEST(Bitmap, PngRoundTripKeepsStraightColourAndOrientation) {
    TempDir dir;
    Bitmap b(3, 2);
    // Distinct corners catch flipped rows, swapped channels and premultiplied output.
    b.setPixel(0, 0, {255, 0, 0, 255});
    b.setPixel(2, 0, {0, 0, 255, 255});
    b.setPixel(0, 1, {0, 255, 0, 255});
    // The only half transparent pixel: premultiplied output would store its red as about 100
    // instead of 200.
    b.setPixel(2, 1, {200, 100, 50, 128});
    ASSERT_TRUE(b.savePng(dir / "b.png"));

    auto back = Bitmap::loadPng(dir / "b.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixel(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(back->pixel(2, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(back->pixel(0, 1), (Pixel{0, 255, 0, 255}));
    EXPECT_TRUE(near(back->pixel(2, 1), {200, 100, 50, 128}, 2));
    // Never set above, so this shows that a new bitmap starts out transparent and that the file
    // keeps it so.
    EXPECT_EQ(back->pixel(1, 0).a, 0);
    EXPECT_EQ(back->rgba.size(), 3u * 2 * 4);
}

// Each picture is written in the smallest layout its pixels allow and reads back exactly.
TEST(Bitmap, PngPicksPaletteRgbOrRgbaAndLosesNothing) {
    // Red and green alone differ for every x and y, which gives 40 * 30 = 1200 colours, far beyond
    // a palette's 256. Alpha wraps to 0 at places such as x = 33, y = 25 (231 + 25 = 256), so
    // colour hidden under a clear pixel has to survive too.
    auto gradient = [](bool withAlpha) {
        Bitmap b(40, 30);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                b.setPixel(x, y, {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), static_cast<uint8_t>(x + y),
                                  static_cast<uint8_t>(withAlpha ? (x * 7 + y) % 256 : 255)});
        return b;
    };
    // Alpha depends on whether x is odd, which x % 16 already fixes, so it adds no combinations:
    // 16 reds times 16 greens make 256.
    Bitmap fewColours(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)  // 256 colours exactly, some half transparent
            fewColours.setPixel(x, y, {static_cast<uint8_t>((x % 16) * 17), static_cast<uint8_t>((y % 16) * 17), 9,
                                       static_cast<uint8_t>(x % 2 ? 255 : 100)});
    Bitmap tooManyForAPalette = fewColours;
    // The colour replaced here also occurs elsewhere, for example at (21, 5), so all 256 remain
    // and this one is the 257th.
    tooManyForAPalette.setPixel(5, 5, {1, 2, 3, 4});
    struct Case {
        const char* what;
        Bitmap picture;
        int colourType;  // as the PNG header says: 3 palette, 2 RGB, 6 RGBA
    } cases[] = {
        {"256 colours", fewColours, 3},
        {"opaque gradient", gradient(false), 2},
        {"gradient with alpha", gradient(true), 6},
        {"257 colours", tooManyForAPalette, 6},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir / "p.png";
        ASSERT_TRUE(c.picture.savePng(path));
        std::string file = readFile(path);
        ASSERT_GT(file.size(), 26u);
        // The colour type follows the 8 byte signature, 8 bytes of chunk length and name, 8 bytes
        // of width and height and 1 byte of bit depth, which puts it at offset 25.
        EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(file[25])), c.colourType);
        auto back = Bitmap::loadPng(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, c.picture.width);
        EXPECT_EQ(back->height, c.picture.height);
        EXPECT_TRUE(back->rgba == c.picture.rgba);
    }
}

TEST(Bitmap, BadPngInputFailsWithReason) {
    TempDir dir;
    writeFile(dir / "junk.png", "this is not a png");
    std::string why;
    EXPECT_FALSE(Bitmap::loadPng(dir / "junk.png", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(Bitmap::loadPng(dir / "missing.png", &why));
    // Saving does not create missing folders; it fails.
    EXPECT_FALSE(Bitmap(4, 4).savePng(dir / "no/such/folder/x.png", &why));
    EXPECT_FALSE(Bitmap().savePng(dir / "empty.png", &why));
}

TEST(Bitmap, BlitCopiesAndClipsAtEveryEdge) {
    Bitmap src(2, 2, Color(1, 0, 0, 1));
    src.setPixel(1, 1, {0, 0, 255, 255});

    Bitmap dst(4, 4, Color(0, 1, 0, 1));
    dst.blit(src, 3, 3);  // only src(0,0) lands
    EXPECT_EQ(dst.pixel(3, 3), (Pixel{255, 0, 0, 255}));
    dst.blit(src, -1, -1);  // only src(1,1) lands
    EXPECT_EQ(dst.pixel(0, 0), (Pixel{0, 0, 255, 255}));
    // src(1,1) went to (0,0), so nothing may reach this pixel and it keeps the green fill.
    EXPECT_EQ(dst.pixel(1, 1), (Pixel{0, 255, 0, 255}));
    dst.blit(src, 10, 10);  // fully outside: nothing happens
    dst.blit(Bitmap(), 0, 0);

    // blit replaces pixels, transparent ones included (atlas packing).
    dst.blit(Bitmap(1, 1), 2, 2);
    // The pixel was opaque green before, so alpha 0 proves that the clear one was copied and not
    // composed over it.
    EXPECT_EQ(dst.pixel(2, 2).a, 0);
}

TEST(Bitmap, BlendComposesOverExistingPixels) {
    Bitmap dst(1, 1, Color(0, 0, 1, 1));
    Bitmap half(1, 1);
    half.setPixel(0, 0, {255, 0, 0, 128});
    dst.blend(half, 0, 0);
    // Source alpha is 128 / 255, about 0.502: red becomes 255 * 0.502 = 128 and blue keeps 255 *
    // 0.498 = 127.
    EXPECT_TRUE(near(dst.pixel(0, 0), {128, 0, 127, 255}, 2));

    Bitmap clear(1, 1);
    clear.blend(half, 0, 0);  // over transparent keeps the source colour unchanged
    EXPECT_TRUE(near(clear.pixel(0, 0), {255, 0, 0, 128}, 1));
}

// Clear and solid source pixels take a shortcut; it must match "over" exactly, or text
// drawn before and after the shortcut would differ by a shade.
TEST(Bitmap, BlendOfClearAndSolidPixelsMatchesOver) {
    // Reference formula on straight colour. Two half covered pixels (128 over 128) give 0.502 +
    // 0.502 * 0.498 = 0.752, stored as 192.
    auto over = [](Pixel s, Pixel d) {
        float sa = s.a / 255.0f, da = d.a / 255.0f, oa = sa + da * (1 - sa);
        // Both pixels are clear: this avoids dividing by zero and expects zeroed colour, whatever
        // the inputs held.
        if (oa <= 0) return Pixel{};
        // Dividing by oa turns the weighted sum back into straight colour. The cast truncates, so
        // 0.5 is added first to round to nearest.
        auto mix = [&](uint8_t sc, uint8_t dc) {
            return static_cast<uint8_t>(std::clamp((sc * sa + dc * da * (1 - sa)) / oa + 0.5f, 0.0f, 255.0f));
        };
        return Pixel{mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(oa * 255.0f + 0.5f)};
    };
    for (uint8_t sa : {0, 255, 1, 128})
        for (uint8_t da : {0, 1, 77, 128, 254, 255})
            for (Pixel colour : {Pixel{255, 0, 0, 0}, Pixel{3, 129, 250, 0}, Pixel{0, 0, 0, 0}}) {
                // The channels are rotated so that source and destination differ: 3, 129, 250 is
                // drawn as 250, 3, 129. The alpha in the colour list is not used.
                Pixel s{colour.b, colour.r, colour.g, sa}, d{colour.r, colour.g, colour.b, da};
                Bitmap src(1, 1), dst(1, 1);
                src.setPixel(0, 0, s);
                dst.setPixel(0, 0, d);
                dst.blend(src, 0, 0);
                EXPECT_EQ(dst.pixel(0, 0), over(s, d)) << int(sa) << " over " << int(da);
            }
}

TEST(Bitmap, ScaledAveragesWithoutDarkFringes) {
    // Opaque white next to transparent black: averaging straight colour would
    // give grey; averaging premultiplied colour keeps it white at half alpha.
    Bitmap b(2, 2);
    b.setPixel(0, 0, {255, 255, 255, 255});
    b.setPixel(1, 0, {255, 255, 255, 255});
    Bitmap one = b.scaled(1, 1);
    ASSERT_EQ(one.width, 1);
    EXPECT_TRUE(near(one.pixel(0, 0), {255, 255, 255, 128}, 1));

    Bitmap big(109, 109, Color(0, 0.5f, 1, 1));
    Bitmap small = big.scaled(24, 24);
    EXPECT_EQ(small.width, 24);
    // 109 to 24 is not a whole ratio, and the last pixel is where sampling beyond the edge would
    // darken the result.
    EXPECT_TRUE(near(small.pixel(23, 23), {0, 128, 255, 255}, 1));
    Bitmap up = Bitmap(2, 2, Color(1, 0, 0, 1)).scaled(5, 3);
    EXPECT_EQ(up.width, 5);
    EXPECT_TRUE(near(up.pixel(4, 2), {255, 0, 0, 255}, 1));
    EXPECT_TRUE(b.scaled(0, 5).empty());
}

TEST(Bitmap, ShortBufferIsTreatedAsEmpty) {
    Bitmap bad;
    bad.width = 100;
    bad.height = 100;
    // A 100 x 100 picture needs 40000 bytes, so the size fields alone cannot be relied on.
    bad.rgba.resize(10);
    EXPECT_TRUE(bad.empty());
    EXPECT_EQ(bad.pixel(50, 50), Pixel{});
    Bitmap dst(4, 4);
    dst.blit(bad, 0, 0);
    // No expectation follows these two blits: they must simply return without reading or writing
    // outside the ten bytes.
    bad.blit(dst, 0, 0);
    EXPECT_TRUE(bad.crop(0, 0, 5, 5).empty());
}

TEST(Bitmap, CropClipsToThePicture) {
    Bitmap b(4, 4);
    b.setPixel(3, 3, {1, 2, 3, 4});
    // Only 4 - 2 = 2 columns and rows remain from (2, 2), and the source pixel (3, 3) becomes (1,
    // 1).
    Bitmap c = b.crop(2, 2, 10, 10);
    EXPECT_EQ(c.width, 2);
    EXPECT_EQ(c.height, 2);
    EXPECT_EQ(c.pixel(1, 1), (Pixel{1, 2, 3, 4}));
    EXPECT_TRUE(b.crop(5, 5, 2, 2).empty());
}
