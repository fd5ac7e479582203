/*
 * Holds the table of tool gifts and writes the due ones into the saved preferences. The table
 * starts as the built-in one and loadFrom() replaces it whole, after parse() has accepted every
 * entry. grant() walks the table in use and stores owned tools, selected indexes and the once mark
 * of each matching gift.
 */
#include "game/studio/DayGifts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/shop/DataFile.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

// Built on first use, so grant() works even if no file was ever loaded. Replacing the table
// invalidates references to its gifts obtained through current().
std::vector<DayGift>& inUse() {
    static std::vector<DayGift> table = DayGifts::builtIn();
    return table;
}

// The selected-tool keys a gift may set, by the names the file uses.
const char* selectKey(const std::string& name) {
    if (name == "sketch") return keys::tatto_sketch_tool_index;
    if (name == "coloring") return keys::tatto_coloring_tool_index;
    if (name == "spray") return keys::tatto_spray_tool_index;
    if (name == "spunch") return keys::tatto_spunch_tool_index;
    // Null marks an unknown name, which readGift() turns into an error rather than skipping the
    // entry.
    return nullptr;
}

// Fills `g` as it goes, so after a false return it may be half filled and must be dropped, as
// parse() does. Each false return sets `why`.
bool readGift(const nlohmann::json& j, DayGift& g, std::string& why) {
    if (!j.is_object()) {
        why = "a gift is not an object";
        return false;
    }
    if (j.contains("day") && (!j["day"].is_number_integer() || j["day"].get<int>() < 0)) {
        why = "a gift's day is not a day number";
        return false;
    }
    // A gift without a day gets 0 and so belongs to the first hub start.
    g.day = j.value("day", 0);
    if (j.contains("onceKey") && !j["onceKey"].is_string()) {
        why = "a gift's onceKey is not a key";
        return false;
    }
    g.onceKey = j.value("onceKey", std::string());
    if (j.contains("own")) {
        if (!j["own"].is_array()) {
            why = "own is not a list of tool keys";
            return false;
        }
        for (const auto& k : j["own"]) {
            if (!k.is_string() || k.get<std::string>().empty()) {
                why = "own lists something that is not a tool key";
                return false;
            }
            g.own.push_back(k.get<std::string>());
        }
    }
    if (j.contains("select")) {
        if (!j["select"].is_object()) {
            why = "select is not an object";
            return false;
        }
        for (const auto& [name, v] : j["select"].items()) {
            const char* key = selectKey(name);
            // Zero is a valid index, the first tool of its kind. There is no upper limit check
            // here against the number of tools.
            if (!key || !v.is_number_integer() || v.get<int>() < 0) {
                why = "select has \"" + name + "\", which is not a tool kind with an index";
                return false;
            }
            g.select.emplace_back(key, v.get<int>());
        }
    }
    // An entry with only a day or a onceKey is refused, since granting it would store no tool.
    if (g.own.empty() && g.select.empty()) {
        why = "a gift of day " + std::to_string(g.day) + " gives nothing";
        return false;
    }
    return true;
}

}  // namespace

std::vector<DayGift> DayGifts::builtIn() {
    DayGift start;
    start.onceKey = keys::assignTattooToolsFirstTime;
    start.own = {"sketch_gun_1", "spray_1", "spunch_1"};
    start.select = {{keys::tatto_sketch_tool_index, 0},
                    {keys::tatto_coloring_tool_index, 0},
                    {keys::tatto_spray_tool_index, 0},
                    {keys::tatto_spunch_tool_index, 0}};
    return {start};
}

bool DayGifts::parse(const std::string& text, std::vector<DayGift>& out, std::string& error) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // tested on the next line.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("gifts") || !doc["gifts"].is_array()) {
        error = "not an object with a list of gifts";
        return false;
    }
    // Gifts are collected apart from `out`, so one bad entry rejects the whole table and leaves
    // the caller's vector unchanged.
    std::vector<DayGift> gifts;
    for (const auto& j : doc["gifts"]) {
        DayGift g;
        if (!readGift(j, g, error)) return false;
        gifts.push_back(std::move(g));
    }
    out = std::move(gifts);
    return true;
}

bool DayGifts::loadFrom(const std::string& path) {
    std::optional<std::string> text = readDataFile(path);
    // This text is logged when the file gives no content, because parse() is then not run;
    // otherwise parse() overwrites it on failure.
    std::string error = "cannot be read";
    std::vector<DayGift> gifts;
    if (!text || !parse(*text, gifts, error)) {
        eng::logf(eng::LogLevel::Warning, "studio: day gift table ", path, ": ", error,
                  "; only the starting tools are given");
        useBuiltIn();
        return false;
    }
    inUse() = std::move(gifts);
    return true;
}

void DayGifts::useBuiltIn() { inUse() = builtIn(); }

const std::vector<DayGift>& DayGifts::current() { return inUse(); }

void DayGifts::grant(int day) {
    for (const DayGift& g : current()) {
        // Days must match exactly: grant(3) does not catch up on a missed gift of day 2.
        if (g.day != day) continue;
        // Any nonzero value counts as given. An empty onceKey skips this test, so the gift is
        // stored again on every call for its day.
        if (!g.onceKey.empty() && eng::Prefs::getInt(g.onceKey) != 0) continue;
        // The tools, the choices and the mark that they were given are saved together.
        eng::PrefsTransaction gift;
        for (const auto& k : g.own) eng::Prefs::setInt(k, 1);
        // Overwrites the player's current choice. If two due gifts select the same kind, the later
        // one in the table wins.
        for (const auto& [key, index] : g.select) eng::Prefs::setInt(key, index);
        if (!g.onceKey.empty()) eng::Prefs::setInt(g.onceKey, 1);
    }
}

}  // namespace game
