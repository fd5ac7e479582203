#include "emoji_glyphs.h"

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

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A square picture with the glyph centred and fitted inside.
eng::Bitmap squareGlyph(eng::FontLibrary& fonts, const std::string& text, int size) {
    eng::Bitmap out(size, size);
    eng::Bitmap g = fonts.renderEmoji(text, size);
    if (g.empty()) return {};
    if (g.width > size || g.height > size) {
        float k = static_cast<float>(size) / static_cast<float>(std::max(g.width, g.height));
        g = g.scaled(std::max(1, static_cast<int>(g.width * k)), std::max(1, static_cast<int>(g.height * k)));
    }
    out.blend(g, (size - g.width) / 2, (size - g.height) / 2);
    return out;
}

}  // namespace

EmojiBakeResult bakeEmojiGlyphs(const std::string& assetDir, const std::string& cacheDir) {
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
    const std::string source = std::to_string(std::hash<std::string>{}(listText));
    if (fs::exists(sheetPath)) {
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
    const int size = catalog.glyphSize();
    const int perRow = 10;
    const int count = static_cast<int>(catalog.emojis().size());
    const int rows = (count + perRow - 1) / perRow;
    eng::Bitmap sheet(perRow * size, rows * size);
    nlohmann::json index;
    index["source"] = source;
    index["size"] = size;
    index["glyphs"] = nlohmann::json::object();
    for (int i = 0; i < count; ++i) {
        const game::EmojiInfo& e = catalog.emojis()[static_cast<size_t>(i)];
        eng::Bitmap g = squareGlyph(fonts, e.character, size);
        if (g.empty()) {
            ++result.missing;
            std::fprintf(stderr, "asset-baker: the font cannot draw emoji %d (%s)\n", e.number, e.name.c_str());
            continue;
        }
        int x = (i % perRow) * size, y = (i / perRow) * size;
        sheet.blit(g, x, y);
        index["glyphs"][std::to_string(e.number)] = {x, y};
        ++result.glyphs;
    }
    std::error_code ec;
    fs::create_directories(cacheDir, ec);
    if (!sheet.savePng(sheetPath.string(), &result.error)) return result;
    std::ofstream out(indexPath);
    out << index.dump(1);
    if (!out) result.error = "cannot write " + indexPath.string();
    return result;
}

}  // namespace app
