// The feeder of a reel scroll list and its cells: one SlotData per emoji, a SlotCellView
// per visible cell, and the SlotController that hands the data to the list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class ReelScroller;

struct SlotData {
    std::string sprite;  // the emoji of one cell; "" = none
};

class SlotCellView : public eng::Component {
public:
    eng::Ref<ReelScroller> scroller;  // the shared list, taken when the cell starts
    eng::Ref<eng::Image> slotImage;   // its object carries two sources: emoji sound, scrolling sound
    eng::Ref<eng::GameObject> RewardIcon;
    std::string sprite() const;

    void start() override;
    // Shows the data: see the reel's cell filling (badge from IsReward, sounds from the
    // shared list). A sprite whose name carries no emoji number fills only the picture.
    void SetData(const SlotData& data);
};

class SlotController : public eng::Component {
public:
    std::vector<SlotData> _data;
    eng::Ref<ReelScroller> scroller;

    void start() override;
    // One SlotData per non-empty sprite, in order; the list goes back to position 0.
    void Reload(const std::vector<std::string>& sprites);
    void AddVelocity(float amount);
};

}  // namespace game
