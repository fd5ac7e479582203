/*
 * Turns a local centre, size and offset into one oriented world box, which the 2D point queries
 * read and whose bounds supply the flat rectangle and depth.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void BoxCollider::setCenter(Vec3 c) {
    center_ = c;
    shapeChanged();
}

void BoxCollider::setSize(Vec3 s) {
    // Written as a negated test because NaN fails every comparison and must enter the repair too:
    // (-2, NaN, 3) becomes (2, 0, 3).
    if (!(s.x >= 0 && s.y >= 0 && s.z >= 0)) {
        Log::warning("box collider on \"" + name() + "\": negative or invalid size, using its magnitude");
        auto fix = [](float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; };
        s = {fix(s.x), fix(s.y), fix(s.z)};
    }
    size_ = s;
    shapeChanged();
}

bool BoxCollider::overlapPoint(Vec2 p) const {
    float z;
    return worldBox().hitsLineAlongZ(p, z);
}

Vec2 BoxCollider::closestPoint(Vec2 p) const {
    const Obb& b = worldBox();
    return b.closestPoint({p, b.centre.z}).xy();
}

void BoxCollider::buildShape(const Mat4& m, Shape2D& shape) const {
    box_ = Obb::fromLocal(m, center_ + Vec3(offset(), 0), size_);
    Vec3 lo, hi;
    box_.bounds(lo, hi);
    shape.clear();
    shape.aabb = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    shape.z = lo.z;
}

}  // namespace eng
