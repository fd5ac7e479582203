/*
 * Turns UTF-8 text and emoji into bitmaps. Drawing and measuring get their face from font(), which
 * opens it on first use and keeps it until the destructor; without a font the results are empty or
 * zero. Multi-line text is broken by wrapLines for both measuring and rendering, so the two agree
 * on the breaks, and each line is then drawn alone and blended into one picture. Emoji are drawn
 * at the strike size and scaled from there. No lock guards the font maps, so calls on one object
 * must not overlap.
 */
#include "engine/assets/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kMaxPixelSize = 512;

// Byte length of the first `chars` UTF-8 characters of s.
size_t utf8Prefix(const std::string& s, int chars) {
    size_t i = 0;
    for (int n = 0; i < s.size() && n < chars; ++n) {
        // Steps over the lead byte, then over its continuation bytes (10xxxxxx), so a cut never
        // falls inside a character: one character of "éa" gives 2.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::vector<std::string> splitParagraphs(std::string_view text) {
    // Starting with one entry keeps out.back() valid and makes empty text one empty paragraph.
    // "a\r\n\nb" gives "a", "" and "b".
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

// Takes ownership: the surface is freed here, also when the conversion fails, so the caller must
// not use it again.
Bitmap fromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Bitmap out(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba) == 0) {
        // Copied row by row because the surface's pitch may be larger than width * 4, while Bitmap
        // rows have no padding.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(kRegularPath, kBoldPath, kEmojiPath) {}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath, std::string emojiPath)
    : paths_{std::move(regularPath), std::move(boldPath), std::move(emojiPath)} {
    // A failed start still leaves a usable object: font() then returns null for each face, and the
    // destructor skips TTF_Quit.
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        logf(LogLevel::Error, "fonts: cannot start the font renderer: ", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit, which shuts down the font engine they depend on.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontLibrary::font(Face face, int pixelSize) {
    if (!ttfReady_) return nullptr;
    // The clamped size goes into the key, so requests for 600 and 512 share one font. Emoji ignore
    // pixelSize, as only the strike size can be opened.
    int size = face == Emoji ? kEmojiStrike : std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(static_cast<int>(face), size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A file that failed once is not retried (and not logged again) per size.
    if (failed_.count({static_cast<int>(face), 0})) return nullptr;
    TTF_Font* f = TTF_OpenFont(paths_[face].c_str(), size);
    if (!f) {
        logf(LogLevel::Warning, "fonts: cannot open ", paths_[face], ": ", TTF_GetError());
        // Size 0 stands for the whole face; it cannot clash with a real size, since those start at
        // 1. Sizes opened earlier are still served, because fonts_ is searched first.
        failed_.insert({static_cast<int>(face), 0});
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

bool FontLibrary::hasTextFont() { return font(Regular, 16) != nullptr; }
bool FontLibrary::hasEmojiFont() { return font(Emoji, kEmojiStrike) != nullptr; }

int FontLibrary::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = font(bold ? Bold : Regular, pixelSize);
    return f ? std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)) : 0;
}

int FontLibrary::lineWidth(TTF_Font* f, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

Bitmap FontLibrary::renderLine(TTF_Font* f, const std::string& line, Color color) {
    if (line.empty()) return {};
    SDL_Color c{Color::to8(color.r), Color::to8(color.g), Color::to8(color.b), Color::to8(color.a)};
    return fromSurface(TTF_RenderUTF8_Blended(f, line.c_str(), c));
}

Bitmap FontLibrary::renderText(std::string_view utf8, int pixelSize, Color color, bool bold) {
    if (utf8.find('\n') != std::string_view::npos)
        return renderTextWrapped(utf8, pixelSize, color, bold, 0, 0);
    TTF_Font* f = font(bold ? Bold : Regular, pixelSize);
    return f ? renderLine(f, std::string(utf8), color) : Bitmap{};
}

Vec2 FontLibrary::measureText(std::string_view utf8, int pixelSize, bool bold) {
    return measureTextWrapped(utf8, pixelSize, bold, 0);
}

std::vector<std::string> FontLibrary::wrapLines(std::string_view utf8, int pixelSize, bool bold,
                                                int maxWidth) {
    std::vector<std::string> lines;
    TTF_Font* f = font(bold ? Bold : Regular, pixelSize);
    if (!f || utf8.empty()) return lines;
    for (const std::string& para : splitParagraphs(utf8)) {
        if (maxWidth <= 0) {
            lines.push_back(para);
            continue;
        }
        // Lets the end of the loop tell whether this paragraph has added a line yet.
        size_t before = lines.size();
        std::string current;
        size_t pos = 0;
        while (pos <= para.size()) {
            size_t end = para.find(' ', pos);
            if (end == std::string::npos) end = para.size();
            std::string word = para.substr(pos, end - pos);
            pos = end + 1;
            // Neighbouring spaces give empty words, so when wrapping, a run of spaces shrinks to
            // one and leading or trailing ones vanish.
            if (word.empty()) continue;
            std::string candidate = current.empty() ? word : current + " " + word;
            if (lineWidth(f, candidate) <= maxWidth) {
                current = std::move(candidate);
                continue;
            }
            if (!current.empty()) lines.push_back(current);
            current = std::move(word);
            // A word too long for a line of its own is cut between characters.
            while (lineWidth(f, current) > maxWidth) {
                int extent = 0, count = 0;
                TTF_MeasureUTF8(f, current.c_str(), maxWidth, &extent, &count);
                // Taking at least one character guarantees progress even when nothing fits in
                // maxWidth.
                size_t cut = utf8Prefix(current, std::max(count, 1));
                // A single character wider than maxWidth cannot be cut further, so it stays as a
                // line that is too wide instead of looping forever.
                if (cut >= current.size()) break;
                lines.push_back(current.substr(0, cut));
                current.erase(0, cut);
            }
        }
        // The remainder becomes the last line. A paragraph that added nothing still gets an empty
        // line, which keeps blank lines in the text.
        if (!current.empty() || lines.size() == before) lines.push_back(current);
    }
    return lines;
}

Vec2 FontLibrary::measureTextWrapped(std::string_view utf8, int pixelSize, bool bold, int maxWidth) {
    std::vector<std::string> lines = wrapLines(utf8, pixelSize, bold, maxWidth);
    TTF_Font* f = font(bold ? Bold : Regular, pixelSize);
    if (!f || lines.empty()) return {};
    int w = 0;
    for (const std::string& line : lines) w = std::max(w, lineWidth(f, line));
    // The last line needs its full height, the ones before it only the skip: three lines with skip
    // 20 and height 18 give 2 * 20 + 18 = 58.
    int h = TTF_FontLineSkip(f) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Bitmap FontLibrary::renderTextWrapped(std::string_view utf8, int pixelSize, Color color, bool bold,
                                      int maxWidth, int align) {
    std::vector<std::string> lines = wrapLines(utf8, pixelSize, bold, maxWidth);
    TTF_Font* f = font(bold ? Bold : Regular, pixelSize);
    if (!f || lines.empty()) return {};
    std::vector<Bitmap> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        // A blank line gives an empty bitmap but keeps its index, so its vertical space remains.
        rendered.push_back(renderLine(f, line, color));
        width = std::max(width, rendered.back().width);
    }
    int skip = TTF_FontLineSkip(f);
    int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
    if (width <= 0) return {};
    Bitmap out(width, height);
    for (size_t i = 0; i < rendered.size(); ++i) {
        const Bitmap& line = rendered[i];
        int x = 0;
        // In a picture 100 wide, a line of 60 starts at 20 when centred and at 40 when right
        // aligned.
        if (align == static_cast<int>(Align::Centre)) x = (width - line.width) / 2;
        if (align == static_cast<int>(Align::Right)) x = width - line.width;
        // Lines may overlap by a pixel or two in tight fonts: blend, do not copy.
        out.blend(line, x, static_cast<int>(i) * skip);
    }
    return out;
}

Bitmap FontLibrary::renderEmojiAtStrike(std::string_view utf8) {
    if (utf8.empty()) return {};
    TTF_Font* f = font(Emoji, kEmojiStrike);
    if (!f) return {};
    Bitmap glyph = renderLine(f, std::string(utf8), Color::white());
    if (glyph.empty()) logf(LogLevel::Warning, "fonts: the emoji font cannot draw '", std::string(utf8), "'");
    return glyph;
}

Bitmap FontLibrary::emojiAtSize(const Bitmap& glyph, int pixelSize) {
    if (glyph.empty() || pixelSize < 1) return {};
    int size = std::min(pixelSize, kMaxPixelSize);
    // Keeps the proportions and at least one pixel: a 136 x 128 glyph at size 64 becomes 68 wide.
    int w = std::max(1, static_cast<int>(std::lround(glyph.width * static_cast<double>(size) / glyph.height)));
    return glyph.scaled(w, size);
}

Bitmap FontLibrary::emojiSquare(const Bitmap& strike, int size) {
    Bitmap g = emojiAtSize(strike, size);
    if (g.empty()) return {};
    // emojiAtSize fixes only the height, so a wide glyph can still overflow: 128 x 64 in a square
    // of 64 gives k = 0.5, hence 64 x 32, drawn at (0, 16).
    if (g.width > size || g.height > size) {
        float k = static_cast<float>(size) / static_cast<float>(std::max(g.width, g.height));
        g = g.scaled(std::max(1, static_cast<int>(g.width * k)), std::max(1, static_cast<int>(g.height * k)));
    }
    Bitmap out(size, size);
    out.blend(g, (size - g.width) / 2, (size - g.height) / 2);
    return out;
}

Bitmap FontLibrary::renderEmoji(std::string_view utf8, int pixelSize) {
    if (pixelSize < 1) return {};
    return emojiAtSize(renderEmojiAtStrike(utf8), pixelSize);
}

}  // namespace eng
