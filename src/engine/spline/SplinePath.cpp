/*
 * Finds points and directions on a polyline by distance. setPoints() builds the running lengths
 * that the other methods search, so points and lengths always match in number.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void SplinePath::setPoints(std::vector<Vec3> localPoints) {
    points_ = std::move(localPoints);
    lengths_.assign(points_.size(), 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
        lengths_[i] = lengths_[i - 1] + Vec3::distance(points_[i - 1], points_[i]);
}

// Needs at least two points, which callers check first. The clamp turns index 0, found for
// distance 0, into the first segment.
size_t SplinePath::segmentAt(float distance) const {
    // First point whose running length reaches the distance; the segment ends there.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    size_t i = static_cast<size_t>(it - lengths_.begin());
    return std::clamp<size_t>(i, 1, points_.size() - 1);
}

Vec3 SplinePath::localPointAtDistance(float distance) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || distance <= 0) return points_.front();
    if (distance >= length()) return points_.back();
    size_t i = segmentAt(distance);
    float a = lengths_[i - 1], b = lengths_[i];
    // With running lengths 0, 10 and 30, distance 15 picks the segment from 10 to 30 and gives t =
    // 0.25.
    float t = b > a ? (distance - a) / (b - a) : 0.0f;
    return Vec3::lerp(points_[i - 1], points_[i], t);
}

Vec3 SplinePath::worldPointAtDistance(float distance) const {
    return transform().transformPoint(localPointAtDistance(distance));
}

Vec3 SplinePath::localDirectionAtDistance(float distance) const {
    if (points_.size() < 2 || length() <= 0) return {};
    // Repeats matter at distance 0, where the first segment may have no length.
    size_t i = segmentAt(std::clamp(distance, 0.0f, length()));
    // Skip repeated points so the direction is never zero on a path with length.
    while (i < points_.size() - 1 && lengths_[i] == lengths_[i - 1]) ++i;
    return (points_[i] - points_[i - 1]).normalized();
}

}  // namespace eng
