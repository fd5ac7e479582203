// The clean stage of the drawing scene: the soap spray over the fresh colours, the foam
// sponge that wipes it away, and the finish that hands over to the level complete screen.
// It works on the scene objects the drawing controller holds.
#pragma once

namespace game {

class GameplayScript;

class CleanStage {
public:
    explicit CleanStage(GameplayScript& g) : g_(g) {}

    // The spray's Next: the foam still to spray shows, the splatters go, the sponge comes in.
    void showFormSpunch();
    void sprayFun_Delay();
    // The sponge's Next: the level settles in its finished pose and the screen follows.
    void spunchProcessDone();
    void showLevelCompletePanel();
    // A level without colouring ends straight after its sketch.
    void showLevelComnpleteForOnlySketch();
    // Every way to the level complete screen goes through here, so that no drawing control
    // stays over the screen.
    void hideDrawingControls();

private:
    GameplayScript& g_;
};

}  // namespace game
