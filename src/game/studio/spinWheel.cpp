/*
 * Keeps the first holder to awake as the shared one, clears it only when that same holder is
 * destroyed, and stores a bonus of 0 when no bet source is set.
 */
#include "game/studio/spinWheel.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"

namespace game {

void spinWheel::awake() {
    if (!Instance) Instance = this;
}

void spinWheel::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void spinWheel::BackToSLotMachine() {
    int bet = currentBonusBet ? currentBonusBet() : 0;
    eng::Prefs::setInt(kEarnCoinsKey, bet);
    hideWin();
}

void spinWheel::showWin(int coins) {
    if (auto* t = earnCoinsText.get()) t->setText("+" + std::to_string(coins));
    if (auto* p = GameWinPanal.get()) p->setActive(true);
}

void spinWheel::hideWin() {
    if (auto* p = GameWinPanal.get()) p->setActive(false);
}

}  // namespace game
