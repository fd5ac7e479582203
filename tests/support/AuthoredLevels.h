// Every authored level (main, flags, small), for tests that play them all, and the choice
// of one of them as the hub would make it before the drawing scene loads.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/levels/LevelCatalog.h"

namespace testsupport {

struct LevelCase {
    game::LevelFolder folder;
    int index;
};

inline void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << game::LevelCatalog::folderName(c.folder) << "/" << c.index;
}

inline std::string nameOf(const LevelCase& c) {
    return std::string(game::LevelCatalog::folderName(c.folder)) + "/" + std::to_string(c.index);
}

inline std::vector<LevelCase> authoredLevels() {
    std::vector<LevelCase> out;
    auto counts = game::LevelCatalog::scan(std::string(TS_ASSET_DIR) + "/levels");
    for (auto f : {game::LevelFolder::Main, game::LevelFolder::Flags, game::LevelFolder::Small})
        for (int i = 0; i < counts.of(f); ++i) out.push_back({f, i});
    return out;
}

// The level the next drawing scene plays: a main level by its number, or a flag or small
// tattoo by its index (the main level then stays at the first).
inline void chooseLevel(const LevelCase& c) {
    using GM = game::GameManager;
    GM::currentLevel = c.folder == game::LevelFolder::Main ? c.index : 0;
    GM::isFlagsLevel = c.folder == game::LevelFolder::Flags;
    GM::flagsLevel_index = GM::isFlagsLevel ? c.index : -1;
    GM::isSmallLevelStart = c.folder == game::LevelFolder::Small;
    GM::smallLevel_levelIndex = GM::isSmallLevelStart ? c.index : -1;
}

}  // namespace testsupport
