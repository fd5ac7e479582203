/*
 * Renders small SVG documents, given as strings or as temporary files, and compares the size and
 * single pixels of the result with what the document describes. A render yields either a bitmap or
 * nothing, so each success is asserted before the bitmap is read. Failures are checked through
 * both ways of reporting them: the caller's error string, and the log when no string is passed.
 */
#include "engine/assets/SvgRasterizer.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"

using eng::Pixel;
using eng::SvgRasterizer;
using namespace assets_test;

namespace {

// Left half red, right half blue, a green square in the bottom right corner.
const char* kQuarters = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
  <rect x="10" y="0" width="10" height="10" fill="#0000ff"/>
  <rect x="15" y="5" width="5" height="5" fill="#00ff00" fill-opacity="0.5"/>
</svg>)";

}  // namespace

TEST(SvgRasterizer, DrawsColoursWhereTheDocumentPutsThem) {
    auto b = SvgRasterizer::rasterize(kQuarters);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 20);
    EXPECT_EQ(b->height, 10);
    // Sample points sit well inside their shapes, away from the border at x = 10, so edge
    // smoothing cannot change the exact colours.
    EXPECT_EQ(b->pixel(2, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(b->pixel(12, 2), (Pixel{0, 0, 255, 255}));
    // Half-transparent green over blue, stored straight: opaque mix.
    Pixel mix = b->pixel(18, 8);
    // Pixel (18, 8) lies in the green square. Half of 255 green over opaque blue gives about 128
    // green and 127 blue, and alpha 0.5 + 1 * (1 - 0.5) = 1, stored as 255. The tolerance of 2
    // leaves room for rounding.
    EXPECT_EQ(mix.a, 255);
    EXPECT_NEAR(mix.g, 128, 2);
    EXPECT_NEAR(mix.b, 127, 2);
}

TEST(SvgRasterizer, ScaleMultipliesTheSizeAndKeepsLayout) {
    auto b = SvgRasterizer::rasterize(kQuarters, 2.5f);
    ASSERT_TRUE(b);
    // 20 x 10 times 2.5 is 50 x 25, and the red-blue border moves from x = 10 to x = 25. So x =
    // 20, blue at scale 1's proportions if the shapes stayed unscaled, must now be red.
    EXPECT_EQ(b->width, 50);
    EXPECT_EQ(b->height, 25);
    EXPECT_EQ(b->pixel(20, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(b->pixel(30, 5), (Pixel{0, 0, 255, 255}));
}

TEST(SvgRasterizer, SizeComesFromViewBoxWhenWidthIsMissingOrRelative) {
    // A relative width such as 100% has nothing to be relative to, so the viewBox size 8 x 4 is
    // used and its origin 5 5 does not add to it. Fractions round up, 7.2 x 3.1 to 8 x 4, so no
    // edge is cut off. An inch counts as 96 pixels.
    struct Case {
        const char* svg;
        int w, h;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 12"><rect width="30" height="12"/></svg>)", 30, 12},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="5 5 8 4"/>)", 8, 4},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="7.2" height="3.1"/>)", 8, 4},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="0.5in"/>)", 96, 48},
    };
    for (const Case& c : cases) {
        auto b = SvgRasterizer::rasterize(c.svg);
        ASSERT_TRUE(b) << c.svg;
        EXPECT_EQ(b->width, c.w) << c.svg;
        EXPECT_EQ(b->height, c.h) << c.svg;
    }
    // The viewBox maps onto the whole picture: its origin is the top-left pixel.
    auto shifted = SvgRasterizer::rasterize(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="100 100 10 10"><rect x="100" y="100" width="5" height="10" fill="#fff"/></svg>)");
    ASSERT_TRUE(shifted);
    // The rectangle covers x 100 to 105, which lands on columns 0 to 4. Column 8 stays undrawn and
    // therefore fully transparent.
    EXPECT_EQ(shifted->pixel(1, 5).a, 255);
    EXPECT_EQ(shifted->pixel(8, 5).a, 0);
}

TEST(SvgRasterizer, BadDocumentsGiveNothingAndSayWhy) {
    // The truncated case keeps 90 characters, which ends inside the first rect tag. The absurd
    // size asks for 8.1e11 pixels, more than a 32-bit int can count, so it has to be refused
    // before a buffer is made.
    struct Case {
        const char* what;
        std::string svg;
        float scale;
    } cases[] = {
        {"empty", "", 1},
        {"not xml", "hello there", 1},
        {"unclosed tag", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect>)", 1},
        {"truncated", std::string(kQuarters).substr(0, 90), 1},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)", 1},
        {"zero size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="4"/>)", 1},
        {"absurd size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="900000" height="900000"/>)", 1},
        {"bad scale", kQuarters, 0},
        {"negative scale", kQuarters, -2},
        {"not svg", "<html><body/></html>", 1},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so each case starts with an empty string; a reason left by the
        // case before would otherwise hide a missing one.
        std::string why;
        EXPECT_FALSE(SvgRasterizer::rasterize(c.svg, c.scale, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(SvgRasterizer, ProblemsAreLoggedWhenNoErrorStringIsGiven) {
    LogCatcher log;
    TempDir dir;
    EXPECT_FALSE(SvgRasterizer::rasterize("<svg"));
    EXPECT_FALSE(SvgRasterizer::rasterizeFile(dir / "nope.svg"));
    writeFile(dir / "broken.svg", "<svg width='4'");
    EXPECT_FALSE(SvgRasterizer::rasterizeFile(dir / "broken.svg"));
    // Three failures must give exactly one line each, in call order. Asserting the count first
    // keeps the indexes below in range, and the two file failures must name their file.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[1].find("nope.svg"), std::string::npos);
    EXPECT_NE(log.lines[2].find("broken.svg"), std::string::npos);

    writeFile(dir / "ok.svg", kQuarters);
    auto b = SvgRasterizer::rasterizeFile(dir / "ok.svg", 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 20);
}
