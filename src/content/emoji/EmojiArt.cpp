/*
 * Fills the sprite atlas with a picture for each emoji in the catalogue and makes merged pictures
 * out of them on request. installPictures loads the catalogue, registers prepareMerged as the hook
 * for merged sprites and loads the glyphs when the atlas is a new one. The hook later looks up a
 * recipe and its two glyphs and hands them to compose. These steps share one static State, which
 * keeps its own bitmap of each glyph because compose reads pixels.
 */
#include "content/emoji/EmojiArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/DataPaths.h"
#include "engine/assets/AtlasCache.h"
#include "engine/assets/FontLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/emoji/EmojiPictures.h"

namespace content::emoji {

namespace {

// An unreadable file and an empty one both give an empty string, and the callers treat them alike.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct State {
    bool loaded = false;
    game::EmojiCatalog catalog;
    // Only compared by address, to notice that the atlas has changed.
    const eng::AtlasCache* installedInto = nullptr;
    std::map<int, eng::Bitmap> glyphs;  // by emoji number, for composing
};

State& state() {
    static State s;
    return s;
}

void load(State& s) {
    if (s.loaded) return;
    // Set before reading, so that missing or broken files are reported once and not tried again on
    // each call.
    s.loaded = true;
    const std::string dir = eng::DataPaths::get().assets + "/emoji/";
    std::vector<std::string> problems;
    std::string list = readFile(dir + "emoji.json");
    if (list.empty()) eng::Log::warning("emoji: " + dir + "emoji.json is missing; the emoji games have no emoji");
    else if (!s.catalog.parseEmojis(list, problems)) eng::Log::warning("emoji: the emoji list cannot be used");
    std::string table = readFile(dir + "mix_table.json");
    if (table.empty()) eng::Log::warning("emoji: " + dir + "mix_table.json is missing; merges show no picture");
    else s.catalog.parseTable(table, problems);
    for (const auto& p : problems) eng::Log::warning("emoji: " + p);
}

// w = 0 gives a, w = 1 gives b; 200 and 100 at w = 0.25 give 175. Keep w within 0..1 or a channel
// may leave the byte range.
eng::Pixel mixPx(eng::Pixel a, eng::Pixel b, float w) {
    auto m = [w](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * w)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Sizes are cut to whole pixels but never below 1, so a tiny picture cannot vanish.
eng::Bitmap scaledCopy(const eng::Bitmap& b, float k) {
    return b.scaled(std::max(1, static_cast<int>(b.width * k)), std::max(1, static_cast<int>(b.height * k)));
}

// Draws `pic` scaled by k with its centre at (cx, cy), as fractions of the canvas.
void stamp(eng::Bitmap& out, const eng::Bitmap& pic, float k, float cx, float cy) {
    eng::Bitmap s = scaledCopy(pic, k);
    out.blend(s, static_cast<int>(cx * out.width) - s.width / 2, static_cast<int>(cy * out.height) - s.height / 2);
}

// The average colour of the opaque part of a picture.
eng::Pixel averageColour(const eng::Bitmap& b) {
    // Reads every second pixel of every second row, which is enough for an average. Pixels below
    // half alpha are skipped so that the surroundings and soft edges do not shift the colour.
    double r = 0, g = 0, bl = 0, n = 0;
    for (int y = 0; y < b.height; y += 2)
        for (int x = 0; x < b.width; x += 2) {
            eng::Pixel p = b.pixel(x, y);
            if (p.a < 128) continue;
            r += p.r, g += p.g, bl += p.b, n += 1;
        }
    // Nothing opaque was found: a light grey avoids dividing by zero.
    if (n == 0) return {200, 200, 200, 255};
    return {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(bl / n), 255};
}

// The pointer leads into the map, so it is good only until the glyphs are cleared for a new atlas
// or a reset.
const eng::Bitmap* glyph(State& s, int number) {
    auto it = s.glyphs.find(number);
    return it == s.glyphs.end() ? nullptr : &it->second;
}

// A stand-in when the sheet and the font are both missing: a coloured disc.
eng::Bitmap standIn(int number, int size) {
    eng::Bitmap b(size, size);
    // Neighbouring numbers land 47 degrees apart on the colour wheel, so their discs differ
    // clearly. Channels run from 90 to 250: number 0 has hue 0 and becomes (250, 90, 90).
    float hue = static_cast<float>((number * 47) % 360) / 60.0f;
    auto chan = [hue](float off) {
        float h = std::fmod(hue + off, 6.0f);
        float v = std::clamp(std::fabs(h - 3) - 1, 0.0f, 1.0f);
        return static_cast<uint8_t>(90 + 160 * v);
    };
    eng::Pixel c{chan(0), chan(4), chan(2), 255};
    float r = size * 0.45f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            if (dx * dx + dy * dy <= r * r) b.setPixel(x, y, c);
        }
    return b;
}

void loadGlyphs(State& s, eng::AtlasCache& atlas) {
    const int size = s.catalog.glyphSize();
    const std::string cache = eng::DataPaths::get().assetCache;
    std::optional<eng::Bitmap> sheet = eng::Bitmap::loadPng(cache + "/emoji_glyphs.png");
    nlohmann::json index = nlohmann::json::parse(readFile(cache + "/emoji_glyphs.json"), nullptr, false);
    // The sheet counts only if its index was made for the catalogue's glyph size, because
    // two-number entries are cut out at that size.
    bool haveSheet = sheet && !index.is_discarded() && index.is_object() && index.contains("glyphs") &&
                     index["glyphs"].is_object() && index.value("size", 0) == size;
    if (!haveSheet) eng::Log::warning("emoji: no baked emoji sheet in " + cache + "; drawing the emoji now");
    std::unique_ptr<eng::FontLibrary> fonts;
    for (const auto& e : s.catalog.emojis()) {
        eng::Bitmap pic;
        const std::string key = std::to_string(e.number);
        const nlohmann::json* at = haveSheet && index["glyphs"].contains(key) ? &index["glyphs"][key] : nullptr;
        auto whole = [](const nlohmann::json& a) {
            return std::all_of(a.begin(), a.end(), [](const nlohmann::json& v) { return v.is_number_integer(); });
        };
        // Four integers are x, y, width and height of a picture still to be fitted; two are the
        // corner of a cell already glyph-sized. An entry of another form leaves `pic` empty and
        // falls through to the font.
        if (at && at->is_array() && at->size() == 4 && whole(*at)) {
            // As the font drew it: made glyph-sized here, as the font would have.
            eng::Bitmap strike = sheet->crop((*at)[0].get<int>(), (*at)[1].get<int>(), (*at)[2].get<int>(),
                                             (*at)[3].get<int>());
            // A crop of another size than the entry asked for is not used; the font is tried
            // instead.
            if (strike.width == (*at)[2].get<int>() && strike.height == (*at)[3].get<int>())
                pic = eng::FontLibrary::emojiSquare(strike, size);
        } else if (at && at->is_array() && at->size() == 2 && whole(*at)) {
            pic = sheet->crop((*at)[0].get<int>(), (*at)[1].get<int>(), size, size);
        }
        if (pic.empty()) {
            // Created for the first emoji the sheet cannot supply, then reused for the rest.
            if (!fonts) fonts = std::make_unique<eng::FontLibrary>();
            eng::Bitmap g = fonts->hasEmojiFont() ? fonts->renderEmoji(e.character, size) : eng::Bitmap{};
            if (!g.empty()) {
                pic = eng::Bitmap(size, size);
                // An oversized picture shrinks by its longer side and is centred: 144 x 128 into
                // 72 gives 72 x 64 placed at (0, 4). Smaller ones are centred without enlarging.
                if (g.width > size || g.height > size) {
                    float k = static_cast<float>(size) / static_cast<float>(std::max(g.width, g.height));
                    g = scaledCopy(g, k);
                }
                pic.blend(g, (size - g.width) / 2, (size - g.height) / 2);
            } else {
                eng::Log::warning("emoji: no picture for emoji " + key + "; showing a plain disc");
                pic = standIn(e.number, size);
            }
        }
        atlas.addBitmap(game::EmojiCatalog::glyphSprite(e.number), pic);
        // Must come after the atlas has been given the picture, since the move takes its pixels
        // away.
        s.glyphs[e.number] = std::move(pic);
    }
}

// Called with a sprite name. It returns quietly when there is no atlas, no recipe or no loaded
// glyph, and a name already in the atlas is not composed again.
void prepareMerged(const std::string& name) {
    State& s = state();
    eng::RenderSystem* rs = eng::RenderSystem::current();
    eng::AtlasCache* atlas = rs ? rs->atlas() : nullptr;
    if (!atlas || atlas->find(name)) return;
    const game::MixRecipe* r = s.catalog.recipe(name);
    if (!r) return;
    const eng::Bitmap* base = glyph(s, r->baseNumber);
    const eng::Bitmap* other = glyph(s, r->otherNumber);
    if (!base || !other) return;
    atlas->addBitmap(name, compose(r->style, *base, *other));
}

}  // namespace

const game::EmojiCatalog& catalog() {
    State& s = state();
    load(s);
    return s.catalog;
}

void installPictures() {
    State& s = state();
    load(s);
    // Installed before the atlas check, so the hook is in place even without a renderer; it checks
    // for an atlas itself on each call.
    game::EmojiPictures::prepare = prepareMerged;
    eng::RenderSystem* rs = eng::RenderSystem::current();
    eng::AtlasCache* atlas = rs ? rs->atlas() : nullptr;
    if (!atlas || s.installedInto == atlas) return;
    s.installedInto = atlas;
    // Glyphs are loaded afresh for a new atlas, which makes earlier pointers from glyph() invalid.
    s.glyphs.clear();
    loadGlyphs(s, *atlas);
}

// The result has the size of `base`. Stamped pictures are scaled from their own size, so the
// proportions below hold when both glyphs are equally large.
eng::Bitmap compose(char style, const eng::Bitmap& base, const eng::Bitmap& other) {
    const int w = base.width, h = base.height;
    eng::Bitmap out(w, h);
    switch (style) {
    case 'f': {  // the other's eyes and brow over this one's mouth, joined by a soft seam
        eng::Bitmap o = other.width == w && other.height == h ? other : other.scaled(w, h);
        for (int y = 0; y < h; ++y) {
            // The seam runs from 44% to 58% of the height. In a picture 100 high, rows up to 44
            // are all `other`, row 51 is half and half, and rows from 58 are all `base`.
            float t = (static_cast<float>(y) / h - 0.44f) / 0.14f;
            float wgt = 1 - std::clamp(t, 0.0f, 1.0f);
            for (int x = 0; x < w; ++x) out.setPixel(x, y, mixPx(base.pixel(x, y), o.pixel(x, y), wgt));
        }
        break;
    }
    case 'h':  // worn on top
        stamp(out, base, 0.84f, 0.5f, 0.58f);
        // On a 100 px canvas the 56 px copy starts at (22, -6), so its top six rows fall above the
        // picture.
        stamp(out, other, 0.56f, 0.5f, 0.22f);
        break;
    case 'e':  // in place of both eyes
        out.blend(base, 0, 0);
        stamp(out, other, 0.34f, 0.33f, 0.40f);
        stamp(out, other, 0.34f, 0.67f, 0.40f);
        break;
    case 'k':  // held at the lower right
        stamp(out, base, 0.86f, 0.44f, 0.44f);
        stamp(out, other, 0.52f, 0.74f, 0.74f);
        break;
    case 't': {  // recoloured in the other's colour, the other as a badge
        eng::Pixel c = averageColour(other);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                eng::Pixel p = base.pixel(x, y);
                // Brightness carries the shading into the new colour: black stays black, while
                // white with an average of (200, 100, 50) becomes about (255, 130, 65), the first
                // channel capped. Alpha is kept, so the outline does not change.
                float lum = (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255.0f;
                eng::Pixel tinted{static_cast<uint8_t>(std::min(255.0f, c.r * lum * 1.3f)),
                                  static_cast<uint8_t>(std::min(255.0f, c.g * lum * 1.3f)),
                                  static_cast<uint8_t>(std::min(255.0f, c.b * lum * 1.3f)), p.a};
                out.setPixel(x, y, mixPx(p, tinted, 0.65f));
            }
        stamp(out, other, 0.42f, 0.24f, 0.78f);
        break;
    }
    // A style letter without a case of its own ends here too; `other` plays no part.
    default:  // twin: a small copy of itself at the top right
        stamp(out, base, 0.9f, 0.46f, 0.54f);
        stamp(out, base, 0.4f, 0.8f, 0.2f);
        break;
    }
    return out;
}

void resetForTests() {
    // Also clears the remembered atlas, so the next installPictures loads the glyphs again even
    // into the same one. Sprites already in the atlas are not removed.
    state() = State{};
    game::EmojiPictures::prepare = nullptr;
}

}  // namespace content::emoji
