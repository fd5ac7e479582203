// A circle trigger. The radius is in the object's local units and grows with the larger of
// the object's world x and y scales, so the circle stays round under uneven scaling.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider2D : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    // The world centre and radius after the transform.
    Vec2 worldCentre() const { return shape2D().centre; }
    float worldRadius() const { return shape2D().radius; }

protected:
    void buildShape(const Mat4& world, Shape2D& shape) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
