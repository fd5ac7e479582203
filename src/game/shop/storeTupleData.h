// One upgrade row of the decor store (walls, floors or tables): its level is stored under
// the row's DecorName, each level bought with cash (or a rewarded video when the cash does
// not suffice) presses the next style button, so the studio's applied style follows the
// row's level. At maxValue the row shows "MAX" and cannot be bought.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class storeTupleData : public eng::Component {
public:
    std::string DecorName;  // the row's saved key
    int maxValue = 3;
    std::vector<int> levelBucks;                    // price of each level, by current level
    std::vector<eng::Ref<eng::Button>> upgradableBtns;  // style buttons of levels 1, 2, 3
    std::vector<eng::Ref<storeTupleData>> storeTupleData_BTNs;  // every row, refreshed after a purchase
    eng::Ref<eng::Text> lvlText, BucksBtnText;
    // The video upgrade control and its two icons, and the cash upgrade control.
    eng::Ref<eng::GameObject> upgradeBtn, upgradeBtn_icon, upgradeBtn_videoIcon, bucksPanel;

    // ---- run time ----
    int currentDecorLevel = 0;
    int totalGameBucks = 0;

    // The row follows the wallet: cash earned or spent anywhere switches it between the cash
    // and the video control.
    void start() override;
    void onDestroy() override;
    // Shows the row's level and which upgrade control applies.
    void refresh();
    // The row's cash or video control.
    void upgradeFun();
    // The rewarded video for this row has paid.
    void changeDecor_callBackFun();

    bool atMax() const { return currentDecorLevel >= maxValue; }
    // The price of the next level, or -1 when there is none.
    int nextPrice() const;

private:
    // Presses the style button of level `level` (0, 1 or 2) and stores the next level.
    void pressStyle(int level);
    void buyNextLevelWithCash();
    int listener_ = 0;
};

}  // namespace game
