// A brush dragged by the pointer that leaves paint dabs as it goes. Pressing on its collider
// picks it up (keeping the grab offset); while held it follows the pointer smoothly and
// drops a copy of `paintingCirlce` under `canvasObj` at `pointerPin` each frame, each dab
// growing from scale 30 to 100 over 0.25 s. The dabs are named "Circle_Prefab", which is
// what a colorPrefabScript reveal reacts to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

// The pointer's position on the drawing table (z = 0), seen at the depth of `at` through
// the main camera (the pointer's own point without one). The dragged tools follow it.
eng::Vec3 pointerOnTable(const eng::Vec3& at);

class DragScript : public eng::Component {
public:
    static constexpr const char* kDabName = "Circle_Prefab";
    static constexpr float SWIPE_THRESHOLD = 20;
    static constexpr float movementDuration = 1;

    const eng::Template* paintingCirlce = nullptr;
    eng::Ref<eng::GameObject> canvasObj;
    eng::Ref<eng::GameObject> pointerPin;  // where the dabs land (own position when empty)
    eng::Ref<eng::Collider> grabArea;      // the collider a press must hit (own when empty)
    eng::Vec3 offset;
    bool isDragging = false;
    bool isStartPainting = false;

    void update() override;

private:
    eng::Vec3 pointerWorld() const;
    bool pressHits(eng::Vec3 world) const;
    void leaveDab();

    eng::Vec2 startPosition_;
};

}  // namespace game
