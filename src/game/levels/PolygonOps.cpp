/*
 * Holds the plain geometry behind areas: bounding boxes, even-odd point tests, areas, edge
 * distances and the building of polygons from loose rings. The ring functions walk the edges as
 * pairs of previous and current point, starting with the last point as previous, which closes the
 * ring without a repeated point. fromContours strips contours down to rings and hands them to
 * fromRings, which uses the area, bounds and point test to find how the rings nest. Only
 * BoundsBuilder carries state, and that lasts from one add to the next.
 */
#include "game/levels/PolygonOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using eng::Vec2;

void BoundsBuilder::add(Vec2 p) {
    // The first point sets all four limits; starting from the zero defaults would pull the origin
    // into every box.
    if (empty_) {
        minX_ = maxX_ = p.x;
        minY_ = maxY_ = p.y;
        empty_ = false;
        return;
    }
    minX_ = std::min(minX_, p.x);
    maxX_ = std::max(maxX_, p.x);
    minY_ = std::min(minY_, p.y);
    maxY_ = std::max(maxY_, p.y);
}

void BoundsBuilder::add(const eng::Rect& r) {
    add(r.min());
    add(r.max());
}

eng::Rect BoundsBuilder::rect() const {
    if (empty_) return {};
    return {minX_, minY_, maxX_ - minX_, maxY_ - minY_};
}

bool PolygonOps::ringContains(const Ring& ring, Vec2 p) {
    bool inside = false;
    size_t n = ring.size();
    // For an empty ring n - 1 wraps round to a huge value, but the loop body never runs, so j is
    // not used as an index.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonOps::contains(const Polygon& poly, Vec2 p) {
    if (poly.outer.size() < 3 || !ringContains(poly.outer, p)) return false;
    for (const Ring& h : poly.holes) {
        if (h.size() >= 3 && ringContains(h, p)) return false;
    }
    return true;
}

bool PolygonOps::contains(const std::vector<Polygon>& polys, Vec2 p) {
    for (const Polygon& poly : polys) {
        if (contains(poly, p)) return true;
    }
    return false;
}

double PolygonOps::signedArea(const Ring& ring) {
    double a = 0;
    size_t n = ring.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        // Shoelace sum in double, to limit rounding with large coordinates. With y up,
        // counterclockwise rings come out positive: (0,0), (1,0), (1,1), (0,1) sums to 2 and gives
        // 1.
        a += double(ring[j].x) * ring[i].y - double(ring[i].x) * ring[j].y;
    }
    return a / 2;
}

float PolygonOps::distanceToRing(const Ring& ring, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    size_t n = ring.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = ring[j], b = ring[i];
        Vec2 ab = b - a;
        float len2 = ab.lengthSq();
        // t is the nearest position along the edge, held to 0..1 so that it stays between the
        // ends. Two equal points give len2 = 0, and the edge is then treated as a single point.
        float t = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
        best = std::min(best, Vec2::distance(p, a + ab * t));
    }
    return best;
}

std::vector<Polygon> PolygonOps::fromRings(std::vector<Ring> rings) {
    // This must come first: the code below reads points 0 and 1 of each ring, and all the arrays
    // are sized from the rings that remain.
    rings.erase(std::remove_if(rings.begin(), rings.end(),
                               [](const Ring& r) { return r.size() < 3 || std::fabs(signedArea(r)) < 1e-6; }),
                rings.end());
    size_t n = rings.size();
    std::vector<double> area(n);
    for (size_t i = 0; i < n; ++i) area[i] = std::fabs(signedArea(rings[i]));
    // parent[i] = the smallest ring containing ring i; depth = how many contain it.
    std::vector<int> depth(n, 0), parent(n, -1);
    std::vector<eng::Rect> box(n);
    BoundsBuilder all;
    for (size_t i = 0; i < n; ++i) {
        box[i] = bounds(rings[i]);
        all.add(box[i]);
    }
    // A coarse grid of ring bounds keeps a path with thousands of subpaths from testing
    // every ring against every other.
    eng::Rect world = all.rect();
    int side = std::clamp(static_cast<int>(std::sqrt(double(n))), 1, 256);
    float cw = std::max(world.w / side, 1e-3f), ch = std::max(world.h / side, 1e-3f);
    // fmin/fmax keep a NaN from reaching the conversion to int.
    auto cx = [&](float x) { return static_cast<int>(std::fmax(0.0f, std::fmin((x - world.x) / cw, float(side - 1)))); };
    auto cy = [&](float y) { return static_cast<int>(std::fmax(0.0f, std::fmin((y - world.y) / ch, float(side - 1)))); };
    std::vector<std::vector<int>> cells(static_cast<size_t>(side) * side);
    for (size_t i = 0; i < n; ++i) {
        for (int y = cy(box[i].y), y1 = cy(box[i].y + box[i].h); y <= y1; ++y) {
            for (int x = cx(box[i].x), x1 = cx(box[i].x + box[i].w); x <= x1; ++x) {
                cells[static_cast<size_t>(y) * side + x].push_back(static_cast<int>(i));
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        // Test a point just off the ring's first edge: its vertices may touch others.
        Vec2 probe = Vec2::lerp(rings[i][0], rings[i][1], 0.5f);
        for (int j : cells[static_cast<size_t>(cy(probe.y)) * side + cx(probe.x)]) {
            // A ring can only lie inside a larger one, so the area test skips impossible pairs
            // cheaply and keeps two identical rings from containing each other.
            if (static_cast<size_t>(j) == i || area[j] <= area[i] || !box[j].contains(probe) ||
                !ringContains(rings[j], probe))
                continue;
            ++depth[i];
            if (parent[i] < 0 || area[j] < area[parent[i]]) parent[i] = j;
        }
    }
    std::vector<int> index(n, -1);
    std::vector<Polygon> out;
    for (size_t i = 0; i < n; ++i) {
        // Even depth means solid ground. Nested squares of area 100, 36 and 4 have depths 0, 1 and
        // 2, so the first and third become polygons and the second a hole of the first.
        if (depth[i] % 2 == 0) {
            index[i] = static_cast<int>(out.size());
            out.push_back({rings[i], {}});
        }
    }
    // Holes need a second pass because a hole may come before its outer ring in the input, when
    // index has no entry for the parent yet.
    for (size_t i = 0; i < n; ++i) {
        if (depth[i] % 2 == 1 && parent[i] >= 0 && index[parent[i]] >= 0) {
            out[index[parent[i]]].holes.push_back(rings[i]);
        }
    }
    return out;
}

std::vector<Polygon> PolygonOps::fromContours(const std::vector<Contour>& contours) {
    std::vector<Ring> rings;
    for (const Contour& c : contours) rings.push_back(c.points);  // fills close open outlines too
    return fromRings(std::move(rings));
}

eng::Rect PolygonOps::bounds(const Ring& ring) {
    BoundsBuilder b;
    for (Vec2 p : ring) b.add(p);
    return b.rect();
}

eng::Rect PolygonOps::bounds(const std::vector<Polygon>& polys) {
    BoundsBuilder b;
    for (const Polygon& p : polys) {
        // Holes are left out because they lie within their outer ring and cannot widen the box.
        for (Vec2 v : p.outer) b.add(v);
    }
    return b.rect();
}

}  // namespace game
