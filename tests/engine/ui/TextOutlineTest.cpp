/*
 * Checks textOutline against a slow reference that blends the whole shape once for each offset of
 * a disc. Synthetic letter shapes in several colours and strengths go through both at widths from
 * 0 to 6, and the results must agree in size and in each byte, with no tolerance. A change to the
 * disc's rule in one of the two therefore has to be made in the other as well.
 */
#include "engine/ui/TextOutline.h"

#include <gtest/gtest.h>

using eng::Bitmap;
using eng::Pixel;

namespace {

// The outline as stamping draws it: the whole shape once per offset of the disc.
Bitmap stamped(const Bitmap& shape, int w) {
    // The margin of w on each side gives a copy shifted by up to w room to stay inside the bitmap.
    Bitmap out(shape.width + 2 * w, shape.height + 2 * w);
    // The extra w in the limit rounds the disc outwards: for w = 1 the limit is 2, so the diagonal
    // neighbours count too, and for w = 3 it is 12, which takes (3, 1) and leaves out (3, 2). The
    // centre is skipped, so width 0 stamps nothing.
    for (int dy = -w; dy <= w; ++dy)
        for (int dx = -w; dx <= w; ++dx)
            if ((dx || dy) && dx * dx + dy * dy <= w * w + w) out.blend(shape, w + dx, w + dy);
    return out;
}

// Letter-like coverage: solid strokes with soft edges and faint specks, in one colour.
Bitmap letters(Pixel colour, int maxAlpha) {
    Bitmap b(37, 23);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            int cover = 0;
            if ((x / 6) % 2 == 0 && y > 3 && y < 19) cover = 255;                  // strokes
            else if ((x / 6) % 2 == 1 && y > 3 && y < 19) cover = (x * 37 + y * 11) % 90;  // soft edges
            // Specks come last and replace what a stroke or soft edge put there, so they also
            // leave faint holes inside solid strokes.
            if ((x * 7 + y * 3) % 29 == 0) cover = 17;                               // specks
            // The division rounds down: with maxAlpha 64 a speck of 17 becomes 4, and a cover of 3
            // becomes 0.
            if (cover) b.setPixel(x, y, {colour.r, colour.g, colour.b, static_cast<uint8_t>(cover * maxAlpha / 255)});
        }
    return b;
}

}  // namespace

TEST(TextOutline, GivesTheBytesStampingGives) {
    Bitmap twoColours = letters({20, 30, 40, 255}, 255);
    // One pixel of a second colour is enough to make a shape whose outline cannot be drawn from a
    // single colour.
    twoColours.setPixel(0, 5, {200, 10, 10, 120});
    struct Case {
        const char* what;
        Bitmap shape;
    } cases[] = {
        {"opaque dark outline", letters({43, 34, 64, 255}, 255)},
        {"faint outline colour", letters({0, 0, 0, 255}, 64)},
        {"two colours", twoColours},
        {"nothing visible", Bitmap(9, 4)},
    };
    for (const Case& c : cases) {
        for (int w : {0, 1, 3, 6}) {
            SCOPED_TRACE(std::string(c.what) + ", width " + std::to_string(w));
            Bitmap fast = eng::textOutline(c.shape, w);
            Bitmap slow = stamped(c.shape, w);
            ASSERT_EQ(fast.width, slow.width);
            ASSERT_EQ(fast.height, slow.height);
            EXPECT_TRUE(fast.rgba == slow.rgba);
        }
    }
    // A bitmap without any pixels still gets its margin: 0 + 2 * 3 = 6.
    EXPECT_EQ(eng::textOutline(Bitmap(), 3).width, 6);
}
