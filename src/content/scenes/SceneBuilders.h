// The scene builders, one per scene name.
#pragma once

namespace eng {
class Scene;
}

namespace content {

void buildSplashScene(eng::Scene& scene);
void buildLoadingScene(eng::Scene& scene);
// The intro cut scene (to the level selection), the logo splash (to the emoji puzzles) and
// the bare splash (into drawing).
void buildCutScene(eng::Scene& scene);
void buildLogoSplashScene(eng::Scene& scene);
void buildDrawSplashScene(eng::Scene& scene);
// Screens whose games come later: a labelled screen with a way back to the studio.
void buildComingSoonScene(eng::Scene& scene, const char* title, const char* subtitle);
void buildHubScene(eng::Scene& scene);

}  // namespace content
