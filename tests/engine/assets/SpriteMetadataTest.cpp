/*
 * Each row of a table is placed as attributes on the root of a tiny SVG, and the parsed pivot and
 * slice are compared with the expected values. Absent or malformed attributes leave the pivot at
 * 0.5, 0.5 and the slice at zero.
 */
#include "engine/assets/SpriteMetadata.h"

#include <gtest/gtest.h>

using eng::SpriteMetadata;

TEST(SpriteMetadata, ReadsPivotAndSliceFromTheRootElement) {
    // Slice numbers come in the order left, top, right, bottom. In the last row the bad slice is
    // dropped while the valid pivot still counts.
    struct Case {
        const char* attrs;
        float px, py;
        int l, t, r, b;
        bool problem;
    } cases[] = {
        {"", 0.5f, 0.5f, 0, 0, 0, 0, false},
        {R"(data-pivot="0.25 1")", 0.25f, 1, 0, 0, 0, 0, false},
        {R"(data-pivot="0.1,0.9" data-slice="4, 5, 6, 7")", 0.1f, 0.9f, 4, 5, 6, 7, false},
        {R"(data-slice="  12   12 12 12 ")", 0.5f, 0.5f, 12, 12, 12, 12, false},
        {R"(data-slice="2.6 -3 0 1")", 0.5f, 0.5f, 3, 0, 0, 1, false},  // rounded, never negative
        {R"(data-pivot="-1 7")", 0, 1, 0, 0, 0, 0, false},                 // clamped to 0..1
        {R"(data-pivot="0.3")", 0.5f, 0.5f, 0, 0, 0, 0, true},
        {R"(data-pivot="left top")", 0.5f, 0.5f, 0, 0, 0, 0, true},
        {R"(data-slice="1 2 3")", 0.5f, 0.5f, 0, 0, 0, 0, true},
        {R"(data-slice="1 2 3 4 5" data-pivot="0 0")", 0, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // The nested element has a pivot of its own; reading it would give 0 where the first row
        // expects 0.5.
        std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" ") +
                          c.attrs + "><g data-pivot=\"0 0\"/></svg>";
        std::string problem;
        SpriteMetadata m = SpriteMetadata::fromSvg(svg, &problem);
        EXPECT_FLOAT_EQ(m.pivotX, c.px) << c.attrs;
        EXPECT_FLOAT_EQ(m.pivotY, c.py) << c.attrs;
        EXPECT_EQ(m.sliceL, c.l) << c.attrs;
        EXPECT_EQ(m.sliceT, c.t) << c.attrs;
        EXPECT_EQ(m.sliceR, c.r) << c.attrs;
        EXPECT_EQ(m.sliceB, c.b) << c.attrs;
        // Checked both ways: valid input must leave the text empty.
        EXPECT_EQ(!problem.empty(), c.problem) << c.attrs << " -> " << problem;
    }
}

TEST(SpriteMetadata, UnreadableDocumentKeepsDefaults) {
    SpriteMetadata m = SpriteMetadata::fromSvg("<svg data-pivot='0 0'");
    EXPECT_FLOAT_EQ(m.pivotX, 0.5f);
    EXPECT_EQ(m.sliceL, 0);
}
