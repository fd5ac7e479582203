// An oriented box in 3D world space: the shape of a BoxCollider after its object's
// transform. The axes are unit length and assumed square to each other (a box under a
// non-uniformly scaled, rotated parent is sheared; we treat it as the nearest box).
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Obb {
    Vec3 centre;
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 half;  // half extent along each axis

    // The box of `size` around `localCentre` in the space of `world`.
    static Obb fromLocal(const Mat4& world, Vec3 localCentre, Vec3 size);

    void bounds(Vec3& lo, Vec3& hi) const;
    bool contains(Vec3 p) const;
    Vec3 closestPoint(Vec3 p) const;
    // Separating-axis test; touching counts as overlapping.
    bool overlaps(const Obb& o) const;
    // Distance along the unit direction `dir` to the box, within maxDist. A ray that starts
    // inside hits at distance 0 with the normal facing back.
    bool raycast(Vec3 origin, Vec3 dir, float maxDist, float& distance, Vec3& normal) const;
    // Whether the line through (p, any z) crosses the box; nearZ is the smallest z where it
    // does, so a picker can tell which box is in front.
    bool hitsLineAlongZ(Vec2 p, float& nearZ) const;
};

}  // namespace eng
