// Base of every collider: a trigger area attached to a GameObject.
//
// A collider takes part in the physics world while it is enabled and its object is active
// (it registers itself in onEnable and leaves in onDisable; a subclass that overrides them
// must call these). Its world shape follows the object's transform on its own: moving,
// rotating or scaling the object (or a parent) moves the collider.
//
// Pairs are reported to the components of both objects through onTriggerEnter/Exit when at
// least one side is dynamic (a Rigidbody2D on its object or a parent, or setDynamic(true))
// and at least one side is a trigger. 2D and 3D colliders never pair with each other.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on) { trigger_ = on; }
    // Shifts the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    // The tag of the collider's object.
    const std::string& tag() const;

    // Marks the collider as moving even without a Rigidbody2D.
    bool dynamicFlag() const { return dynamicFlag_; }
    void setDynamic(bool on);
    // Dynamic by flag or by a Rigidbody2D on the object or a parent.
    bool isDynamic() const;

    virtual bool is3D() const { return false; }
    // World axis-aligned bounds (the x/y extent for a 3D box).
    Rect bounds() const;
    // 2D colliders: whether the world point lies in the shape (touching the edge counts).
    // 3D boxes: whether the line through the point along z crosses the box.
    virtual bool overlapPoint(Vec2 p) const;
    // The nearest point of the shape to p, or p itself when it is inside.
    virtual Vec2 closestPoint(Vec2 p) const;

    // The world shape, rebuilt when the transform or a shape setting changed. Returns true
    // when it was rebuilt (the physics world uses this to notice moved static colliders).
    bool syncShape() const;
    // Counts rebuilds of the world shape; equal values mean an unchanged shape.
    uint32_t shapeSerial() const { syncShape(); return shapeSerial_; }
    const Shape2D& shape2D() const { syncShape(); return shape_; }
    // The world z used to order colliders under a pointer (nearer = smaller z).
    float worldZ() const { syncShape(); return shape_.z; }
    uint32_t id() const { return id_; }

    void onEnable() override;
    void onDisable() override;

protected:
    // Rebuilds the cached world shape from the object's world matrix. 2D colliders fill
    // `shape`; a 3D box keeps its own box and sets shape.aabb and shape.z.
    virtual void buildShape(const Mat4& world, Shape2D& shape) const = 0;
    // Call from setters that change the shape.
    void shapeChanged() { ++version_; }

private:
    friend class PhysicsWorld;

    bool trigger_ = true;
    bool dynamicFlag_ = false;
    Vec2 offset_{};
    uint32_t id_;

    // World shape cache. The matrix and the transform come first: the per-frame check of
    // thousands of static colliders reads only these.
    mutable const Transform* xf_ = nullptr;
    mutable Mat4 cachedWorld_;
    mutable uint32_t cachedVersion_ = 0;
    mutable uint32_t shapeSerial_ = 0;
    mutable bool cacheValid_ = false;
    uint32_t version_ = 1;
    mutable Shape2D shape_;

    // Physics world bookkeeping.
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;            // index in the world's static or dynamic list
    bool inDynamicList_ = false;
    const Rigidbody2D* body_ = nullptr;  // attached body (compared only, never called)
    uint64_t enableSerial_ = 0;          // registration order, newest largest
    int pairCount_ = 0;
};

}  // namespace eng
