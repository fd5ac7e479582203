// Shows a flat, layered customer as if it were a figure in the room.
//
// The customer's root object carries the real turn (its local Y angle, 180 = facing the
// camera, the angles the hub tweens). This component sits on the root's child that holds
// the pictures and gives that child the world angle the pictures should show: the front
// narrows as the customer turns, the back shows once it faces away. A flat picture seen
// edge-on would vanish, so the narrowing stops at `minWidth` of the full width.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"

namespace game {

class CustomerBillboard : public eng::Component {
public:
    float minWidth = 0.45f;
    // Parts drawn only on one side (the face and the tattoo bones on the front).
    eng::Ref<eng::GameObject> frontParts, backParts;

    // The world Y angle (0 = front facing the camera) the pictures show for a root angle.
    static float shownAngle(float rootYaw, float minWidth);
    void lateUpdate() override;
    void start() override { lateUpdate(); }
};

// Orders a world object among the others by its distance from the camera: what stands
// further back (larger z) is drawn first. Everything below it is drawn as one layer; world
// canvases below it (the tattoo on the body) are drawn just after that layer.
class DepthLayer : public eng::Component, public eng::SortingGroup {
public:
    int bias = 0;

    static int orderFor(float worldZ) { return 5000 - static_cast<int>(worldZ * 100.0f); }
    int sortingOrder() const override;
    bool overlay() const override { return false; }
    void lateUpdate() override;
};

}  // namespace game
