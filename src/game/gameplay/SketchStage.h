// The sketch stage of the drawing scene: the level zooms onto each spline, the pen rides the
// current path while the sketch button is held, the start and end markers guide each hold,
// and when every path is drawn the other parts show and the colouring follows.
// It works on the scene objects the drawing controller holds.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "game/gameplay/LevelsManager.h"

namespace eng {
class GameObject;
}

namespace game {

class GameplayScript;

class SketchStage {
public:
    explicit SketchStage(GameplayScript& g) : g_(g) {}

    void startTheSketching(int tatooFun);
    void enableDrawingPen();
    void drawSketchBtn_Press();
    void drawSketchBtn_Release();
    void drawLineSketch();
    void switchThePoints();
    void enableEndPoint();
    void disbaleEndPoint(int index);
    void showAccurateLine();
    void startNextSpine();
    void sub_fun_after_sketch();
    void showOtherRemainingParts();
    void startTheParitningForSpriteRenderes();
    // The settings and restart buttons slide in while the player works, out between stages.
    void inTheButtons();
    void outTheButtons();
    void letsStartSketchingAfterPenSelect();
    void showActualImage();
    void show_first_time_tuto();
    void start_painting_after_ad();
    // The spline record being sketched, or null once the sketch is done.
    LevelsManager::splines* currentSpline() const;

    void zoomLevelTo(eng::Vec3 pos, eng::Vec3 scale, float seconds, std::function<void()> onScaled);
    void popIn(eng::GameObject* marker);
    void movePenToSplinePose(float seconds, std::function<void()> onArrive);
    void setMarkerTrigger(eng::GameObject* marker, bool on);
    void showCurrentPath();
    void cueNextHold();
    void placeMarkersOn(LevelsManager::splines& sp, const eng::SplinePath& path);
    void startDrawingRepeat();

private:
    GameplayScript& g_;
};

}  // namespace game
