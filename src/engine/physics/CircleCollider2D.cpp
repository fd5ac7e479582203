/*
 * Builds a world circle from the offset and radius, measuring scale as matrix column lengths so
 * that turning about z leaves the radius unchanged.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void CircleCollider2D::setRadius(float r) {
    // Negated so that NaN also becomes 0.
    if (!(r >= 0)) {
        Log::warning("circle collider on \"" + name() + "\": radius must be 0 or more, using 0");
        r = 0;
    }
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::buildShape(const Mat4& m, Shape2D& shape) const {
    float sx = std::hypot(m.m[0], m.m[1]);
    float sy = std::hypot(m.m[4], m.m[5]);
    Vec3 c = m.transformPoint({offset(), 0});
    shape.setCircle(c.xy(), radius_ * std::max(sx, sy));
}

}  // namespace eng
