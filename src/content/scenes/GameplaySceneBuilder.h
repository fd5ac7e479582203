// The drawing scene "GameplayScene" and the level templates it places.
#pragma once

#include <string>

namespace eng {
class Scene;
}

namespace content {

// Builds the scene: backdrops, level canvas, pens and tools, game UI, controls, sounds,
// the wiring of GameplayScript, then the parts of GameplaySceneParts.h.
void buildGameplayScene(eng::Scene& scene);
// Registers "GameplayScene" and the level template resolver for `levelsDir`.
void registerGameplayScene(const std::string& levelsDir);

}  // namespace content
