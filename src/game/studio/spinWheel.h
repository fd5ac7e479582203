// The prize wheel's result holder: the panel shown when the wheel pays, its coin label, and
// the wheel's back control, which keeps the bonus the wheel stopped on for the slot game.
// The panel with the wheel builds it; the wheel reports each paid prize to `showWin`.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class spinWheel : public eng::Component {
public:
    static inline eng::Ref<spinWheel> Instance;
    // Where the slot game reads the wheel's bonus.
    static constexpr const char* kEarnCoinsKey = "EarnCoins";

    eng::Ref<eng::GameObject> GameWinPanal;
    eng::Ref<eng::Text> earnCoinsText;
    // The wheel's current bonus bet, read from the wheel itself. Unset: no wheel, no bonus.
    std::function<int()> currentBonusBet;

    void awake() override;
    void onDestroy() override;

    // The wheel's back control: stores the current bonus bet under "EarnCoins" and puts the
    // result panel away for the next visit.
    void BackToSLotMachine();
    // Shows the result panel with the coins the wheel has just paid.
    void showWin(int coins);
    void hideWin();
};

}  // namespace game
