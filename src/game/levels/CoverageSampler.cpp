#include "game/levels/CoverageSampler.h"

#include <cmath>
#include <unordered_map>

#include "game/levels/PolygonIndex.h"
#include "game/levels/PolygonOps.h"

namespace game {

using eng::Vec2;

namespace {

// Buckets points by cell so "is any point nearer than d" stays cheap.
class PointHash {
public:
    explicit PointHash(float cell) : cell_(cell) {}

    void add(Vec2 p) { cells_[key(cellOf(p.x), cellOf(p.y))].push_back(p); }

    bool anyWithin(Vec2 p, float d) const {
        long cx = cellOf(p.x), cy = cellOf(p.y);
        for (long y = cy - 1; y <= cy + 1; ++y) {
            for (long x = cx - 1; x <= cx + 1; ++x) {
                auto it = cells_.find(key(x, y));
                if (it == cells_.end()) continue;
                for (Vec2 q : it->second) {
                    if ((q - p).lengthSq() < d * d) return true;
                }
            }
        }
        return false;
    }

private:
    long cellOf(float v) const { return static_cast<long>(std::floor(v / cell_)); }
    static long long key(long x, long y) { return (static_cast<long long>(x) << 32) ^ (y & 0xffffffffLL); }

    float cell_;
    std::unordered_map<long long, std::vector<Vec2>> cells_;
};

std::vector<Vec2> gridPoints(const PolygonIndex& area, const eng::Rect& b, float s) {
    std::vector<Vec2> out;
    long cols = std::max(1L, static_cast<long>(std::ceil(b.w / s)));
    long rows = std::max(1L, static_cast<long>(std::ceil(b.h / s)));
    Vec2 c = b.center();
    float x0 = c.x - (cols - 1) * s * 0.5f;
    float y0 = c.y - (rows - 1) * s * 0.5f;
    for (long r = 0; r < rows; ++r) {
        for (long k = 0; k < cols; ++k) {
            Vec2 p{x0 + k * s, y0 + r * s};
            if (area.contains(p)) out.push_back(p);
        }
    }
    return out;
}

// Walks a ring every `s` units and offers a point just inside the border at each stop.
// The inset shrinks where the area is thinner than it (narrow stripes, sharp tips).
void borderPoints(const PolygonIndex& area, const PolygonOps::Ring& ring, float s, float inset,
                  std::vector<Vec2>& out) {
    size_t n = ring.size();
    float next = 0;  // distance along the current edge of the next stop
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % n];
        float len = Vec2::distance(a, b);
        if (len < 1e-6f) continue;
        Vec2 dir = (b - a) / len;
        Vec2 normal{-dir.y, dir.x};
        for (; next < len; next += s) {
            Vec2 p = a + dir * next;
            for (float d : {inset, inset * 0.3f, inset * 0.05f}) {
                Vec2 left = p + normal * d, right = p - normal * d;
                bool inLeft = area.contains(left), inRight = area.contains(right);
                // Both sides inside happens on a seam between two shapes of one area:
                // not a border, so the grid covers it.
                if (inLeft && inRight) break;
                if (inLeft != inRight) {
                    out.push_back(inLeft ? left : right);
                    break;
                }
            }
        }
        next -= len;
    }
}

}  // namespace

CoverageResult CoverageSampler::sample(const std::vector<Polygon>& area, float spacing, size_t maxPoints) {
    CoverageResult result;
    eng::Rect b = PolygonOps::bounds(area);
    if (area.empty() || !(spacing > 0) || !std::isfinite(spacing)) return result;
    maxPoints = std::max<size_t>(maxPoints, 1);

    // Keep the grid itself affordable before counting what falls inside.
    PolygonIndex index(area);
    float s = spacing;
    const double maxCells = std::max(10000.0, 4.0 * maxPoints);
    double cells = std::ceil(b.w / s) * std::ceil(b.h / s);
    if (cells > maxCells) {
        s = static_cast<float>(std::sqrt(double(b.w) * b.h / maxCells)) * 1.01f;
        result.thinned = true;
    }

    std::vector<Vec2> pts;
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The border row comes first, so edges always keep their points; grid points
        // too close to it give way.
        std::vector<Vec2> border;
        for (const Polygon& poly : area) {
            borderPoints(index, poly.outer, s * kBorderStep, s * kBorderInset, border);
            for (const auto& h : poly.holes) borderPoints(index, h, s * kBorderStep, s * kBorderInset, border);
        }
        PointHash hash(s);
        pts.clear();
        for (Vec2 p : border) {
            if (hash.anyWithin(p, s * kBorderStep * 0.5f)) continue;  // concave corners meet twice
            hash.add(p);
            pts.push_back(p);
        }
        for (Vec2 p : gridPoints(index, b, s)) {
            if (hash.anyWithin(p, s * kMinGap)) continue;
            pts.push_back(p);
        }
        if (pts.size() <= maxPoints) break;
        s *= static_cast<float>(std::sqrt(double(pts.size()) / maxPoints)) * 1.05f;
        result.thinned = true;
    }
    if (pts.size() > maxPoints) pts.resize(maxPoints);

    if (pts.empty()) {
        // Too small for the grid: any one inside point will do.
        std::vector<Vec2> candidates{b.center()};
        for (const Polygon& poly : area) {
            Vec2 sum;
            for (Vec2 v : poly.outer) sum += v;
            if (!poly.outer.empty()) candidates.push_back(sum / static_cast<float>(poly.outer.size()));
            for (size_t i = 0; i + 2 < poly.outer.size(); ++i) {
                candidates.push_back((poly.outer[0] + poly.outer[i + 1] + poly.outer[i + 2]) / 3.0f);
            }
        }
        for (Vec2 c : candidates) {
            if (index.contains(c)) {
                pts.push_back(c);
                break;
            }
        }
    }

    result.spacing = s;
    for (Vec2 p : pts) result.points.push_back({p, s * kPointRadius});
    return result;
}

}  // namespace game
