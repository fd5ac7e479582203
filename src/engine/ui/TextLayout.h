// How a label's string is laid out in its box: where the lines break and which font size
// it is drawn at.
//
// Lines break at spaces and at '\n' only; a word is never cut, because "Awesom / e!" reads
// as a bug, not as a line break. When the text does not fit the box at its font size the
// size shrinks, never below the label's minimum, until every word fits the width and all
// lines fit the height. A text that cannot fit even at the minimum keeps whole words and
// reports that it overflows (the layout check of the screens looks for such labels).
//
//   FontMeasure m(fonts, bold);
//   TextLayout l = layOutText("Great job!", {300, 90}, 80, 24, true, true, m);
//   // l.lines == {"Great job!"} at l.fontSize 56, or two lines when that is larger
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class FontLibrary;

// The size a block of text needs: the widest line's width, all lines' height ('\n' breaks).
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual Vec2 measure(std::string_view lines, int pixelSize) = 0;
};

// Measures with the game's fonts.
class FontMeasure : public TextMeasure {
public:
    FontMeasure(FontLibrary& fonts, bool bold) : fonts_(fonts), bold_(bold) {}
    Vec2 measure(std::string_view lines, int pixelSize) override;

private:
    FontLibrary& fonts_;
    bool bold_;
};

struct TextLayout {
    int fontSize = 0;
    std::vector<std::string> lines;
    Vec2 size;         // what the lines need at fontSize
    bool fits = true;  // false: even the smallest size leaves the box
    // The lines as one string, '\n' between them.
    std::string joined() const;
};

// Breaks `text` into lines no wider than maxWidth where spaces allow (maxWidth <= 0: at
// '\n' only). A word wider than maxWidth gets a line of its own and stays whole.
std::vector<std::string> breakLines(std::string_view text, int pixelSize, float maxWidth, TextMeasure& m);

// Lays `text` out in `box` (a zero width or height means unbounded that way). With `shrink`
// the largest size from fontSize down to minFontSize that fits is taken; without it,
// fontSize is kept and `fits` tells whether the box holds the text.
TextLayout layOutText(std::string_view text, Vec2 box, int fontSize, int minFontSize, bool wrap, bool shrink,
                      TextMeasure& m);

}  // namespace eng
