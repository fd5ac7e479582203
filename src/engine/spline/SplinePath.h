// A path made of points: a polyline in the local space of its object, walked by distance.
// Points are kept with their running lengths so a point at any distance is found by a
// binary search, and world positions follow the object when it is moved or scaled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class SplinePath : public Component {
public:
    void setPoints(std::vector<Vec3> localPoints);
    const std::vector<Vec3>& points() const { return points_; }
    bool empty() const { return points_.empty(); }

    // Length in the object's local units.
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The local point at `distance` from the start, clamped to the ends.
    Vec3 localPointAtDistance(float distance) const;
    Vec3 localPointAtProgress(float t) const { return localPointAtDistance(t * length()); }
    Vec3 worldPointAtDistance(float distance) const;
    Vec3 worldPointAtProgress(float t) const { return worldPointAtDistance(t * length()); }
    Vec3 worldStart() const { return worldPointAtDistance(0); }
    Vec3 worldEnd() const { return worldPointAtDistance(length()); }
    // Unit direction of travel at `distance` (local space); zero for a path without length.
    Vec3 localDirectionAtDistance(float distance) const;

private:
    size_t segmentAt(float distance) const;

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // running length at each point
};

}  // namespace eng
