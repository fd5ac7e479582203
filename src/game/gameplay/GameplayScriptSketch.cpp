// The sketch stage's entry points on the drawing controller: the sketch button, the pen
// shop and the other stages call these, the work is in SketchStage.
#include "game/gameplay/GameplayScript.h"

namespace game {

// Returns null once the sketch is done, so callers test the pointer before using it. The method is
// const but hands out a changeable record: constness covers the controller and its stage, not the
// level table the record belongs to.
LevelsManager::splines* GameplayScript::currentSpline() const { return sketch_.currentSpline(); }
void GameplayScript::startTheSketching(int tatooFun) { sketch_.startTheSketching(tatooFun); }
void GameplayScript::enableDrawingPen() { sketch_.enableDrawingPen(); }
// Press and release are separate entry points because sketching follows a held button, not a
// click.
void GameplayScript::drawSketchBtn_Press() { sketch_.drawSketchBtn_Press(); }
void GameplayScript::drawSketchBtn_Release() { sketch_.drawSketchBtn_Release(); }
void GameplayScript::drawLineSketch() { sketch_.drawLineSketch(); }
void GameplayScript::switchThePoints() { sketch_.switchThePoints(); }
void GameplayScript::enableEndPoint() { sketch_.enableEndPoint(); }
// The parameter is called index here, although the header says splineIndex, so that it doesn't
// hide the controller's own splineIndex field inside this body.
void GameplayScript::disbaleEndPoint(int index) { sketch_.disbaleEndPoint(index); }
void GameplayScript::showAccurateLine() { sketch_.showAccurateLine(); }
void GameplayScript::startNextSpine() { sketch_.startNextSpine(); }
void GameplayScript::sub_fun_after_sketch() { sketch_.sub_fun_after_sketch(); }
void GameplayScript::showOtherRemainingParts() { sketch_.showOtherRemainingParts(); }
void GameplayScript::startTheParitningForSpriteRenderes() { sketch_.startTheParitningForSpriteRenderes(); }
void GameplayScript::inTheButtons() { sketch_.inTheButtons(); }
void GameplayScript::outTheButtons() { sketch_.outTheButtons(); }
void GameplayScript::letsStartSketchingAfterPenSelect() { sketch_.letsStartSketchingAfterPenSelect(); }
void GameplayScript::showActualImage() { sketch_.showActualImage(); }
void GameplayScript::show_first_time_tuto() { sketch_.show_first_time_tuto(); }
void GameplayScript::start_painting_after_ad() { sketch_.start_painting_after_ad(); }

}  // namespace game
