// The persistent emoji overlay and the pieces every emoji scene shares.
#pragma once

#include <functional>
#include <string>

namespace eng {
class GameObject;
class Scene;
class RewardFly;
}  // namespace eng

namespace content::emoji {

// Builds the overlay once per run (a later call finds it and does nothing).
void ensureEmojiOverlay(eng::Scene& scene);
// The overlay's coin flight, whose target is its coin counter (null without the overlay).
eng::RewardFly* overlayCoinFly();
// The studio's managers, the overlay, the emoji pictures and the settings panel: what
// every emoji scene starts with. Returns the scene's main canvas.
eng::GameObject& emojiSceneBase(eng::Scene& scene, const std::string& canvasName);
// A title ribbon across the top of an emoji screen.
void titleRibbon(eng::GameObject& root, const std::string& title);
// The row of game buttons along the bottom: 0 Mix, 1 drawing, 2 Find, 3 puzzle. Returns
// the three navigation images (mix, draw, find) for the highlight.
struct NavRow {
    eng::GameObject* mix = nullptr;
    eng::GameObject* draw = nullptr;
    eng::GameObject* find = nullptr;
    eng::GameObject* puzzle = nullptr;
};
NavRow navigationRow(eng::GameObject& root, std::function<void()> mix, std::function<void()> draw,
                     std::function<void()> find, std::function<void()> puzzle);

}  // namespace content::emoji
