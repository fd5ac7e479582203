/*
 * Places the four corners of a rectangle in the world through the object's matrix and stores them
 * as a single polygon ring.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void BoxCollider2D::setSize(Vec2 s) {
    // Negated so that NaN fails it as well: (-3, NaN) is stored as (3, 0).
    if (!(s.x >= 0 && s.y >= 0)) {
        Log::warning("box collider on \"" + name() + "\": negative or invalid size, using its magnitude");
        s = {std::isfinite(s.x) ? std::fabs(s.x) : 0.0f, std::isfinite(s.y) ? std::fabs(s.y) : 0.0f};
    }
    size_ = s;
    shapeChanged();
}

void BoxCollider2D::buildShape(const Mat4& m, Shape2D& shape) const {
    Vec2 h = size_ * 0.5f, o = offset();
    // The corners follow the outline; going row by row would cross the edges.
    const Vec2 local[4] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    shape.points.resize(4);
    for (int i = 0; i < 4; ++i) shape.points[i] = m.transformPoint({local[i], 0}).xy();
    shape.ringEnds.assign(1, 4);
    shape.rule = FillRule::NonZero;
    shape.finishPolygon();
}

}  // namespace eng
