// The drawing scene's start: frame rate and touch set-up, the day's skin and first-day hints,
// the start events, music and banner, and then the level of the day is placed.
#pragma once

namespace game {

class GameplayScript;

class SceneStart {
public:
    explicit SceneStart(GameplayScript& g) : g_(g) {}

    void start();
    void letsStartTheGame();
    void hideTheBanner();

private:
    GameplayScript& g_;
};

}  // namespace game
