// The undo button of the drawing scene: while colouring it steps back over a step whose
// colour is still awaited and wipes the paint of the current step; during the sketch it
// takes back the last path drawn, the pen returning to that path's start.
// It works on the scene objects the drawing controller holds.
#pragma once

namespace game {

class GameplayScript;

class UndoControl {
public:
    explicit UndoControl(GameplayScript& g) : g_(g) {}

    void clearCurrentData();
    void undoSketch();

private:
    GameplayScript& g_;
};

}  // namespace game
