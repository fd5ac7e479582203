// Leaving or restarting the drawing scene: restart (after a possible timed ad), the mini-game
// buttons that go through the loading scene, and the settings panel.
#pragma once

namespace game {

class GameplayScript;

class SceneNavigation {
public:
    explicit SceneNavigation(GameplayScript& g) : g_(g) {}

    void restart();
    void toEmojiMix();
    void toFindMatch();
    void openSettings();

private:
    GameplayScript& g_;
};

}  // namespace game
