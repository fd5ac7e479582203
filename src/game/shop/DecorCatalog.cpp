/*
 * Holds one decor table for the whole program and fills it from built-in values, optionally
 * overlaid with a JSON file. Loading runs from file text through parse(), which starts from the
 * built-in table and lets each item replace its own entry only if all of it is usable. Readers go
 * through current() and of(), and get the built-in table if nothing was loaded before.
 */
#include "game/shop/DecorCatalog.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/core/Log.h"
#include "game/shop/DataFile.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

// Created on first use, so current() works before any load. Loading assigns into this same object:
// a reference from current() stays valid but shows the new contents, while references to elements
// inside its lists must not be kept across a load.
DecorCatalog& inUse() {
    static DecorCatalog table = DecorCatalog::builtIn();
    return table;
}

eng::Color rgb(int r, int g, int b) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// "#rrggbb" -> colour.
bool readHex(const std::string& s, eng::Color& out) {
    if (s.size() != 7 || s[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = s[i];
        // Each digit pushes the earlier ones up four bits, so six digits end as 0xRRGGBB.
        // "#c4705c" gives 0xc4705c, which splits below into 196, 112 and 92.
        v <<= 4;
        if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
        else return false;
    }
    out = rgb(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255));
    return true;
}

bool readEntry(const nlohmann::json& j, DecorEntry& out, bool wantsColours, std::string& why) {
    if (!j.is_object()) {
        why = "not an object";
        return false;
    }
    // Work on a copy, so that a failure halfway leaves the caller's entry untouched. Fields absent
    // from the JSON keep the values copied here.
    DecorEntry s = out;
    if (j.contains("rowKey")) {
        if (!j["rowKey"].is_string() || j["rowKey"].get<std::string>().empty()) {
            why = "rowKey is not a name";
            return false;
        }
        s.rowKey = j["rowKey"].get<std::string>();
    }
    // Unlike the other fields, a title of the wrong type is passed over without rejecting the
    // entry.
    if (j.contains("title") && j["title"].is_string()) s.title = j["title"].get<std::string>();
    if (j.contains("styles")) {
        if (!j["styles"].is_array() || j["styles"].size() < 2) {
            why = "styles needs at least two names";
            return false;
        }
        // A list in the file replaces the built-in one whole; the two are not merged by position.
        s.styles.clear();
        for (const auto& n : j["styles"]) {
            if (!n.is_string()) {
                why = "a style name is not text";
                return false;
            }
            s.styles.push_back(n.get<std::string>());
        }
    }
    if (j.contains("prices")) {
        if (!j["prices"].is_array()) {
            why = "prices is not a list";
            return false;
        }
        s.prices.clear();
        for (const auto& p : j["prices"]) {
            if (!p.is_number_integer() || p.get<int>() < 0) {
                why = "a price is not a whole number of cash";
                return false;
            }
            s.prices.push_back(p.get<int>());
        }
    }
    // Only walls ask for colours; for floors and tables the field is ignored, even when malformed.
    if (wantsColours && j.contains("cameraColours")) {
        if (!j["cameraColours"].is_array()) {
            why = "cameraColours is not a list";
            return false;
        }
        s.cameraColours.clear();
        for (const auto& c : j["cameraColours"]) {
            eng::Color col;
            if (!c.is_string() || !readHex(c.get<std::string>(), col)) {
                why = "a camera colour is not #rrggbb";
                return false;
            }
            s.cameraColours.push_back(col);
        }
    }
    out = std::move(s);
    return true;
}

}  // namespace

DecorCatalog DecorCatalog::builtIn() {
    DecorCatalog c;
    // Prices are indexed by the current level, so four styles need three prices: 150 is the price
    // at level 0, 900 at level 2, and the last style has no further step.
    c.wall_ = {"wallDecorLevel", "WALLS", {"Pastel Stripes", "Red Brick", "Neon Night", "Wood Panels"},
               {150, 400, 900}, {rgb(255, 222, 232), rgb(196, 112, 92), rgb(40, 30, 72), rgb(150, 100, 64)}};
    c.floor_ = {"floorDecorLevel", "FLOORS", {"Checker Tiles", "Oak Boards", "Concrete", "Cosy Carpet"},
                {100, 350, 800}, {}};
    c.table_ = {"tableDecorLevel", "TABLES", {"Classic Bench", "Pink Lounger", "Steel Pro", "Royal Throne"},
                {200, 500, 1000}, {}};
    return c;
}

DecorCatalog DecorCatalog::parse(const std::string& text, std::string* error) {
    DecorCatalog c = builtIn();
    // The false argument turns exceptions off; broken text comes back as a discarded value, tested
    // next.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return c;
    }
    std::string problems;
    const std::tuple<const char*, DecorEntry*, bool> items[] = {
        {"walls", &c.wall_, true}, {"floors", &c.floor_, false}, {"tables", &c.table_, false}};
    for (auto& [name, entry, colours] : items) {
        // An absent item counts as no problem: it keeps its built-in entry and adds nothing to the
        // error text.
        if (!doc.contains(name)) continue;
        std::string why;
        if (!readEntry(doc[name], *entry, colours, why))
            problems += std::string(problems.empty() ? "" : "; ") + name + ": " + why;
    }
    // Written on success too, so an empty string tells the caller that nothing was rejected.
    if (error) *error = problems;
    return c;
}

// False does not mean the file was ignored: if only "floors" is malformed, the walls and tables
// from the file are in use. An unreadable file, however, resets all three items, dropping any
// table loaded earlier.
bool DecorCatalog::loadFrom(const std::string& path) {
    std::optional<std::string> text = readDataFile(path);
    if (!text) {
        eng::logf(eng::LogLevel::Warning, "decor: no decor table at ", path, "; using the built-in styles");
        inUse() = builtIn();
        return false;
    }
    std::string error;
    inUse() = parse(*text, &error);
    if (!error.empty()) {
        eng::logf(eng::LogLevel::Warning, "decor: decor table ", path, ": ", error, "; built-in entries kept there");
        return false;
    }
    return true;
}

void DecorCatalog::useBuiltIn() { inUse() = builtIn(); }
const DecorCatalog& DecorCatalog::current() { return inUse(); }

const DecorEntry& DecorCatalog::of(DecorItem item) const {
    switch (item) {
        case DecorItem::Wall: return wall_;
        case DecorItem::Floor: return floor_;
        default: return table_;
    }
}

const char* DecorCatalog::selectedKey(DecorItem item) {
    switch (item) {
        case DecorItem::Wall: return keys::selectedWall;
        case DecorItem::Floor: return keys::selectedFloor;
        default: return keys::selectedTable;
    }
}

}  // namespace game
