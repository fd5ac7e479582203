/*
 * Text and emoji are rendered with the installed fonts and judged by measuring the pixels: where
 * the ink lies, how much there is and its average colour. Measured sizes, wrapped lines and
 * rendered pictures are also checked against each other, since they have to agree. Tests that need
 * a real font skip themselves when it is not installed, while the one for missing files passes
 * paths that do not exist and so runs anywhere.
 */
#include "engine/assets/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestSupport.h"

using eng::Bitmap;
using eng::Color;
using eng::FontLibrary;
using namespace assets_test;

namespace {

// The limits start beyond any real column, so the first inked pixel sets both. The colours are
// sums: check that count is above zero before dividing by it.
struct Ink {
    int count = 0;
    int minX = 1 << 30, maxX = -1;
    long r = 0, g = 0, b = 0;
};

// Where the visible pixels of a picture are, and their average colour.
Ink inkOf(const Bitmap& b, int y0 = 0, int y1 = -1) {
    Ink ink;
    // A negative y1 means down to the bottom; otherwise row y1 itself is left out.
    if (y1 < 0) y1 = b.height;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < b.width; ++x) {
            eng::Pixel p = b.pixel(x, y);
            // Faint edge pixels are ignored, so a glyph's soft border does not shift the limits or
            // the average.
            if (p.a < 128) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.r += p.r;
            ink.g += p.g;
            ink.b += p.b;
        }
    return ink;
}

// Each test gets a fresh library, so nothing loaded by one test can help another. Skipping in
// SetUp keeps the test body from running at all.
class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.hasTextFont()) GTEST_SKIP() << "text font not installed";
    }
    FontLibrary fonts;
};

}  // namespace

TEST_F(FontLibraryTest, TextIsDrawnInItsColourAtTheMeasuredSize) {
    Color orange(1, 0.5f, 0, 1);
    Bitmap text = fonts.renderText("Tattoo 42", 24, orange);
    ASSERT_FALSE(text.empty());
    eng::Vec2 size = fonts.measureText("Tattoo 42", 24);
    EXPECT_EQ(text.width, static_cast<int>(size.x));
    EXPECT_EQ(text.height, static_cast<int>(size.y));
    EXPECT_GT(text.height, 20);
    EXPECT_LT(text.height, 40);

    Ink ink = inkOf(text);
    ASSERT_GT(ink.count, 50);
    // Straight colour: every inked pixel is the text colour, whatever its coverage.
    EXPECT_NEAR(ink.r / ink.count, 255, 2);
    // 0.5 * 255 = 127.5, which rounds to 128. Premultiplied pixels would pull this average and the
    // red one down.
    EXPECT_NEAR(ink.g / ink.count, 128, 2);
    EXPECT_NEAR(ink.b / ink.count, 0, 2);
    // Anti-aliased: there are partly covered pixels.
    int partial = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3. The comparison adds 1 for each
    // pixel that is neither clear nor solid.
    for (size_t i = 3; i < text.rgba.size(); i += 4) partial += text.rgba[i] > 0 && text.rgba[i] < 255;
    EXPECT_GT(partial, 10);

    // Bigger size, bolder face: more ink.
    EXPECT_GT(fonts.renderText("Tattoo 42", 48, orange).height, text.height);
    EXPECT_GT(fonts.measureText("Tattoo 42", 24, true).x, size.x);
    EXPECT_GT(inkOf(fonts.renderText("Tattoo 42", 24, orange, true)).count, ink.count);
    EXPECT_FALSE(fonts.renderText("Ünïcødé → ✓", 20, orange).empty());
}

TEST_F(FontLibraryTest, EmptyAndOddInputGiveNoCrash) {
    EXPECT_TRUE(fonts.renderText("", 24, Color::white()).empty());
    EXPECT_EQ(fonts.measureText("", 24).x, 0);
    EXPECT_FALSE(fonts.renderText("x", 0, Color::white()).empty());  // clamped to 1 px
    // Only a non-empty picture is required here; its size is left open.
    EXPECT_FALSE(fonts.renderText("x", 100000, Color::white()).empty());
    // The result is ignored on purpose: invalid bytes may draw anything, but the call has to
    // return.
    fonts.renderText("\xff\xfe broken utf8 \xc3", 20, Color::white());
    EXPECT_TRUE(fonts.renderTextWrapped("", 20, Color::white(), false, 100, 1).empty());
}

TEST_F(FontLibraryTest, WrappingKeepsLinesWithinTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog again and again";
    struct Case {
        int maxWidth;
        int minLines;
    } cases[] = {{120, 4}, {250, 2}, {10000, 1}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = fonts.wrapLines(text, 20, false, c.maxWidth);
        // Only a lower bound, because the exact breaks depend on the widths of the font's glyphs.
        ASSERT_GE(static_cast<int>(lines.size()), c.minLines) << c.maxWidth;
        std::string joined;
        for (const std::string& l : lines) {
            EXPECT_LE(fonts.measureText(l, 20).x, c.maxWidth) << l;
            EXPECT_FALSE(l.empty());
            // Wrapping drops the space at each break. The text has single spaces only, so joining
            // the lines with one space must restore it.
            joined += (joined.empty() ? "" : " ") + l;
        }
        EXPECT_EQ(joined, text);  // nothing lost, nothing repeated
        Bitmap b = fonts.renderTextWrapped(text, 20, Color::white(), false, c.maxWidth, 0);
        EXPECT_LE(b.width, c.maxWidth);
        // Measuring and drawing must break the text at the same places, or the heights would
        // differ.
        EXPECT_EQ(b.height, static_cast<int>(fonts.measureTextWrapped(text, 20, false, c.maxWidth).y));
    }

    // A word longer than the line is cut between characters, multi-byte ones kept whole.
    std::vector<std::string> cut = fonts.wrapLines("ééééééééééééééééééééééééé", 20, false, 60);
    ASSERT_GT(cut.size(), 2u);
    for (const std::string& l : cut) {
        EXPECT_LE(fonts.measureText(l, 20).x, 60);
        // é takes two bytes in UTF-8, so a line of 7 bytes would hold three letters and half of a
        // fourth.
        EXPECT_EQ(l.size() % 2, 0u) << "split inside a character";
    }
    // Explicit line breaks always break, empty lines included.
    EXPECT_EQ(fonts.wrapLines("a\n\nb", 20, false, 0), (std::vector<std::string>{"a", "", "b"}));
    Bitmap three = fonts.renderText("a\n\nb", 20, Color::white());
    EXPECT_EQ(three.height, static_cast<int>(fonts.measureText("a\n\nb", 20).y));
    // The empty middle line takes up its full height; without it the picture would be only about
    // two lines high.
    EXPECT_GT(three.height, 2 * fonts.lineHeight(20));
}

TEST_F(FontLibraryTest, AlignmentPlacesShortLines) {
    const std::string text = "a much longer first line\nhi";
    // The second line starts one line height down, so scanning from here sees only "hi" and not
    // the long line above.
    int lastLineTop = fonts.lineHeight(24);
    int left = 0, centre = 0, right = 0, width = 0;
    for (int align : {0, 1, 2}) {
        // With a maximum width of 0 the text breaks only at its line break, and the long first
        // line sets the width.
        Bitmap b = fonts.renderTextWrapped(text, 24, Color::white(), false, 0, align);
        ASSERT_FALSE(b.empty());
        width = b.width;
        Ink ink = inkOf(b, lastLineTop, b.height);
        ASSERT_GT(ink.count, 0);
        (align == 0 ? left : align == 1 ? centre : right) = ink.minX;
    }
    EXPECT_LT(left, 5);
    // The value is the left edge of the ink, not the middle of the word, so it lies about half the
    // width of "hi" before the centre. The 10 allows for that and the 15 for differences in glyph
    // width.
    EXPECT_NEAR(centre, width / 2 - 10, 15);
    EXPECT_GT(right, width - 40);
}

TEST(FontLibraryEmoji, EmojiAreColouredAndScaledToTheAskedHeight) {
    FontLibrary fonts;
    // The file is checked first, so the library is not asked about the font when the file is
    // absent.
    if (!std::filesystem::exists(FontLibrary::kEmojiPath) || !fonts.hasEmojiFont())
        GTEST_SKIP() << "colour emoji font not installed";
    for (int px : {24, 64, 109, 150}) {
        Bitmap heart = fonts.renderEmoji("\u2764\ufe0f", px);
        ASSERT_FALSE(heart.empty()) << px;
        // The height must be exact, but the width follows the glyph's own shape and is only
        // bounded.
        EXPECT_EQ(heart.height, px);
        EXPECT_GT(heart.width, px / 2);
        EXPECT_LT(heart.width, px * 2);
    }
    // A red heart is red, not the white we ask text to be drawn in.
    Ink ink = inkOf(fonts.renderEmoji("\u2764\ufe0f", 64));
    ASSERT_GT(ink.count, 100);
    EXPECT_GT(ink.r / ink.count, 150);
    EXPECT_LT(ink.g / ink.count, 100);
    // Several colours in one picture: a real colour glyph, not a tinted mask.
    Bitmap face = fonts.renderEmoji("\U0001F600", 48);
    int yellow = 0, dark = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            eng::Pixel p = face.pixel(x, y);
            // Soft edge pixels are left out, so that the counts below come from nearly solid
            // colour.
            if (p.a < 200) continue;
            yellow += p.r > 200 && p.g > 150 && p.b < 120;
            dark += p.r < 120 && p.g < 120 && p.b < 120;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(dark, 20);
    EXPECT_TRUE(fonts.renderEmoji("", 48).empty());
}

// The emoji sheet keeps strike-size pictures and the game squares them: that must give
// what drawing at the glyph size gives, and fit any shape inside the square.
TEST(FontLibraryEmoji, StrikePicturesSquaredMatchDrawingAtTheSize) {
    Bitmap wide(136, 128, eng::Color(1, 0, 0, 1));
    Bitmap sq = FontLibrary::emojiSquare(wide, 160);
    ASSERT_EQ(sq.width, 160);
    ASSERT_EQ(sq.height, 160);
    // 170 x 160 at the size is too wide, so it is fitted to 160 x 150 and centred.
    EXPECT_EQ(sq.pixel(80, 3).a, 0);
    // The 150 rows are centred with (160 - 150) / 2 = 5 clear rows above and below, so the picture
    // covers rows 5 to 154.
    EXPECT_EQ(sq.pixel(80, 156).a, 0);
    EXPECT_EQ(sq.pixel(0, 80), (eng::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(sq.pixel(159, 80), (eng::Pixel{255, 0, 0, 255}));
    Bitmap tall = FontLibrary::emojiSquare(Bitmap(50, 100, eng::Color(0, 0, 1, 1)), 80);
    // 50 x 100 is fitted to 40 x 80 and covers columns 20 to 59: column 40 is inked from the top
    // row, column 5 is margin.
    EXPECT_EQ(tall.pixel(40, 0).a, 255);
    EXPECT_EQ(tall.pixel(5, 40).a, 0);
    EXPECT_TRUE(FontLibrary::emojiSquare(Bitmap(), 80).empty());

    FontLibrary fonts;
    // The checks above need no font, so they have already run when this skips.
    if (!std::filesystem::exists(FontLibrary::kEmojiPath) || !fonts.hasEmojiFont())
        GTEST_SKIP() << "colour emoji font not installed";
    for (int px : {48, 160}) {
        Bitmap strike = fonts.renderEmojiAtStrike("\U0001F600");
        EXPECT_EQ(strike.height, fonts.renderEmojiAtStrike("\u2764\ufe0f").height);
        // Compared byte for byte, so scaling the strike picture later must round exactly as
        // renderEmoji does.
        EXPECT_TRUE(FontLibrary::emojiAtSize(strike, px).rgba == fonts.renderEmoji("\U0001F600", px).rgba) << px;
    }
}

TEST(FontLibraryMissing, MissingFontFilesGiveEmptyPicturesAndOneLogLine) {
    // Declared before the library, so that messages from its constructor are caught as well.
    LogCatcher log;
    FontLibrary fonts("/nonexistent/regular.ttf", "/nonexistent/bold.ttf", "/nonexistent/emoji.ttf");
    EXPECT_FALSE(fonts.hasTextFont());
    EXPECT_TRUE(fonts.renderText("hello", 20, Color::white()).empty());
    // A second size needs the same missing file again, which must not add another log line.
    EXPECT_TRUE(fonts.renderText("hello", 30, Color::white()).empty());
    EXPECT_TRUE(fonts.renderTextWrapped("hello there", 20, Color::white(), false, 50, 1).empty());
    EXPECT_EQ(fonts.measureText("hello", 20).x, 0);
    EXPECT_TRUE(fonts.renderEmoji("\U0001F600", 48).empty());
    EXPECT_TRUE(fonts.renderText("bold", 20, Color::white(), true).empty());
    EXPECT_EQ(log.count("regular.ttf"), 1);
    EXPECT_EQ(log.count("emoji.ttf"), 1);
    EXPECT_EQ(log.count("bold.ttf"), 1);
}
