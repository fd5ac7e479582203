/*
 * Maps the choice in GameManager to a folder and number, and keeps the last placed level in one
 * file-local value that is lost when the process ends.
 */
#include "game/gameplay/PlayedLevel.h"

#include "game/core/GameManager.h"

namespace game {
namespace {
std::optional<PlayedLevel> placed;
}

PlayedLevel PlayedLevel::chosen(int mainIndex) {
    // The flag test comes first, so a flag wins if both switches are set; mainIndex counts only
    // when neither is.
    if (GameManager::isFlagsLevel) return {LevelFolder::Flags, GameManager::flagsLevel_index};
    if (GameManager::isSmallLevelStart) return {LevelFolder::Small, GameManager::smallLevel_levelIndex};
    return {LevelFolder::Main, mainIndex};
}

std::string PlayedLevel::templatePath() const {
    const char* prefix = folder == LevelFolder::Flags   ? "Zavrel_Flag_Levels/"
                         : folder == LevelFolder::Small ? "Zavrel_Small_Levels/"
                                                        : "Zavrel_Levels/";
    return prefix + std::to_string(index);
}

std::optional<PlayedLevel> PlayedLevel::lastPlaced() { return placed; }
void PlayedLevel::recordPlaced(PlayedLevel level) { placed = level; }
void PlayedLevel::forget() { placed.reset(); }

}  // namespace game
