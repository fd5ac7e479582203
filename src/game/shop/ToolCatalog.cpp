/*
 * Holds the shared table of guns, sprays and sponges, starting from a hard-coded list. A loaded
 * file is laid over a fresh built-in copy one kind at a time: a kind's list is taken whole or not
 * at all, and kinds the file does not name stay built in. The parser collects one message per
 * rejected kind, and the loader logs them and reports whether everything was accepted. Lookups
 * return references into the shared table, so a reload invalidates tools held from before it.
 */
#include "game/shop/ToolCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

// The defaults let free and locked tools leave out both prices. A cash tool has to pass 0 videos
// first, as in "M::Cash, 0, 250".
ToolSpec tool(std::string key, std::string name, std::string sprite, float speed, float tip, UnlockMode mode,
              int videos = 0, int cash = 0) {
    return ToolSpec{std::move(key), std::move(name), std::move(sprite), speed, tip, mode, videos, cash};
}

// Created on first use and then only assigned to, so the reference from current() stays valid
// while its contents change.
ToolCatalog& inUse() {
    static ToolCatalog table = ToolCatalog::builtIn();
    return table;
}

// Matching is exact, so "Cash" is refused; out is left alone when the word is unknown.
bool readMode(const std::string& s, UnlockMode& out) {
    if (s == "free") out = UnlockMode::Free;
    else if (s == "locked") out = UnlockMode::Locked;
    else if (s == "videos") out = UnlockMode::Videos;
    else if (s == "cash") out = UnlockMode::Cash;
    else return false;
    return true;
}

// One kind's list; false when any entry is unusable (the whole kind then keeps its
// built-in list, so a typo never leaves a half table).
bool readKind(const nlohmann::json& list, std::vector<ToolSpec>& out, std::string& why) {
    // An empty list is refused too, so a file cannot leave a kind without any tools.
    if (!list.is_array() || list.empty()) {
        why = "not a list of tools";
        return false;
    }
    // Collected apart from out and moved over at the end, so an error in the last entry discards
    // the earlier ones as well.
    std::vector<ToolSpec> tools;
    for (const auto& e : list) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || e["key"].get<std::string>().empty()) {
            why = "a tool without a key";
            return false;
        }
        ToolSpec t;
        t.key = e["key"].get<std::string>();
        // Only the key is required. An entry with just "key": "x" is named x, has no sprite, speed
        // 1 and tip 0, and unlocks by cash at a price of 0.
        t.name = e.value("name", t.key);
        t.sprite = e.value("sprite", std::string());
        t.speed = e.value("speed", 1.0f);
        t.tipPoints = e.value("tip", 0.0f);
        if (!readMode(e.value("unlock", std::string("cash")), t.mode)) {
            why = "tool " + t.key + " has an unknown unlock mode";
            return false;
        }
        t.videos = e.value("videos", 0);
        t.cash = e.value("cash", 0);
        // Both prices are checked whatever the mode, so a free tool with cash -1 also rejects its
        // kind.
        if (t.videos < 0 || t.cash < 0) {
            why = "tool " + t.key + " has a negative price";
            return false;
        }
        tools.push_back(std::move(t));
    }
    out = std::move(tools);
    return true;
}

}  // namespace

ToolCatalog ToolCatalog::builtIn() {
    ToolCatalog c;
    using M = UnlockMode;
    // The first tool of each kind is the starting tool; guns 2 and 3 come as day gifts
    // and guns 9 and 10 on day 5, so those two stay locked in the shop until then.
    c.guns_ = {
        tool("sketch_gun_1", "Classic Coil", "tools/sketch_gun_1", 1.0f, 0, M::Free),
        tool("sketch_gun_2", "Pink Rotary", "tools/sketch_gun_2", 1.1f, 5, M::Cash, 0, 250),
        tool("sketch_gun_3", "Gold Star", "tools/sketch_gun_3", 1.2f, 8, M::Cash, 0, 350),
        tool("sketch_gun_4", "Neon Bolt", "tools/sketch_gun_4", 1.3f, 10, M::Cash, 0, 400),
        tool("sketch_gun_5", "Midnight Pen", "tools/sketch_gun_5", 1.4f, 12, M::Videos, 2),
        tool("sketch_gun_6", "Brass Heritage", "tools/sketch_gun_6", 1.5f, 15, M::Cash, 0, 900),
        tool("sketch_gun_7", "Galaxy Rotary", "tools/sketch_gun_7", 1.6f, 18, M::Videos, 3),
        tool("sketch_gun_8", "Rainbow Pen", "tools/sketch_gun_8", 1.8f, 22, M::Cash, 0, 1600),
        tool("sketch_gun_9", "Skull King", "tools/sketch_gun_9", 2.0f, 25, M::Locked),
        tool("sketch_gun_10", "Ice Diamond", "tools/sketch_gun_10", 2.2f, 30, M::Locked),
    };
    c.sprays_ = {
        tool("spray_1", "Blue Breeze", "tools/spray_1", 1.0f, 0, M::Free),
        tool("spray_2", "Pink Mist", "tools/spray_2", 1.3f, 10, M::Cash, 0, 600),
        tool("spray_3", "Sunny Foam", "tools/spray_3", 1.6f, 20, M::Videos, 2),
    };
    // Keys and sprite paths spell this kind differently; they are separate values, so neither can
    // be derived from the other.
    c.spunches_ = {
        tool("spunch_1", "Lemon Scrub", "tools/sponge_1", 1.0f, 0, M::Free),
        tool("spunch_2", "Cloud Puff", "tools/sponge_2", 1.3f, 10, M::Videos, 2),
        tool("spunch_3", "Ocean Scrub", "tools/sponge_3", 1.6f, 20, M::Cash, 0, 900),
    };
    return c;
}

ToolCatalog ToolCatalog::parse(const std::string& text, std::string* error) {
    ToolCatalog c = builtIn();
    // With exceptions off, broken text yields a discarded value, and the caller gets the untouched
    // built-in table.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return c;
    }
    std::string problems;
    // Points at the lists inside c, so an accepted kind replaces its built-in list in place.
    const std::pair<const char*, std::vector<ToolSpec>*> kinds[] = {
        {"guns", &c.guns_}, {"sprays", &c.sprays_}, {"spunches", &c.spunches_}};
    for (auto& [name, list] : kinds) {
        if (!doc.contains(name)) continue;
        std::string why;
        // Messages are joined with "; ", for example "guns: a tool without a key; sprays: not a
        // list of tools".
        if (!readKind(doc[name], *list, why)) problems += std::string(problems.empty() ? "" : "; ") + name + ": " + why;
    }
    // Empty when every kind present was accepted, which is what loadFrom tests.
    if (error) *error = problems;
    return c;
}

bool ToolCatalog::loadFrom(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        eng::logf(eng::LogLevel::Warning, "shop: no tool table at ", path, "; using the built-in tools");
        // A missing file resets the table rather than keeping one loaded earlier.
        inUse() = builtIn();
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    std::string error;
    // The result goes into use before the error is looked at, so the good kinds of a partly bad
    // file still count.
    inUse() = parse(s.str(), &error);
    if (!error.empty()) {
        eng::logf(eng::LogLevel::Warning, "shop: tool table ", path, ": ", error, "; built-in tools kept there");
        return false;
    }
    return true;
}

void ToolCatalog::useBuiltIn() { inUse() = builtIn(); }

const ToolCatalog& ToolCatalog::current() { return inUse(); }

const std::vector<ToolSpec>& ToolCatalog::of(ToolKind kind) const {
    switch (kind) {
        case ToolKind::Gun: return guns_;
        case ToolKind::Spray: return sprays_;
        // Serves the remaining kind and also guarantees a valid reference; a newly added kind
        // would land here until it gets its own case.
        default: return spunches_;
    }
}

const char* ToolCatalog::indexKey(ToolKind kind) {
    switch (kind) {
        case ToolKind::Gun: return keys::tatto_sketch_tool_index;
        case ToolKind::Spray: return keys::tatto_spray_tool_index;
        default: return keys::tatto_spunch_tool_index;
    }
}

const char* ToolCatalog::kindName(ToolKind kind) {
    switch (kind) {
        case ToolKind::Gun: return "gun";
        case ToolKind::Spray: return "spray";
        default: return "spunch";
    }
}

}  // namespace game
