// A straight line between two points, drawn as a thin stretched picture on a UI layer
// whose origin and scale match world space (the puzzle's link lines).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class LinkLine : public eng::Component {
public:
    float width = 16;
    void setPosition(int index, eng::Vec3 world);
    eng::Vec3 position(int index) const { return index == 0 ? a_ : b_; }
    // The line shows only while on (its object's active flag).
    bool isOn() const;
    void setOn(bool on);
    void lateUpdate() override { layout(); }

private:
    void layout();
    eng::Vec3 a_, b_;
};

}  // namespace game
