// Placing the level of the day on the drawing canvas (falling back to level 0 when its
// template is missing), handing the tools the placed level's table before a stage starts,
// and taking a complicated level down again to go back to the pen gallery.
#pragma once

namespace game {

class GameplayScript;

class LevelPlacement {
public:
    explicit LevelPlacement(GameplayScript& g) : g_(g) {}

    void loadTheLevel(int currentLevel);
    bool prepareStages(int paintStep);
    void backComplexLevel();

private:
    GameplayScript& g_;
};

}  // namespace game
