// Finding a level to play when the one asked for cannot be played.
//
// A missing or broken level file must never leave the drawing scene without a level
// (the day could not be finished). The stand-in is the next playable level of the same
// kind (main, flag or small), wrapping round; when none of that kind plays, the first
// playable main level. Each file that fails and the level used instead are logged.
#pragma once

#include <optional>
#include <string>

#include "game/levels/LevelData.h"

namespace game {

class LevelFallback {
public:
    struct Loaded {
        LevelData level;
        std::string path;  // the file actually read
    };
    // The level a resource path ("Zavrel_Levels/3") names, or its stand-in; nullopt only
    // when no level file at all can be played.
    static std::optional<Loaded> load(const std::string& levelsDir, const std::string& resource);
};

}  // namespace game
