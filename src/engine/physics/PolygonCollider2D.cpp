/*
 * Stores outlines as local-space paths and flattens them into one world-space ring list when a
 * shape is built. Setters only change the stored data and call shapeChanged(); buildShape() reads
 * it, and finishPolygon() settles which rings survive.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

const std::vector<Vec2>& PolygonCollider2D::path(size_t i) const {
    static const std::vector<Vec2> kEmpty;
    return i < paths_.size() ? paths_[i] : kEmpty;
}

void PolygonCollider2D::setPathCount(size_t n) {
    paths_.resize(n);
    shapeChanged();
}

void PolygonCollider2D::setPath(size_t i, std::vector<Vec2> pts) {
    for (Vec2 p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Log::error("polygon collider on \"" + name() + "\": path " + std::to_string(i) +
                       " has a non-finite point; the path is left empty");
            pts.clear();
            break;
        }
    if (!pts.empty() && pts.size() < 3)
        Log::warning("polygon collider on \"" + name() + "\": path " + std::to_string(i) +
                     " has fewer than 3 points and covers nothing");
    // Only grows the list: setting path 2 on an empty collider leaves paths 0 and 1 empty.
    if (paths_.size() <= i) paths_.resize(i + 1);
    paths_[i] = std::move(pts);
    shapeChanged();
}

void PolygonCollider2D::setFillRule(FillRule r) {
    rule_ = r;
    shapeChanged();
}

void PolygonCollider2D::buildShape(const Mat4& m, Shape2D& shape) const {
    shape.points.clear();
    shape.ringEnds.clear();
    Vec2 o = offset();
    for (auto& path : paths_) {
        // The offset is added before the transform, so it turns and scales with the object.
        for (Vec2 p : path) shape.points.push_back(m.transformPoint({p + o, 0}).xy());
        // Empty paths still push an end, equal to the previous one; finishPolygon() drops them.
        shape.ringEnds.push_back(static_cast<uint32_t>(shape.points.size()));
    }
    shape.rule = rule_;
    shape.finishPolygon();
}

}  // namespace eng
