// A tick for a scrolling slot list: when a slot image passes the scroller's trigger, the
// slot plays its passing sound (its second audio source; the first is its own click).
#pragma once

#include "engine/core/Component.h"

namespace game {

// On the scroller object (its name contains "Scroller"), which carries a trigger collider.
class FindScrollViewFromChild : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
