/*
 * Builds level paths from a folder and an index, and turns resource strings into that pair.
 * levelPath is the one place a path is put together, so counting and resource lookup agree on the
 * layout. Nothing is cached: scan and count probe the disk on each call, while the other functions
 * work on text alone.
 */
#include "game/levels/LevelCatalog.h"

#include <filesystem>

namespace game {

namespace fs = std::filesystem;

const char* LevelCatalog::folderName(LevelFolder folder) {
    switch (folder) {
        case LevelFolder::Main: return "main";
        case LevelFolder::Flags: return "flags";
        case LevelFolder::Small: return "small";
    }
    return "main";
}

std::string LevelCatalog::levelPath(const std::string& levelsDir, LevelFolder folder, int index) {
    return (fs::path(levelsDir) / folderName(folder) / (std::to_string(index) + ".svg")).string();
}

int LevelCatalog::count(const std::string& levelsDir, LevelFolder folder) {
    int n = 0;
    // With an error code the check does not throw; a failed lookup reads as no file and ends the
    // count. Files 0, 1 and 3 count as 2.
    std::error_code ec;
    while (n < kMaxLevelsPerFolder && fs::is_regular_file(levelPath(levelsDir, folder, n), ec)) ++n;
    return n;
}

LevelCounts LevelCatalog::scan(const std::string& levelsDir) {
    return {count(levelsDir, LevelFolder::Main), count(levelsDir, LevelFolder::Flags),
            count(levelsDir, LevelFolder::Small)};
}

bool LevelCatalog::parseResource(std::string_view resource, LevelFolder& folder, int& index) {
    struct Prefix {
        std::string_view text;
        LevelFolder folder;
    };
    constexpr Prefix prefixes[] = {{"Zavrel_Levels/", LevelFolder::Main},
                                   {"Zavrel_Flag_Levels/", LevelFolder::Flags},
                                   {"Zavrel_Small_Levels/", LevelFolder::Small}};
    for (const Prefix& p : prefixes) {
        if (resource.substr(0, p.text.size()) != p.text) continue;
        std::string_view digits = resource.substr(p.text.size());
        // Decimal without leading zeros, as the game writes level numbers.
        if (digits.empty() || digits.size() > 6 || (digits.size() > 1 && digits[0] == '0')) return false;
        // At most six digits get here, so n stays within 999999 and cannot overflow an int.
        int n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        // Written only on success; LevelFallback::load relies on its defaults surviving a failed
        // parse.
        folder = p.folder;
        index = n;
        return true;
    }
    return false;
}

std::string LevelCatalog::pathForResource(const std::string& levelsDir, std::string_view resource) {
    LevelFolder folder;
    int index;
    // folder and index are unset until parseResource succeeds, so it must be tested before
    // levelPath reads them.
    return parseResource(resource, folder, index) ? levelPath(levelsDir, folder, index) : std::string();
}

}  // namespace game
