/*
 * Turns the two JSON texts into lookup tables for emoji, result pictures and their recipes.
 * parseEmojis comes first, because parseTable takes the table's size from the number of emoji
 * accepted. Problems are appended to the caller's list while usable entries are kept, so a true
 * result can still come with problems.
 */
#include "game/emoji/EmojiCatalog.h"

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

namespace game {

bool EmojiCatalog::parseEmojis(std::string_view text, std::vector<std::string>& problems) {
    emojis_.clear();
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("emojis") || !j["emojis"].is_array()) {
        problems.push_back("the emoji list is not a JSON object with an \"emojis\" array");
        return false;
    }
    if (j.contains("glyphSize") && j["glyphSize"].is_number_integer()) {
        int s = j["glyphSize"].get<int>();
        // A size outside 16 to 512 leaves the current value in place, 160 unless an earlier parse
        // changed it.
        if (s >= 16 && s <= 512) glyphSize_ = s;
        else problems.push_back("glyphSize " + std::to_string(s) + " is out of range; using " + std::to_string(glyphSize_));
    }
    for (const auto& e : j["emojis"]) {
        EmojiInfo info;
        if (!e.is_object() || !e.contains("number") || !e["number"].is_number_integer() || !e.contains("char") ||
            !e["char"].is_string()) {
            problems.push_back("emoji entry " + std::to_string(emojis_.size() + 1) + " needs a number and a char");
            continue;
        }
        info.number = e["number"].get<int>();
        // byNumber relies on number N sitting at index N - 1, so gaps are refused. With 1, 2, 4, 5
        // the wanted number stays 3, both later entries are dropped and the list ends with two
        // emoji.
        if (info.number != static_cast<int>(emojis_.size()) + 1) {
            problems.push_back("emoji numbers must run 1, 2, 3...; entry " + std::to_string(emojis_.size() + 1) +
                               " says " + std::to_string(info.number));
            continue;
        }
        info.character = e["char"].get<std::string>();
        info.name = e.value("name", std::string{});
        info.kind = e.value("kind", std::string{"object"});
        info.reward = e.value("reward", false);
        emojis_.push_back(std::move(info));
    }
    return !emojis_.empty();
}

bool EmojiCatalog::parseTable(std::string_view text, std::vector<std::string>& problems) {
    rows_.clear();
    recipes_.clear();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("rows") || !j["rows"].is_array()) {
        problems.push_back("the result table is not a JSON object with a \"rows\" array");
        return false;
    }
    const int n = static_cast<int>(emojis_.size());
    int r = 0;
    for (const auto& row : j["rows"]) {
        // Starts as n empty names, so a row that is not text still takes its place and the rows
        // after it keep their index.
        std::vector<std::string> out(static_cast<size_t>(n));
        if (!row.is_string()) {
            problems.push_back("row " + std::to_string(r) + " is not a text of style letters");
        } else {
            std::string s = row.get<std::string>();
            if (static_cast<int>(s.size()) != n)
                problems.push_back("row " + std::to_string(r) + " has " + std::to_string(s.size()) + " entries, not " +
                                   std::to_string(n));
            // A short row leaves its remaining columns empty; letters past column n are ignored.
            for (int l = 0; l < n && l < static_cast<int>(s.size()); ++l) {
                char c = s[static_cast<size_t>(l)];
                if (c == '.') continue;
                if (!std::strchr(kStyles, c)) {
                    problems.push_back("row " + std::to_string(r) + " column " + std::to_string(l) +
                                       ": unknown style '" + std::string(1, c) + "'");
                    continue;
                }
                // Indexes count from 0 but sprite numbers from 1: row 0, column 2 gives
                // "emoji/mix_1_3" with base 1 and other 3. The name is moved into the row last,
                // after it has served as the recipe key.
                std::string name = mixSprite(r + 1, l + 1);
                recipes_[name] = MixRecipe{c, r + 1, l + 1};
                out[static_cast<size_t>(l)] = std::move(name);
            }
        }
        if (r < n) rows_.push_back(std::move(out));
        ++r;
    }
    // Extra rows were not added to rows_, and missing ones are filled with empty names below, so
    // rows_ ends n by n: with three emoji and two rows in the file, a blank third is added.
    if (r > n) problems.push_back("the table has " + std::to_string(r) + " rows for " + std::to_string(n) + " emoji");
    while (static_cast<int>(rows_.size()) < n) rows_.emplace_back(static_cast<size_t>(n));
    return true;
}

const EmojiInfo* EmojiCatalog::byNumber(int number) const {
    if (number < 1 || number > static_cast<int>(emojis_.size())) return nullptr;
    // Points into the vector, so the result must not be kept across another parseEmojis.
    return &emojis_[static_cast<size_t>(number - 1)];
}

const MixRecipe* EmojiCatalog::recipe(std::string_view sprite) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = recipes_.find(sprite);
    return it == recipes_.end() ? nullptr : &it->second;
}

int EmojiCatalog::numberOf(std::string_view sprite) {
    constexpr std::string_view prefix = "emoji/";
    if (sprite.substr(0, prefix.size()) != prefix) return 0;
    std::string_view digits = sprite.substr(prefix.size());
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole rest must be consumed: "emoji/12" gives 12, while "emoji/12a", "emoji/mix_1_3", a
    // bare "emoji/" and a number too large for int give 0. The list is not consulted, so the
    // number may have no emoji; byNumber then returns null.
    return ec == std::errc{} && end == digits.data() + digits.size() ? n : 0;
}

}  // namespace game
