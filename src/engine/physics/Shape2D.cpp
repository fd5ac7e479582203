/*
 * Answers containment, nearest-point, overlap and ray queries on world-space circles and polygons.
 * A shape must first go through setCircle() or finishPolygon(), which set its kind and bounding
 * box; the queries rely on both. Polygon work runs through anyEdge(), whose callback returns true
 * to stop early or false to visit every edge.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// Points this close to an edge count as on it (a fraction of a design pixel).
constexpr float kEdgeEps = 1e-4f;

Rect boundsOf(const std::vector<Vec2>& pts) {
    if (pts.empty()) return {};
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Twice the signed area of triangle a-b-c: the sign tells which side of line a-b holds c, and zero
// means the three are collinear.
float orient(Vec2 a, Vec2 b, Vec2 c) { return Vec2::cross(b - a, c - a); }

// Proves p is on the segment only if p is already known to be collinear with a and b.
bool onSegmentBox(Vec2 a, Vec2 b, Vec2 p) {
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.lengthSq();
    // A zero-length edge, as from repeated points, would divide by zero below.
    if (len2 <= 0) return a;
    // Clamping keeps the result on the segment: for a (0,0), b (10,0) and p (13,4), t is 1.3, cut
    // to 1, giving b.
    float t = std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

bool segmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = orient(c, d, a), d2 = orient(c, d, b);
    float d3 = orient(a, b, c), d4 = orient(a, b, d);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other. Touching
    // and collinear cases give a zero and fall to the checks below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    if (d1 == 0 && onSegmentBox(c, d, a)) return true;
    if (d2 == 0 && onSegmentBox(c, d, b)) return true;
    if (d3 == 0 && onSegmentBox(a, b, c)) return true;
    if (d4 == 0 && onSegmentBox(a, b, d)) return true;
    return false;
}

// Leaves centre, rule and z as they were.
void Shape2D::clear() {
    kind = Kind::None;
    points.clear();
    ringEnds.clear();
    radius = 0;
    aabb = {};
}

void Shape2D::setCircle(Vec2 c, float r) {
    kind = Kind::Circle;
    centre = c;
    radius = r;
    points.clear();
    ringEnds.clear();
    aabb = {c.x - r, c.y - r, 2 * r, 2 * r};
}

void Shape2D::finishPolygon() {
    // Drop degenerate rings in place so the rest of the code can assume triangles or more.
    std::vector<uint32_t> ends;
    // write never passes start, so copying forward cannot overwrite unread points. Ring ends {4,
    // 6, 9} describe rings of 4, 2 and 3 points; the middle one goes, leaving ends {4, 7}.
    uint32_t write = 0, start = 0;
    for (uint32_t end : ringEnds) {
        // An end out of range or out of order stops the scan, dropping that ring and all later
        // ones.
        if (end > points.size() || end < start) break;
        if (end - start >= 3) {
            for (uint32_t i = start; i < end; ++i) points[write++] = points[i];
            ends.push_back(write);
        }
        start = end;
    }
    points.resize(write);
    ringEnds = std::move(ends);
    if (points.empty()) {
        clear();
        return;
    }
    kind = Kind::Polygon;
    aabb = boundsOf(points);
}

template <class Fn>
bool Shape2D::anyEdge(Fn&& fn) const {
    uint32_t start = 0;
    for (uint32_t end : ringEnds) {
        for (uint32_t i = start; i < end; ++i) {
            // The last point of a ring joins back to its own first point, not to the next ring.
            uint32_t j = i + 1 < end ? i + 1 : start;
            if (fn(points[i], points[j])) return true;
        }
        start = end;
    }
    return false;
}

bool Shape2D::polygonContains(Vec2 p) const {
    bool inside = false;
    int winding = 0;
    anyEdge([&](Vec2 a, Vec2 b) {
        // A vertex level with p counts as below it, so a ray passing through a shared vertex is
        // not counted twice, and horizontal edges are skipped, which keeps the division safe.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
        // Upward edges with p on their positive side add one, downward edges with p on the
        // negative side take one off. Two nested rings running the same way total 2 in the inner
        // area: filled under NonZero, a hole under EvenOdd.
        if (a.y <= p.y) {
            if (b.y > p.y && orient(a, b, p) > 0) ++winding;
        } else if (b.y <= p.y && orient(a, b, p) < 0) {
            --winding;
        }
        return false;
    });
    if (rule == FillRule::EvenOdd ? inside : winding != 0) return true;
    // The crossing count is unreliable exactly on an edge; touching counts as inside.
    return anyEdge([&](Vec2 a, Vec2 b) { return (closestOnSegment(p, a, b) - p).lengthSq() <= kEdgeEps * kEdgeEps; });
}

bool Shape2D::contains(Vec2 p) const {
    if (kind == Kind::None || !aabb.contains(p)) return false;
    if (kind == Kind::Circle) return (p - centre).lengthSq() <= radius * radius;
    return polygonContains(p);
}

Vec2 Shape2D::closestPoint(Vec2 p) const {
    if (kind == Kind::None) return p;
    if (kind == Kind::Circle) {
        Vec2 d = p - centre;
        float len = d.length();
        if (len <= radius) return p;
        return centre + d * (radius / len);
    }
    if (polygonContains(p)) return p;
    // finishPolygon() sets Polygon only when points remain, so there is a first point.
    Vec2 best = points[0];
    float bestD = std::numeric_limits<float>::max();
    anyEdge([&](Vec2 a, Vec2 b) {
        Vec2 q = closestOnSegment(p, a, b);
        float d = (q - p).lengthSq();
        if (d < bestD) { bestD = d; best = q; }
        return false;
    });
    return best;
}

bool Shape2D::overlapsCircle(Vec2 c, float r) const {
    if (kind == Kind::None) return false;
    if (kind == Kind::Circle) {
        float rr = radius + r;
        return (c - centre).lengthSq() <= rr * rr;
    }
    // Cheap box rejection before walking the edges.
    if (c.x + r < aabb.x || c.x - r > aabb.x + aabb.w || c.y + r < aabb.y || c.y - r > aabb.y + aabb.h) return false;
    if (polygonContains(c)) return true;
    float r2 = r * r;
    // With the centre outside the fill, or in a hole, the circle touches only if some edge comes
    // within r.
    return anyEdge([&](Vec2 a, Vec2 b) { return (closestOnSegment(c, a, b) - c).lengthSq() <= r2; });
}

bool Shape2D::overlaps(const Shape2D& o) const {
    if (kind == Kind::None || o.kind == Kind::None || !aabb.overlaps(o.aabb)) return false;
    if (kind == Kind::Circle) return o.overlapsCircle(centre, radius);
    if (o.kind == Kind::Circle) return overlapsCircle(o.centre, o.radius);
    // Two polygons: their boundaries cross, or one lies wholly inside the other (then
    // any point of each of its rings is inside).
    bool crossing = anyEdge([&](Vec2 a, Vec2 b) {
        return o.anyEdge([&](Vec2 c, Vec2 d) { return segmentsIntersect(a, b, c, d); });
    });
    if (crossing) return true;
    uint32_t start = 0;
    for (uint32_t end : ringEnds) {
        // Without a crossing, a whole ring lies on one side of the other boundary, so one point
        // per ring is enough.
        if (o.polygonContains(points[start])) return true;
        start = end;
    }
    start = 0;
    for (uint32_t end : o.ringEnds) {
        if (polygonContains(o.points[start])) return true;
        start = end;
    }
    return false;
}

bool Shape2D::raycast(Vec2 origin, Vec2 dir, float maxDist, float& distance, Vec2& normal) const {
    if (kind == Kind::None) return false;
    if (contains(origin)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    if (kind == Kind::Circle) {
        Vec2 m = origin - centre;
        float b = Vec2::dot(m, dir);
        float c = m.lengthSq() - radius * radius;
        // With a unit dir, the hit solves t² + 2bt + c = 0. From (-5,0) along (1,0) to a circle of
        // radius 2 at the origin, b is -5, c is 21 and disc is 4, so t is 3.
        float disc = b * b - c;
        if (disc < 0) return false;
        float t = -b - std::sqrt(disc);
        // The origin is outside here, so a negative t means the circle is behind the ray.
        if (t < 0 || t > maxDist) return false;
        distance = t;
        normal = (origin + dir * t - centre).normalized();
        return true;
    }
    float best = std::numeric_limits<float>::infinity();
    Vec2 bestN;
    anyEdge([&](Vec2 a, Vec2 b) {
        Vec2 e = b - a;
        float denom = Vec2::cross(dir, e);
        if (std::fabs(denom) < 1e-12f) return false;  // parallel: the neighbouring edges catch it
        Vec2 ao = a - origin;
        // Solves origin + dir * t = a + e * s. From (0,0) along (1,0), the edge (4,-1) to (4,3)
        // gives t = 4 and s = 0.25.
        float t = Vec2::cross(ao, e) / denom;
        float s = Vec2::cross(ao, dir) / denom;
        if (t >= 0 && s >= 0 && s <= 1 && t < best) {
            best = t;
            Vec2 n = Vec2{e.y, -e.x}.normalized();
            // Rings may wind either way, so the normal is flipped to face against the ray.
            bestN = Vec2::dot(n, dir) > 0 ? -n : n;
        }
        return false;
    });
    if (std::isinf(best) || best > maxDist) return false;
    distance = best;
    normal = bestN;
    return true;
}

}  // namespace eng
