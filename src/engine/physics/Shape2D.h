// A 2D collider's shape in world space: a circle, or a polygon made of one or more closed
// rings (boxes are four-point polygons). Colliders rebuild it when their object moves; the
// physics world only ever tests these, so every collider pair uses the same few routines.
//
// Touching counts as overlapping everywhere, so a probe resting on an edge is "in".
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Which points a self-overlapping or multi-ring polygon fills.
enum class FillRule { EvenOdd, NonZero };

struct Shape2D {
    enum class Kind : uint8_t { None, Circle, Polygon };

    Kind kind = Kind::None;
    Vec2 centre;
    float radius = 0;
    std::vector<Vec2> points;        // every ring's points back to back
    std::vector<uint32_t> ringEnds;  // one past the last point of each ring
    FillRule rule = FillRule::EvenOdd;
    Rect aabb;
    float z = 0;  // world z of the collider's object, for picking the nearest one

    void setCircle(Vec2 c, float r);
    // Call after filling points and ringEnds; drops rings of fewer than 3 points.
    void finishPolygon();
    void clear();

    bool empty() const { return kind == Kind::None; }
    bool contains(Vec2 p) const;
    // The nearest point of the shape: p itself when inside.
    Vec2 closestPoint(Vec2 p) const;
    bool overlapsCircle(Vec2 c, float r) const;
    bool overlaps(const Shape2D& o) const;
    // Distance along the unit direction `dir` to the first point of the shape, if within
    // maxDist. A ray that starts inside hits at distance 0 with the normal facing back.
    bool raycast(Vec2 origin, Vec2 dir, float maxDist, float& distance, Vec2& normal) const;

private:
    bool polygonContains(Vec2 p) const;
    // Calls fn(a, b) for every edge until it returns true; returns whether one did.
    template <class Fn>
    bool anyEdge(Fn&& fn) const;
};

// Nearest point to p on the segment a-b.
Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b);
// Whether two closed segments share a point (touching and collinear overlap included).
bool segmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace eng
