// The builders of the three emoji scenes.
#pragma once

namespace eng {
class Scene;
}

namespace content::emoji {

void buildMixEmojiScene(eng::Scene& scene);
void buildFindEmojiScene(eng::Scene& scene);
void buildPuzzleEmojiScene(eng::Scene& scene);

}  // namespace content::emoji
