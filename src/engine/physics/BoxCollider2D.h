// A rectangle trigger of `size` around the object's origin (plus the offset), turned,
// scaled and moved with the object: its world shape is a four-corner polygon.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider2D : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    // World corners, counter-clockwise from the local bottom-left (for an unmirrored object).
    const std::vector<Vec2>& worldCorners() const { return shape2D().points; }

protected:
    void buildShape(const Mat4& world, Shape2D& shape) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
