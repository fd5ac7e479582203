/*
 * Renders the catalogue's emojis with the colour font and packs them into one grid sheet, with a
 * JSON index of where each lies. A key built from the list text, layout and shrink is kept in the
 * index; if it matches and the sheet exists, the bake ends early. Otherwise one pass renders the
 * pictures and finds the largest width and height for the cell, and a second places them.
 */
#include "emoji_glyphs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/FontLibrary.h"
#include "game/emoji/EmojiCatalog.h"

namespace app {

namespace {

// A file that cannot be opened gives an empty string, just like an empty file; both callers treat
// that as no usable content.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

EmojiBakeResult bakeEmojiGlyphs(const std::string& assetDir, const std::string& cacheDir, float shrink) {
    namespace fs = std::filesystem;
    EmojiBakeResult result;
    std::string listText = readFile(fs::path(assetDir) / "emoji" / "emoji.json");
    game::EmojiCatalog catalog;
    std::vector<std::string> problems;
    if (listText.empty() || !catalog.parseEmojis(listText, problems)) {
        std::fprintf(stderr, "asset-baker: no usable emoji list under %s/emoji; no emoji pictures baked\n",
                     assetDir.c_str());
        return result;
    }
    for (const auto& p : problems) std::fprintf(stderr, "asset-baker: emoji list: %s\n", p.c_str());

    const fs::path sheetPath = fs::path(cacheDir) / "emoji_glyphs.png";
    const fs::path indexPath = fs::path(cacheDir) / "emoji_glyphs.json";
    // The sheet's layout is part of its key: a sheet of another layout is baked again.
    const std::string source = std::to_string(std::hash<std::string>{}(listText)) + "-strike" +
                               (shrink < 1 ? "-" + std::to_string(static_cast<int>(shrink * 1000)) : "");
    if (fs::exists(sheetPath)) {
        // Parsing without exceptions turns a missing or broken index into a discarded value, which
        // leads to a fresh bake.
        nlohmann::json old = nlohmann::json::parse(readFile(indexPath), nullptr, false);
        if (!old.is_discarded() && old.is_object() && old.value("source", std::string{}) == source) {
            result.skipped = true;
            result.glyphs = static_cast<int>(catalog.emojis().size());
            return result;
        }
    }

    eng::FontLibrary fonts;
    if (!fonts.hasEmojiFont()) {
        std::fprintf(stderr, "asset-baker: the colour emoji font is missing; no emoji pictures baked\n");
        return result;
    }
    // Each emoji is kept as the font draws it, at its strike size: the game scales it to
    // the glyph size itself (FontLibrary::emojiSquare), as the font would have, so the
    // sheet holds no enlarged pixels.
    const int count = static_cast<int>(catalog.emojis().size());
    std::vector<eng::Bitmap> strikes(static_cast<size_t>(count));
    // Starting at 1 keeps the sheet from having no area when the font draws nothing.
    int cellW = 1, cellH = 1;
    for (int i = 0; i < count; ++i) {
        const game::EmojiInfo& e = catalog.emojis()[static_cast<size_t>(i)];
        eng::Bitmap g = fonts.renderEmojiAtStrike(e.character);
        // Each side keeps at least 1 pixel after rounding: at a shrink of 0.5, a width of 109
        // becomes 55.
        if (shrink < 1 && !g.empty())
            g = g.scaled(std::max(1, static_cast<int>(std::lround(g.width * shrink))),
                         std::max(1, static_cast<int>(std::lround(g.height * shrink))));
        strikes[static_cast<size_t>(i)] = std::move(g);
        // Read from the stored bitmap, because g has just been moved from.
        cellW = std::max(cellW, strikes[static_cast<size_t>(i)].width);
        cellH = std::max(cellH, strikes[static_cast<size_t>(i)].height);
    }
    const int perRow = 10;
    const int rows = (count + perRow - 1) / perRow;
    eng::Bitmap sheet(perRow * cellW, std::max(rows, 1) * cellH);
    nlohmann::json index;
    index["source"] = source;
    index["size"] = catalog.glyphSize();
    index["glyphs"] = nlohmann::json::object();
    for (int i = 0; i < count; ++i) {
        const game::EmojiInfo& e = catalog.emojis()[static_cast<size_t>(i)];
        const eng::Bitmap& g = strikes[static_cast<size_t>(i)];
        if (g.empty()) {
            ++result.missing;
            std::fprintf(stderr, "asset-baker: the font cannot draw emoji %d (%s)\n", e.number, e.name.c_str());
            continue;
        }
        // The place follows the catalogue position, so an undrawn emoji leaves its cell blank.
        // Position 23 lands in column 3, row 2.
        int x = (i % perRow) * cellW, y = (i / perRow) * cellH;
        sheet.blit(g, x, y);
        index["glyphs"][std::to_string(e.number)] = {x, y, g.width, g.height};
        ++result.glyphs;
    }
    std::error_code ec;
    fs::create_directories(cacheDir, ec);
    // The index goes last because it holds the key: after a change of key, a bake stopped between
    // the two files leaves the old key behind, and the next run bakes again.
    if (!sheet.savePng(sheetPath.string(), &result.error)) return result;
    std::ofstream out(indexPath);
    out << index.dump(1);
    if (!out) result.error = "cannot write " + indexPath.string();
    return result;
}

}  // namespace app
