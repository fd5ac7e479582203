// The scene's controls: undo, restart, the removal done buttons, gift box, photo, pen reward,
// navigation and shop panels, each handed to the class that does it.
#include "engine/core/Log.h"
#include "game/gameplay/GameplayScript.h"

namespace game {
// ---- undo (the work is in UndoControl) -----------------------------------------------------

void GameplayScript::clearCurrentData() { undo_.clearCurrentData(); }
void GameplayScript::undoSketch() { undo_.undoSketch(); }

// ---- restart, removal done buttons, gift box, photo, pen reward, navigation, shops ------------------
// Each group's work is in its own class; these are the names the scene's buttons call.

void GameplayScript::undoOptionFun() {
    eng::Log::debug("UNDO_CLICKED");
    reloadTheScene();
}
void GameplayScript::reloadTheScene() { nav_.restart(); }

void GameplayScript::laserDoneBtnFun() { removalDone_.laserDone(); }
void GameplayScript::safteyDoneBtnFun() { removalDone_.safetyDone(); }
void GameplayScript::ointmentDoneBtnFun() { removalDone_.ointmentDone(); }

void GameplayScript::tapToOpenFun() { gift_.tapToOpen(); }
void GameplayScript::openTheChestBox() { gift_.openChest(); }
void GameplayScript::showLevelCompleteParticles() { gift_.showCompleteParticles(); }
void GameplayScript::showLevelCompleteTuto() { gift_.showFindHint(); }
void GameplayScript::showLevelCompleteTuto_3rdCase() { gift_.showMixHint(); }

void GameplayScript::captureTheScreenshot() { photo_.capture(); }

void GameplayScript::watchVideoForGetBtn() { penReward_.watchVideo(); }
void GameplayScript::rewardedCallBackFunForGetPen() { penReward_.rewarded(); }
void GameplayScript::no_thanks_BtnFun() { penReward_.declined(); }

void GameplayScript::backBtnFun() { nav_.toEmojiMix(); }
void GameplayScript::LoadEmojiMix() { backBtnFun(); }
void GameplayScript::LoadFindMatch() { nav_.toFindMatch(); }
void GameplayScript::openSettingsPanel() { nav_.openSettings(); }

void GameplayScript::penShopBtnFun() { shops_.openPenShop(); }
void GameplayScript::shopBackBtnFun() { shops_.closePenShop(); }
void GameplayScript::LevelShopBtnFun() { shops_.openLevelShop(); }
void GameplayScript::LevelshopBackBtnFun() { shops_.closeLevelShop(); }

}  // namespace game
