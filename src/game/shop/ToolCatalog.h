// The tools the player can own: tattoo guns (sketching and colouring), soap sprays and
// foam sponges, each with its display name, speed, tip bonus, picture and the way a tool
// that is not owned yet is offered (free, locked, cash price or a number of rewarded
// videos).
//
// The table lives in assets/data/shop_tools.json. A table that cannot be read, or a kind
// that is missing or malformed in it, is logged and that kind falls back to its starting
// tool alone (free), so every stage can still be played.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class ToolKind { Gun, Spray, Spunch };
enum class UnlockMode { Free, Locked, Videos, Cash };

struct ToolEntry {
    std::string key;     // ownership key and button name: "sketch_gun_1", "spray_2", ...
    std::string name;    // shown in the detail panel
    std::string sprite;  // tools/...
    float speed = 1;
    float tipPoints = 0;  // tip bonus in percent
    UnlockMode mode = UnlockMode::Cash;
    int videos = 0;  // rewarded videos needed (Videos)
    int cash = 0;    // price (Cash)
};

class ToolCatalog {
public:
    // The table in use.
    static const ToolCatalog& current();
    // Replaces the table in use by the one read from `path`; false (and a log line) when
    // the file is missing or malformed, in which case the starting tools stand in.
    static bool loadFrom(const std::string& path);
    static void useStartingTools();

    // One free tool per kind: the tools a first launch grants.
    static ToolCatalog startingTools();
    // Reads a table from JSON text; kinds missing or malformed keep the starting tool.
    static ToolCatalog parse(const std::string& json, std::string* error = nullptr);

    const std::vector<ToolEntry>& of(ToolKind kind) const;
    const std::vector<ToolEntry>& guns() const { return guns_; }
    const std::vector<ToolEntry>& sprays() const { return sprays_; }
    const std::vector<ToolEntry>& spunches() const { return spunches_; }

    // The key of the selected-tool index of a kind (a gun writes the colouring index too).
    static const char* indexKey(ToolKind kind);
    static const char* kindName(ToolKind kind);  // "gun", "spray", "spunch"

private:
    std::vector<ToolEntry> guns_, sprays_, spunches_;
};

}  // namespace game
