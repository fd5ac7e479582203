// A 3D box trigger: `size` around `center` in the object's local space, turned, scaled and
// moved with the object. It pairs only with other 3D boxes (oriented box test) and answers
// 3D ray casts; on the design plane it acts as its shadow along z. A moving box (a pen
// following a path) is made dynamic like any collider: a Rigidbody2D or setDynamic(true).
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Obb.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

    bool is3D() const override { return true; }
    // The world box (the 2D offset is added to the centre too).
    const Obb& worldBox() const { syncShape(); return box_; }
    void bounds3D(Vec3& lo, Vec3& hi) const { worldBox().bounds(lo, hi); }

    bool overlapPoint(Vec2 p) const override;
    // Clamps (p, the box's centre z) into the box and returns its x and y: exact for boxes
    // turned only about z, the usual case on the design plane.
    Vec2 closestPoint(Vec2 p) const override;
    bool overlapPoint3D(Vec3 p) const { return worldBox().contains(p); }
    Vec3 closestPoint3D(Vec3 p) const { return worldBox().closestPoint(p); }

protected:
    void buildShape(const Mat4& world, Shape2D& shape) const override;

private:
    Vec3 center_{};
    Vec3 size_{1, 1, 1};
    mutable Obb box_;
};

}  // namespace eng
