// Every authored level (main, flags, small), for tests that play them all.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/levels/LevelCatalog.h"

namespace testsupport {

struct LevelCase {
    game::LevelFolder folder;
    int index;
};

inline void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << game::LevelCatalog::folderName(c.folder) << "/" << c.index;
}

inline std::vector<LevelCase> authoredLevels() {
    std::vector<LevelCase> out;
    auto counts = game::LevelCatalog::scan(std::string(TS_ASSET_DIR) + "/levels");
    for (auto f : {game::LevelFolder::Main, game::LevelFolder::Flags, game::LevelFolder::Small})
        for (int i = 0; i < counts.of(f); ++i) out.push_back({f, i});
    return out;
}

}  // namespace testsupport
