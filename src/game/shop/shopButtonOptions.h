// One tool button of the tool shop: which tool it is (its object name is the tool's
// ownership key), how the tool is offered while it is not owned, and the detail panel it
// fills when the player points at it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/ToolCatalog.h"

namespace eng {
class Animator;
class Image;
class Text;
}  // namespace eng

namespace game {

class shopButtonOptions : public eng::Component {
public:
    bool isGun = false, isSpray = false, isSpunch = false;
    std::string toolName;
    // How a tool that is not owned is offered, tested in this order.
    bool isItemCompletelyUnlocked = false, isItemCompletelyLocked = false, isItemUnlockOnRewardedVideo = false,
         isItemUnlockOnCash = false;
    float toolSpeed = 1, tipPoints = 0;  // display only
    int totalVideosToUnlock = 0, totalCashToUnlock = 0;
    int totalVideosWatched = 0;  // the count last read from the store

    // The detail panel (shared by every button of the shop).
    eng::Ref<eng::Text> toolNameText, speedText, TipsText, lockedItemText, noOfRewardText, totalRewardText,
        totalCashText;
    eng::Ref<eng::GameObject> selectBtn, selectedBtn, multipleVideoRewardBtn, lockedBtn, rewardBtnWithPoints;
    eng::Ref<eng::Image> cashToUnlockBtn;  // the price badge; its animator shakes it when cash is short
    eng::Ref<eng::GameObject> lockedOBJ;   // lock overlay on the button (may be absent)

    // Sets the kind, name, mode, prices and speeds from a table entry.
    void configure(ToolKind kind, const ToolEntry& entry);
    ToolKind kind() const { return isSpray ? ToolKind::Spray : isSpunch ? ToolKind::Spunch : ToolKind::Gun; }
    const std::string& key() const { return gameObject().name(); }
    bool owned() const;
    std::string videosKey() const { return key() + "rewardedVideos"; }

    // Fills the detail panel for this tool at list index `index`.
    void getItemSpecs(int index);
    // Hides every control of the detail panel and puts the price badge back at rest.
    void resetAllButtons();
};

}  // namespace game
