// Which tattoo the drawing scene plays: a main level, a flag or a small tattoo, and its
// number in its folder. Worked out in one place from the level choice the studio leaves in
// GameManager; the drawing scene records what it placed, so the level complete screen and
// the studio (when it draws the served tattoo from its level file) name the same level.
#pragma once

#include <optional>
#include <string>

#include "game/levels/LevelCatalog.h"

namespace game {

struct PlayedLevel {
    LevelFolder folder = LevelFolder::Main;
    int index = 0;

    // The choice in GameManager: a flag when isFlagsLevel, else a small tattoo when
    // isSmallLevelStart, else main level `mainIndex` (the drawing scene's current level).
    static PlayedLevel chosen(int mainIndex);
    // The level template's resource path ("Zavrel_Levels/3", "Zavrel_Flag_Levels/1", ...).
    std::string templatePath() const;

    // The level the drawing scene placed last in this run, if any.
    static std::optional<PlayedLevel> lastPlaced();
    static void recordPlaced(PlayedLevel level);
    static void forget();

    bool operator==(const PlayedLevel&) const = default;
};

}  // namespace game
