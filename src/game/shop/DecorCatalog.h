// The studio's decor: for walls, floors and tables the style names (style 0 is the basic
// studio), the upgrade row's saved key and the price of each level; for walls also the
// hub camera's background colour per style.
//
// Built in; assets/data/decor.json may replace it. An item that is missing or malformed
// in the file is logged and keeps its built-in entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

enum class DecorItem { Wall, Floor, Table };

struct DecorEntry {
    std::string rowKey;               // the upgrade row's saved level
    std::string title;                // "WALLS", ...
    std::vector<std::string> styles;  // names, index = style
    std::vector<int> prices;          // price of each level (index = current level)
    std::vector<eng::Color> cameraColours;  // walls only, by style
};

class DecorCatalog {
public:
    static const DecorCatalog& current();
    static bool loadFrom(const std::string& path);
    static void useBuiltIn();
    static DecorCatalog builtIn();
    static DecorCatalog parse(const std::string& json, std::string* error = nullptr);

    const DecorEntry& of(DecorItem item) const;
    static const char* selectedKey(DecorItem item);  // "selectedWall", ...

private:
    DecorEntry wall_, floor_, table_;
};

}  // namespace game
