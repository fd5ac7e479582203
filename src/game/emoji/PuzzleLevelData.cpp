/*
 * Turns the JSON text of one puzzle level into a PuzzleLevelData, checking shape, number ranges
 * and list sizes on the way. The "kind" value selects one of two branches, and each fills only its
 * own fields. The first problem ends the parse with a reason in error, so out is meaningful only
 * when the result is true.
 */
#include "game/emoji/PuzzleLevelData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Refuses strings and fractions, even 3.0, before reading the value. The bounds are inclusive:
// with count 50, both 1 and 50 pass and 0 fails. out is written before the range test, so it can
// hold a refused number.
bool number(const nlohmann::json& v, int count, int& out) {
    if (!v.is_number_integer()) return false;
    out = v.get<int>();
    return out >= 1 && out <= count;
}

}  // namespace

bool PuzzleLevelData::parse(std::string_view text, int emojiCount, PuzzleLevelData& out, std::string& error) {
    // Resetting first keeps pairs or options of an earlier level from mixing with this one when
    // the caller reuses the object.
    out = PuzzleLevelData{};
    // The false argument turns exceptions off: malformed text gives a discarded value, which is
    // tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    std::string kind = j.value("kind", std::string{});
    if (kind == "emoji") {
        out.kind = Kind::Emoji;
        // contains() has to come first, because operator[] on a non-const object would insert a
        // null entry for a missing key.
        if (!j.contains("pairs") || !j["pairs"].is_array()) {
            error = "an emoji level needs \"pairs\"";
            return false;
        }
        for (const auto& p : j["pairs"]) {
            int l = 0, r = 0;
            if (!p.is_array() || p.size() != 2 || !number(p[0], emojiCount, l) || !number(p[1], emojiCount, r)) {
                error = "a pair must be two emoji numbers from 1 to " + std::to_string(emojiCount);
                return false;
            }
            out.pairs.emplace_back(l, r);
        }
        // Counted after the loop, so a bad pair is reported before a wrong number of pairs.
        if (out.pairs.size() < 3 || out.pairs.size() > 5) {
            error = "an emoji level has 3 to 5 pairs";
            return false;
        }
        return true;
    }
    if (kind == "twopic") {
        out.kind = Kind::TwoPic;
        // A missing "result" becomes a null value, which fails the array test and gets the same
        // message as a malformed one.
        const auto& res = j.value("result", nlohmann::json{});
        if (!res.is_array() || res.size() != 2 || !number(res[0], emojiCount, out.resultRow) ||
            !number(res[1], emojiCount, out.resultCol)) {
            error = "a two-picture level needs \"result\": [row, column] emoji numbers";
            return false;
        }
        // Both lists go through the same checks and keep their file order; the key picks the
        // message and the target vector.
        for (const char* key : {"options", "correct"}) {
            if (!j.contains(key) || !j[key].is_array()) {
                error = std::string("a two-picture level needs \"") + key + "\"";
                return false;
            }
            for (const auto& v : j[key]) {
                int n = 0;
                if (!number(v, emojiCount, n)) {
                    error = std::string("\"") + key + "\" holds emoji numbers from 1 to " + std::to_string(emojiCount);
                    return false;
                }
                (std::string(key) == "options" ? out.options : out.correct).push_back(n);
            }
        }
        if (out.options.size() < 3 || out.options.size() > 5 || out.correct.size() != 2) {
            error = "a two-picture level has 3 to 5 options and 2 correct ones";
            return false;
        }
        // With options 13, 41, 2, 47 the correct pair 13, 41 is accepted, while 13, 5 is refused
        // because 5 could never be picked.
        for (int c : out.correct)
            if (std::find(out.options.begin(), out.options.end(), c) == out.options.end()) {
                error = "every correct picture must be one of the options";
                return false;
            }
        return true;
    }
    error = "\"kind\" must be \"emoji\" or \"twopic\"";
    return false;
}

}  // namespace game
