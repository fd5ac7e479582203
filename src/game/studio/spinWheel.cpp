#include "game/studio/spinWheel.h"

#include "engine/platform/Prefs.h"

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
}

}  // namespace game
