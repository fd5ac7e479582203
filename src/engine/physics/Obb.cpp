/*
 * Works on boxes held as a centre, three unit axes and half extents, mostly by projecting onto
 * those axes. fromLocal builds a box from a matrix; containment, closest points and box overlap
 * then rest on dot products. Ray casts and the line along z share clipSlabs, which narrows an
 * interval that the caller must set up first: 0 to the maximum distance for a ray, unbounded both
 * ways for a line.
 */
#include "engine/physics/Obb.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Clips the parametric line o + d t against the box's slabs, in the box's own frame.
// Returns false when the line misses; tNear/tFar bound the part inside, axisNear is the
// slab (signed, 1-based) the line enters through.
bool clipSlabs(const Obb& b, Vec3 o, Vec3 d, float& tNear, float& tFar, int& axisNear) {
    Vec3 rel = o - b.centre;
    const float h[3] = {b.half.x, b.half.y, b.half.z};
    axisNear = 0;
    for (int i = 0; i < 3; ++i) {
        float po = Vec3::dot(rel, b.axis[i]);
        float pd = Vec3::dot(d, b.axis[i]);
        // The line runs parallel to this pair of faces, so there is nothing to divide by: it lies
        // between them for its whole length or misses.
        if (std::fabs(pd) < 1e-12f) {
            if (po < -h[i] || po > h[i]) return false;
            continue;
        }
        // With half extent 1, po = -3 and pd = 1, the faces are met at t = 2 and t = 4, entering
        // through the negative one.
        float t1 = (-h[i] - po) / pd, t2 = (h[i] - po) / pd;
        int face = -(i + 1);  // entering through the negative face
        if (t1 > t2) { std::swap(t1, t2); face = i + 1; }
        if (t1 > tNear) { tNear = t1; axisNear = face; }
        if (t2 < tFar) tFar = t2;
        if (tNear > tFar) return false;
    }
    return true;
}

}  // namespace

Obb Obb::fromLocal(const Mat4& m, Vec3 localCentre, Vec3 size) {
    Obb b;
    b.centre = m.transformPoint(localCentre);
    const float s[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    float h[3];
    for (int i = 0; i < 3; ++i) {
        // Column i is where local axis i lands, so its length is the scale: size 2 under scale 3
        // gives a half extent of 3.
        Vec3 col{m.m[i * 4], m.m[i * 4 + 1], m.m[i * 4 + 2]};
        float len = col.length();
        if (len > 1e-12f) {
            b.axis[i] = col / len;
            h[i] = s[i] * len;
        } else {
            h[i] = 0;  // flattened by a zero scale; keep the default axis
        }
    }
    b.half = {h[0], h[1], h[2]};
    return b;
}

void Obb::bounds(Vec3& lo, Vec3& hi) const {
    // Sums how far each half axis reaches along x, y and z. A box of half extent 1 turned 45
    // degrees about z reaches 0.707 + 0.707 = 1.414 in x.
    Vec3 e{};
    const float h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        e.x += std::fabs(axis[i].x) * h[i];
        e.y += std::fabs(axis[i].y) * h[i];
        e.z += std::fabs(axis[i].z) * h[i];
    }
    lo = centre - e;
    hi = centre + e;
}

bool Obb::contains(Vec3 p) const {
    Vec3 rel = p - centre;
    const float h[3] = {half.x, half.y, half.z};
    // The small slack lets points on a face pass despite rounding.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vec3::dot(rel, axis[i])) > h[i] + 1e-4f) return false;
    return true;
}

Vec3 Obb::closestPoint(Vec3 p) const {
    Vec3 rel = p - centre;
    Vec3 out = centre;
    const float h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) out += axis[i] * std::clamp(Vec3::dot(rel, axis[i]), -h[i], h[i]);
    return out;
}

bool Obb::overlaps(const Obb& o) const {
    // The classic 15-axis test: three face normals of each box and the nine edge crosses.
    const float a[3] = {half.x, half.y, half.z};
    const float b[3] = {o.half.x, o.half.y, o.half.z};
    float r[3][3], ar[3][3];
    constexpr float eps = 1e-6f;  // keeps near-parallel edge pairs from producing false gaps
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vec3::dot(axis[i], o.axis[j]);
            ar[i][j] = std::fabs(r[i][j]) + eps;
        }
    Vec3 d = o.centre - centre;
    const float t[3] = {Vec3::dot(d, axis[0]), Vec3::dot(d, axis[1]), Vec3::dot(d, axis[2])};
    for (int i = 0; i < 3; ++i) {
        float rb = b[0] * ar[i][0] + b[1] * ar[i][1] + b[2] * ar[i][2];
        if (std::fabs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * ar[0][j] + a[1] * ar[1][j] + a[2] * ar[2][j];
        // Rebuilds the centre gap along the other box's axis from its components in this box's
        // frame, which relies on square unit axes.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a[i1] * ar[i2][j] + a[i2] * ar[i1][j];
            float rb = b[j1] * ar[i][j2] + b[j2] * ar[i][j1];
            // The gap along axis[i] cross o.axis[j], expanded from known dot products so that no
            // cross product has to be formed.
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

bool Obb::raycast(Vec3 origin, Vec3 dir, float maxDist, float& distance, Vec3& normal) const {
    if (contains(origin)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    float tNear = 0, tFar = maxDist;
    int face = 0;
    // Face 0 means no slab raised tNear above its start, so there is no entry face to take a
    // normal from.
    if (!clipSlabs(*this, origin, dir, tNear, tFar, face) || face == 0) return false;
    distance = tNear;
    int i = (face > 0 ? face : -face) - 1;
    normal = face > 0 ? axis[i] : -axis[i];
    return true;
}

bool Obb::hitsLineAlongZ(Vec2 p, float& nearZ) const {
    float tNear = -kInf, tFar = kInf;
    int face = 0;
    Vec3 o{p.x, p.y, 0};
    if (!clipSlabs(*this, o, {0, 0, 1}, tNear, tFar, face)) return false;
    // The line starts at z = 0 and runs along +z, so t is the world z itself. If no slab cut the
    // line, the centre's z stands in.
    nearZ = std::isinf(tNear) ? centre.z : tNear;
    return true;
}

}  // namespace eng
