// Line breaking and shrink-to-fit of labels, against a measure whose numbers are easy to
// follow: every character is half the font size wide, a line is the font size tall and
// lines are 1.25 font sizes apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace {

// Widths are plain multiples of the font size, so each expected break or size in the tables can be
// worked out by hand, and no font has to be present.
class HalfWidthMeasure : public eng::TextMeasure {
public:
    eng::Vec2 measure(std::string_view lines, int px) override {
        float widest = 0, width = 0;
        int count = 1;
        for (char c : lines) {
            // A newline takes no width: it adds a line and starts the width again from 0, while
            // widest keeps the longest line met so far.
            if (c == '\n') {
                ++count;
                width = 0;
                continue;
            }
            width += px * 0.5f;
            widest = std::max(widest, width);
        }
        // The first line costs px and each further one 1.25 px, so two lines at 80 px are 80 + 100
        // = 180 tall. An empty string still counts as one line.
        return {widest, px + (count - 1) * px * 1.25f};
    }
};

using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksOnlyBetweenWords) {
    HalfWidthMeasure m;
    struct Case {
        const char* text;
        float maxWidth;  // at 40 px a character is 20 wide
        Lines lines;
    };
    // At 20 a character, "Hold the" is 160 and fits in 200, while "Hold the button" would be 300,
    // so the break falls before "button". A run of spaces comes out as one space. An empty line
    // between two newlines is kept, yet an empty text gives no lines at all.
    const Case cases[] = {
        {"Awesome!", 100, {"Awesome!"}},  // wider than the line, yet whole
        {"Great job!", 120, {"Great", "job!"}},
        {"Hold the button to draw", 200, {"Hold the", "button to", "draw"}},
        {"a  b", 400, {"a b"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"a\n\nb", 400, {"a", "", "b"}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::breakLines(c.text, 40, c.maxWidth, m), c.lines);
    }
}

TEST(TextLayout, ShrinksToTheLargestSizeThatKeepsWordsWhole) {
    HalfWidthMeasure m;
    struct Case {
        const char* what;
        const char* text;
        eng::Vec2 box;
        int fontSize, minSize;
        bool shrink;
        int size;
        Lines lines;
        bool fits;
    };
    // "Awesome!" has 8 characters, so at 50 px it is 8 * 25 = 200 and just fills the width. In the
    // 300 x 90 box "Great job!" stays on one line at 60 px (10 * 30 = 300); at 61 px it would wrap
    // and stand over 137 tall. "Unbreakable" at the floor of 12 px is still 66 wide in a box of
    // 50, so it is returned at 12 with fits false.
    const Case cases[] = {
        {"one long word shrinks to the width", "Awesome!", {200, 100}, 80, 12, true, 50, {"Awesome!"}, true},
        {"two words wrap before they shrink", "Great job!", {300, 200}, 80, 12, true, 80, {"Great", "job!"}, true},
        {"a label that fits keeps its size", "No thanks", {300, 60}, 60, 12, true, 60, {"No thanks"}, true},
        {"height limits too", "Great job!", {300, 90}, 80, 12, true, 60, {"Great job!"}, true},
        {"fixed size reports the overflow", "Awesome!", {100, 100}, 40, 12, false, 40, {"Awesome!"}, false},
        {"the minimum is a floor", "Unbreakable", {50, 50}, 40, 12, true, 12, {"Unbreakable"}, false},
        {"an unbounded box never shrinks", "Awesome!", {0, 0}, 80, 12, true, 80, {"Awesome!"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::TextLayout l = eng::layOutText(c.text, c.box, c.fontSize, c.minSize, true, c.shrink, m);
        EXPECT_EQ(l.fontSize, c.size);
        EXPECT_EQ(l.lines, c.lines);
        EXPECT_EQ(l.fits, c.fits);
    }
}

}  // namespace
