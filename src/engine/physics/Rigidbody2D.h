// Marks its object (and the colliders below it) as moving. There is no simulation: the
// body is always kinematic, and game code moves the object itself. Triggers are reported
// only for pairs where at least one collider is dynamic, so the many colliders that stay
// put (coverage points, markers) are kept in the broad phase and never tested against
// each other.
#pragma once

#include "engine/core/Component.h"

namespace eng {

class GameObject;

class Rigidbody2D : public Component {
public:
    bool isKinematic() const { return true; }

    // The enabled body that a collider on `obj` belongs to: the nearest one on the object
    // or a parent, skipping `ignore` (a body that is on its way out).
    static const Rigidbody2D* findFor(const GameObject& obj, const Rigidbody2D* ignore = nullptr);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
