// The prize wheel: a disc of coin prizes that spins on unscaled time, eases out onto a
// random segment and pays that segment's coins.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
}

namespace game {

class PrizeWheel : public eng::Component {
public:
    std::vector<int> prizes{10, 50, 20, 100, 30, 200, 40, 75};  // clockwise from the top
    float spinTime = 3.5f;
    int turns = 5;
    eng::Ref<eng::GameObject> disc;     // rotates
    eng::Ref<eng::Button> spinButton;  // locked while spinning
    std::function<void(int prize)> onPrize;

    bool spinning() const { return spinning_; }
    int lastSegment() const { return lastSegment_; }
    // The prize under the pointer: the segment the last spin landed on, 0 before any spin.
    int currentPrize() const;
    // Spins to a random segment; ignored while a spin runs.
    void spin();

private:
    bool spinning_ = false;
    int lastSegment_ = -1;
    float angle_ = 0;
};

}  // namespace game
