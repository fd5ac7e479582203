/*
 * Finds the body that governs an object by walking up its parents, and has an existing physics
 * world re-sort the affected colliders when a body switches on or off.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

const Rigidbody2D* Rigidbody2D::findFor(const GameObject& obj, const Rigidbody2D* ignore) {
    for (const GameObject* o = &obj; o; o = o->parent())
        for (auto& c : o->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
            if (rb && rb != ignore && rb->enabled() && !rb->life().destroyed) return rb;
        }
    return nullptr;
}

void Rigidbody2D::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->reclassify(gameObject(), nullptr);
}

void Rigidbody2D::onDisable() {
    // Passing this keeps the departing body from still counting as the colliders' owner.
    if (PhysicsWorld* w = PhysicsWorld::current()) w->reclassify(gameObject(), this);
}

}  // namespace eng
