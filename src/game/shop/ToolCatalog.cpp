/*
 * Holds the shop's tool lists, one per kind, in a single table that starts with one free tool for
 * each. A load parses JSON over a fresh starting table, and each kind is replaced as a whole or
 * not at all. Problems are gathered into one text, so a bad kind does not stop the others from
 * loading. Callers read the result through current() and of().
 */
#include "game/shop/ToolCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/shop/DataFile.h"
#include "game/shop/JsonWhole.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

ToolEntry tool(std::string key, std::string name, std::string sprite, float speed, float tip, UnlockMode mode,
              int videos = 0, int cash = 0) {
    return ToolEntry{std::move(key), std::move(name), std::move(sprite), speed, tip, mode, videos, cash};
}

// Loading overwrites this object in place, so pointers or references to single tools must not be
// kept across loadFrom() or useStartingTools().
ToolCatalog& inUse() {
    static ToolCatalog table = ToolCatalog::startingTools();
    return table;
}

bool readMode(const std::string& s, UnlockMode& out) {
    if (s == "free") out = UnlockMode::Free;
    else if (s == "locked") out = UnlockMode::Locked;
    else if (s == "videos") out = UnlockMode::Videos;
    else if (s == "cash") out = UnlockMode::Cash;
    else return false;
    return true;
}

// One kind's list; false when any entry is unusable (the whole kind then keeps its
// starting tool, so a typo never leaves a half table).
bool readKind(const nlohmann::json& list, std::vector<ToolEntry>& out, std::string& why) {
    // Refusing an empty list keeps at least one tool in every kind of the table in use.
    if (!list.is_array() || list.empty()) {
        why = "not a list of tools";
        return false;
    }
    // Collected separately and moved to `out` only at the end, so neither a return nor an
    // exception midway disturbs the starting tool.
    std::vector<ToolEntry> tools;
    for (const auto& e : list) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || e["key"].get<std::string>().empty()) {
            why = "a tool without a key";
            return false;
        }
        ToolEntry t;
        t.key = e["key"].get<std::string>();
        // value() uses its default only when the field is absent; a field of the wrong type
        // throws, and parse() catches that. An entry with just the key "a" becomes a tool named
        // "a" with speed 1, tip 0 and mode Cash at price 0.
        t.name = e.value("name", t.key);
        t.sprite = e.value("sprite", std::string());
        t.speed = e.value("speed", 1.0f);
        t.tipPoints = e.value("tip", 0.0f);
        if (!readMode(e.value("unlock", std::string("cash")), t.mode)) {
            why = "tool " + t.key + " has an unknown unlock mode";
            return false;
        }
        // Prices go through wholeField() rather than value(), so 250.0 is accepted as 250 while
        // 2.5 or a number too large for int rejects the kind.
        if (!wholeField(e, "videos", 0, t.videos) || !wholeField(e, "cash", 0, t.cash)) {
            why = "tool " + t.key + " has a price that is not a whole number";
            return false;
        }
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

ToolCatalog ToolCatalog::startingTools() {
    ToolCatalog c;
    c.guns_ = {tool("sketch_gun_1", "Classic Coil", "tools/sketch_gun_1", 1.0f, 0, UnlockMode::Free)};
    c.sprays_ = {tool("spray_1", "Blue Breeze", "tools/spray_1", 1.0f, 0, UnlockMode::Free)};
    c.spunches_ = {tool("spunch_1", "Lemon Scrub", "tools/sponge_1", 1.0f, 0, UnlockMode::Free)};
    return c;
}

ToolCatalog ToolCatalog::parse(const std::string& text, std::string* error) {
    ToolCatalog c = startingTools();
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return c;
    }
    std::string problems;
    // Each kind is expected in the file, so a missing one is reported although its starting tool
    // remains. With no "sprays" and an empty "guns" the text is "sprays: missing; guns: not a list
    // of tools".
    for (const char* name : {"guns", "sprays", "spunches"})
        if (!doc.contains(name)) problems += std::string(problems.empty() ? "" : "; ") + name + ": missing";
    const std::pair<const char*, std::vector<ToolEntry>*> kinds[] = {
        {"guns", &c.guns_}, {"sprays", &c.sprays_}, {"spunches", &c.spunches_}};
    for (auto& [name, list] : kinds) {
        if (!doc.contains(name)) continue;
        std::string why;
        bool read = false;
        // The try sits inside the loop so that a type error in one kind still lets the following
        // kinds be read.
        try {
            read = readKind(doc[name], *list, why);
        } catch (const nlohmann::json::exception&) {
            // A field of the wrong type ("sprite": 900): the kind keeps its starting tool.
            why = "a tool field has the wrong type";
        }
        if (!read) problems += std::string(problems.empty() ? "" : "; ") + name + ": " + why;
    }
    if (error) *error = problems;
    return c;
}

// Returns true only when all three kinds came from the file. After false, the kinds that did parse
// are still in use; only an unreadable file puts every kind back to its starting tool.
bool ToolCatalog::loadFrom(const std::string& path) {
    std::optional<std::string> text = readDataFile(path);
    if (!text) {
        eng::logf(eng::LogLevel::Warning, "shop: no tool table at ", path, "; only the starting tools are offered");
        inUse() = startingTools();
        return false;
    }
    std::string error;
    inUse() = parse(*text, &error);
    if (!error.empty()) {
        eng::logf(eng::LogLevel::Warning, "shop: tool table ", path, ": ", error,
                  "; those kinds offer only their starting tool");
        return false;
    }
    return true;
}

void ToolCatalog::useStartingTools() { inUse() = startingTools(); }

const ToolCatalog& ToolCatalog::current() { return inUse(); }

const std::vector<ToolEntry>& ToolCatalog::of(ToolKind kind) const {
    switch (kind) {
        case ToolKind::Gun: return guns_;
        case ToolKind::Spray: return sprays_;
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

// These singular names differ from the list names in the JSON table, which are "guns", "sprays"
// and "spunches".
const char* ToolCatalog::kindName(ToolKind kind) {
    switch (kind) {
        case ToolKind::Gun: return "gun";
        case ToolKind::Spray: return "spray";
        default: return "spunch";
    }
}

}  // namespace game
