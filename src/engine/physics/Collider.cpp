#include "engine/physics/Collider.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
uint32_t gNextId = 0;
}

Collider::Collider() : id_(++gNextId) {}

Collider::~Collider() {
    // Normally onDisable has taken us out already. Freed without the hooks (a subtree cut
    // loose and dropped), the pairs just vanish: nothing may be called on a half-destroyed
    // collider.
    if (world_) world_->remove(*this, false);
}

void Collider::setOffset(Vec2 o) {
    offset_ = o;
    shapeChanged();
}

const std::string& Collider::tag() const { return gameObject().tag(); }

void Collider::setDynamic(bool on) {
    if (dynamicFlag_ == on) return;
    dynamicFlag_ = on;
    if (world_) world_->reclassify(*this);
}

bool Collider::isDynamic() const { return dynamicFlag_ || Rigidbody2D::findFor(gameObject()); }

Rect Collider::bounds() const {
    syncShape();
    return shape_.aabb;
}

bool Collider::overlapPoint(Vec2 p) const { return shape2D().contains(p); }

Vec2 Collider::closestPoint(Vec2 p) const { return shape2D().closestPoint(p); }

bool Collider::syncShape() const {
    if (!xf_) xf_ = &transform();  // an object keeps its transform for life
    const Mat4& world = xf_->localToWorld();
    if (cacheValid_ && cachedVersion_ == version_ && std::memcmp(world.m, cachedWorld_.m, sizeof world.m) == 0)
        return false;
    cachedWorld_ = world;
    cachedVersion_ = version_;
    cacheValid_ = true;
    shape_.z = world.m[14];
    buildShape(world, shape_);
    ++shapeSerial_;
    return true;
}

void Collider::onEnable() {
    if (Engine::current()) PhysicsWorld::get().add(*this);
}

void Collider::onDisable() {
    if (world_) world_->remove(*this, true);
}

}  // namespace eng
