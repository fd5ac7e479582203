/*
 * Breaks text into lines and picks the font size at which they fit a box. layOutText() tries the
 * full size first and, if allowed to shrink, searches the smaller ones; each try goes through
 * layOutAt(), which breaks the lines anew, because break points depend on the size, and then
 * measures the joined result. Font access stays behind TextMeasure.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/assets/FontLibrary.h"

namespace eng {

Vec2 FontMeasure::measure(std::string_view lines, int pixelSize) { return fonts_.measureText(lines, pixelSize, bold_); }

std::string TextLayout::joined() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

std::vector<std::string> breakLines(std::string_view text, int pixelSize, float maxWidth, TextMeasure& m) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    // The test is <= so that text ending in '\n' yields a last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        start = end + 1;
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0) {
            lines.emplace_back(para);
            continue;
        }
        std::string current;
        bool any = false;
        for (size_t pos = 0; pos <= para.size();) {
            size_t stop = para.find(' ', pos);
            if (stop == std::string_view::npos) stop = para.size();
            std::string_view word = para.substr(pos, stop - pos);
            pos = stop + 1;
            // Empty words come from leading, trailing or repeated spaces, so wrapping collapses
            // them; without a width limit the paragraph above keeps its spaces.
            if (word.empty()) continue;
            std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
            if (current.empty() || m.measure(candidate, pixelSize).x <= maxWidth) {
                // The first word of a line always goes on it, however wide: words stay whole.
                current = std::move(candidate);
                continue;
            }
            lines.push_back(std::move(current));
            any = true;
            current = std::string(word);
        }
        // A blank paragraph has no words and pushed nothing, yet must still take up a line.
        if (!current.empty() || !any) lines.push_back(std::move(current));
    }
    return lines;
}

namespace {

TextLayout layOutAt(std::string_view text, Vec2 box, int size, bool wrap, TextMeasure& m) {
    TextLayout l;
    l.fontSize = size;
    l.lines = breakLines(text, size, wrap ? box.x : 0, m);
    // Without lines, size stays zero and fits stays true, so empty text never triggers shrinking.
    if (l.lines.empty()) return l;
    l.size = m.measure(l.joined(), size);
    // Half a pixel of slack: measured widths are whole pixels, boxes may not be.
    l.fits = (box.x < 1 || l.size.x <= box.x + 0.5f) && (box.y < 1 || l.size.y <= box.y + 0.5f);
    return l;
}

}  // namespace

TextLayout layOutText(std::string_view text, Vec2 box, int fontSize, int minFontSize, bool wrap, bool shrink,
                      TextMeasure& m) {
    fontSize = std::max(1, fontSize);
    TextLayout best = layOutAt(text, box, fontSize, wrap, m);
    if (best.fits || !shrink) return best;
    // A larger size never needs less room, so the largest size that fits is a search.
    int lo = std::clamp(minFontSize, 1, fontSize), hi = fontSize - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi + 1) / 2;
        TextLayout l = layOutAt(text, box, mid, wrap, m);
        if (l.fits) {
            best = std::move(l);
            found = true;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Here best still holds the failed full-size layout, so it is replaced by the one at the
    // minimum, whose fits flag reports the overflow.
    if (!found) best = layOutAt(text, box, std::clamp(minFontSize, 1, fontSize), wrap, m);
    return best;
}

}  // namespace eng
