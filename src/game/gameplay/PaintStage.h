// The paint stage of the drawing scene: for each painting step the colour panel slides in,
// a pick sets the pen's colour and brings the pen onto the step's area, the step's Next
// shows once the area is covered, and the step's clean fill replaces the blobs. Levels of
// the complicated kind zoom onto each step and choose its colour themselves.
// It works on the scene objects the drawing controller holds.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "game/gameplay/LevelsManager.h"

namespace eng {
class Graphic;
}

namespace game {

class GameplayScript;

class PaintStage {
public:
    explicit PaintStage(GameplayScript& g) : g_(g) {}

    void startThePainting(int stepIndex);
    void assignColorToBtns();
    void removeAllSelectionOutline();
    // A colour button was pressed: `index` is its place in the colour buttons.
    void colorBtnFun(int index);
    void unlockedMyColor();
    void hideColorsPanel();
    void disableColorHighlighter();
    void nextBtn_paintingFun();
    void callFun_afterDelay();
    void painting_SubFun();
    void stepDoneSoundFun();
    void showDoneBtnSoundFun();
    void startThePainting_forComplicatedLevel(int stepIndex, float delay);
    void chooseColorForComplicatedLevel(float delay);

    void blinkHighlighter(eng::Graphic* g);
    void stopHighlighter(eng::Graphic* g, float fadeSeconds);
    void slideColorsPanelIn(std::function<void()> then);
    void prepareStepForPainting(int stepIndex, bool firstStepOfComplicated);
    void pickColor(int buttonIndex, eng::Color colour, bool actual);

private:
    GameplayScript& g_;
    // The step a start of painting opens, shown; none (after ending a level that has no
    // painting steps) when there is nothing to paint.
    LevelsManager::painting* showStepToStart(int stepIndex);
};

}  // namespace game
