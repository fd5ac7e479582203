// A polygon trigger made of one or more closed paths of points in the object's local space
// (concave shapes and holes allowed). Which points are inside follows the fill rule:
// even-odd (a path inside another cuts a hole) or non-zero (paths add up by winding).
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class PolygonCollider2D : public Collider {
public:
    // The first path (a single-outline polygon).
    const std::vector<Vec2>& points() const { return path(0); }
    void setPoints(std::vector<Vec2> pts) { setPath(0, std::move(pts)); }

    size_t pathCount() const { return paths_.size(); }
    void setPathCount(size_t n);
    const std::vector<Vec2>& path(size_t i) const;
    // Replaces path i, adding empty paths up to it. A path with a non-finite point is
    // refused (logged, left empty); paths of fewer than three points are ignored.
    void setPath(size_t i, std::vector<Vec2> pts);

    FillRule fillRule() const { return rule_; }
    void setFillRule(FillRule r);

protected:
    void buildShape(const Mat4& world, Shape2D& shape) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
    FillRule rule_ = FillRule::EvenOdd;
};

}  // namespace eng
