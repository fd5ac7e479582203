// The emoji of the mini-games and the Mix Emoji result table, read from the data files
// under assets/emoji (see docs/emoji-games.md).
//
// Every emoji has a number N from 1; its picture is the sprite "emoji/N". Row r, column l
// of the result table is the picture made by combining right emoji r with left emoji l
// (indexes from 0, so emoji number index + 1); its sprite is "emoji/mix_<row N>_<col N>"
// and the table says how it is composed (a style letter). An empty entry has no picture.
//
// Parsing never throws: a malformed file gives an empty part and a list of problems, which
// the caller logs; the games then run with what is there.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct EmojiInfo {
    int number = 0;
    std::string character;  // UTF-8 text the colour emoji font draws
    std::string name;       // what it is, for logs and the search bar
    std::string kind;       // face, animal, hat, symbol or object
    bool reward = false;    // reward-marked on the reels
};

// How a merged picture is composed from its two emoji.
struct MixRecipe {
    char style = 0;  // see the styles in mix_table.json
    int baseNumber = 0;
    int otherNumber = 0;
};

class EmojiCatalog {
public:
    static constexpr const char* kStyles = "fhektd";

    // Reads the emoji list; returns false (with problems) when it is unusable.
    bool parseEmojis(std::string_view json, std::vector<std::string>& problems);
    // Reads the result table; needs the emoji list first. Bad rows or letters are skipped.
    bool parseTable(std::string_view json, std::vector<std::string>& problems);

    const std::vector<EmojiInfo>& emojis() const { return emojis_; }
    int glyphSize() const { return glyphSize_; }
    const EmojiInfo* byNumber(int number) const;
    // rows()[r][l] is a sprite name or "" (no picture).
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    const MixRecipe* recipe(std::string_view sprite) const;

    static std::string glyphSprite(int number) { return "emoji/" + std::to_string(number); }
    static std::string mixSprite(int rowNumber, int colNumber) {
        return "emoji/mix_" + std::to_string(rowNumber) + "_" + std::to_string(colNumber);
    }
    // The number N of a glyph sprite "emoji/N", or 0 when the name is not one.
    static int numberOf(std::string_view sprite);

private:
    std::vector<EmojiInfo> emojis_;
    int glyphSize_ = 160;
    std::vector<std::vector<std::string>> rows_;
    std::map<std::string, MixRecipe, std::less<>> recipes_;
};

}  // namespace game
