// The paint stage's entry points on the drawing controller: the colour buttons, the step's
// Next and the other stages call these, the work is in PaintStage.
#include "game/gameplay/GameplayScript.h"

namespace game {

void GameplayScript::startThePainting(int stepIndex) { paint_.startThePainting(stepIndex); }
void GameplayScript::assignColorToBtns() { paint_.assignColorToBtns(); }
void GameplayScript::removeAllSelectionOutline() { paint_.removeAllSelectionOutline(); }
void GameplayScript::colorBtnFun(int index) { paint_.colorBtnFun(index); }
void GameplayScript::unlockedMyColor() { paint_.unlockedMyColor(); }
void GameplayScript::hideColorsPanel() { paint_.hideColorsPanel(); }
void GameplayScript::disableColorHighlighter() { paint_.disableColorHighlighter(); }
void GameplayScript::nextBtn_paintingFun() { paint_.nextBtn_paintingFun(); }
void GameplayScript::callFun_afterDelay() { paint_.callFun_afterDelay(); }
void GameplayScript::painting_SubFun() { paint_.painting_SubFun(); }
void GameplayScript::stepDoneSoundFun() { paint_.stepDoneSoundFun(); }
void GameplayScript::showDoneBtnSoundFun() { paint_.showDoneBtnSoundFun(); }
void GameplayScript::startThePainting_forComplicatedLevel(int stepIndex, float delay) {
    paint_.startThePainting_forComplicatedLevel(stepIndex, delay);
}
void GameplayScript::chooseColorForComplicatedLevel(float delay) { paint_.chooseColorForComplicatedLevel(delay); }

}  // namespace game
