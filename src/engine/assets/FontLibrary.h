// Text and colour emoji rendered to Bitmaps with SDL_ttf (no window needed).
// Text uses a regular and a bold face; emoji use a colour bitmap font that has
// a single fixed size, so glyphs are drawn at that size and scaled down.
// Opened fonts are kept per face and pixel size. A missing font file is logged
// once and gives empty bitmaps.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

struct _TTF_Font;

namespace eng {

class FontLibrary {
public:
    enum class Align { Left = 0, Centre = 1, Right = 2 };

    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The one size the colour emoji font's bitmaps come in.
    static constexpr int kEmojiStrike = 109;

    FontLibrary();
    FontLibrary(std::string regularPath, std::string boldPath, std::string emojiPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // One line, anti-aliased. A '\n' starts a new line (left aligned).
    Bitmap renderText(std::string_view utf8, int pixelSize, Color color, bool bold = false);
    // Width of the widest line and height of all lines, in pixels.
    Vec2 measureText(std::string_view utf8, int pixelSize, bool bold = false);

    // Breaks lines at spaces so none is wider than maxWidth (a word wider than
    // that is split between characters); '\n' always breaks. maxWidth <= 0
    // breaks at '\n' only. The bitmap is as wide as the widest line; align
    // places the shorter lines within it (0 left, 1 centre, 2 right).
    Bitmap renderTextWrapped(std::string_view utf8, int pixelSize, Color color, bool bold,
                             int maxWidth, int align);
    Vec2 measureTextWrapped(std::string_view utf8, int pixelSize, bool bold, int maxWidth);
    std::vector<std::string> wrapLines(std::string_view utf8, int pixelSize, bool bold, int maxWidth);

    // Colour emoji (any sequence the font shapes, flags and joined ones too)
    // pixelSize pixels tall, width in proportion.
    Bitmap renderEmoji(std::string_view utf8, int pixelSize);
    // The same emoji as the font draws it, at its one strike size: what renderEmoji
    // scales. Pictures kept at this size lose nothing and take less room.
    Bitmap renderEmojiAtStrike(std::string_view utf8);
    // A strike-size emoji made pixelSize tall (what renderEmoji returns), and that
    // fitted and centred in a size x size square (empty in, empty out).
    static Bitmap emojiAtSize(const Bitmap& strike, int pixelSize);
    static Bitmap emojiSquare(const Bitmap& strike, int size);

    bool hasTextFont();
    bool hasEmojiFont();
    // Distance between baselines of consecutive lines.
    int lineHeight(int pixelSize, bool bold = false);

private:
    enum Face { Regular = 0, Bold = 1, Emoji = 2 };

    _TTF_Font* font(Face face, int pixelSize);
    Bitmap renderLine(_TTF_Font* f, const std::string& line, Color color);
    int lineWidth(_TTF_Font* f, const std::string& line);

    std::string paths_[3];
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;
    std::set<std::pair<int, int>> failed_;
    bool ttfReady_ = false;
};

}  // namespace eng
