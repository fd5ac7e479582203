// A UI element the player can pick up and drag; let go, it springs back to its home place.
// While it is held its hint (`Indicator`) hides, and with `isRotateToScreen` it tilts toward
// `LeftAngle` or `rightAngle` once it is pulled more than 100 px to either side.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

namespace game {

class GuiDrag : public eng::Component, public eng::BeginDragHandler, public eng::DragHandler, public eng::EndDragHandler {
public:
    static constexpr float kTiltFrom = 100;  // local x beyond which the element tilts

    eng::Ref<eng::GameObject> rectTransform;     // the element moved (this object when empty)
    eng::Ref<eng::Canvas> Canvas;                // its canvas (for the scale factor)
    bool isGragalb = true;                       // dragging allowed
    eng::Ref<eng::GameObject> Indicator;         // hint hidden while the element is held
    eng::Ref<eng::GameObject> Destination;       // whose position is the home place
    float LeftAngle = 0, rightAngle = 0;         // z rotations toward each side (degrees)
    bool isRotateToScreen = false;

    void start() override;
    void update() override;
    void onBeginDrag(eng::PointerEvent& e) override;
    void onDrag(eng::PointerEvent& e) override;
    void onEndDrag(eng::PointerEvent& e) override;

    // Takes Destination's world position as the home place (instead of its local one).
    void ResetInditialPosition();
    // Puts the element back at its home place.
    void resetPos();

    eng::Vec2 homePlace() const { return home_; }
    bool held() const { return held_; }

private:
    eng::RectTransform* target() const;

    eng::Vec2 home_;
    bool homeIsWorld_ = false;
    bool held_ = false;
};

}  // namespace game
