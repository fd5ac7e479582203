// The level templates "Zavrel_Levels/N", "Zavrel_Flag_Levels/N" and "Zavrel_Small_Levels/N",
// built on demand from the level files under assets/levels/{main,flags,small}/N.svg.
//
// A template is a root whose first child carries the LevelsManager with its records filled
// from the level: the drawing (areas with their fills, paint canvases, outlines, coverage
// points; splines with their dotted guides, drawn and clean lines, paths and markers; the
// decor; the foam parts) under `levelObject`, in the level's own units.
#pragma once

#include <optional>
#include <string>

#include "game/levels/LevelData.h"

namespace eng {
class GameObject;
}

namespace content {

// Design pixels per level unit before the scene's 0.85 placement: the level's view fills
// about 1000 px of the 1080 px wide play area.
float levelFitScale(const game::LevelData& level);

// Adds the resolver that finds level templates under `levelsDir` (assets/levels).
void registerLevelTemplates(const std::string& levelsDir);

// Reads the level a resource path names; a missing or malformed file is logged with the
// file and the problem, and main level 0 is read instead. Empty when even that fails.
std::optional<game::LevelData> loadLevelForResource(const std::string& levelsDir, const std::string& resource);

// Fills `root` (the template's root) from the level.
// `pictureSprite` names the authored picture shown on the level complete screen (none
// when empty).
void buildLevelTemplate(eng::GameObject& root, const game::LevelData& level, const std::string& pictureSprite = {});

}  // namespace content
