/*
 * Builds a two-level lookup in the constructor and then answers point tests from it without
 * changing it. Each polygon with a usable outer ring becomes a stack of horizontal bands holding
 * its edges, and a uniform grid over the joint bounds lists the polygons whose boxes touch each
 * cell. A query goes from grid cell to candidate polygons to one band of each, and counts
 * crossings there. Building and querying must use the same cell and band arithmetic, or a point
 * would look in a bucket its edges were never put in.
 */
#include "game/levels/PolygonIndex.h"

#include <algorithm>
#include <cmath>

#include "game/levels/PolygonOps.h"

namespace game {

using eng::Vec2;

PolygonIndex::PolygonIndex(const std::vector<Polygon>& area) {
    BoundsBuilder all;
    for (const Polygon& poly : area) {
        if (poly.outer.size() < 3) continue;
        std::vector<Edge> edges;
        // Holes lie inside their outer ring, so even-odd over all rings of a polygon is
        // "inside the outer ring and outside every hole".
        auto addRing = [&](const std::vector<Vec2>& ring) {
            if (ring.size() < 3) return;
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) edges.push_back({ring[j], ring[i]});
        };
        addRing(poly.outer);
        for (const auto& h : poly.holes) addRing(h);

        Banded b;
        b.bounds = PolygonOps::bounds(poly.outer);
        all.add(b.bounds);
        // Aims at about eight edges per band: 80 edges give 10 bands, and fewer than 16 give one.
        size_t count = std::clamp<size_t>(edges.size() / 8, 1, 4096);
        // The floor keeps a polygon of no height from causing a division by zero in band().
        b.bandHeight = std::max(b.bounds.h / count, 1e-3f);
        b.bands.resize(count);
        for (const Edge& e : edges) {
            float lo = std::min(e.a.y, e.b.y), hi = std::max(e.a.y, e.b.y);
            if (lo == hi) continue;  // horizontal edges never count as crossings
            auto band = [&](float y) {
                return static_cast<size_t>(std::clamp((y - b.bounds.y) / b.bandHeight, 0.0f, float(count - 1)));
            };
            // A tall edge is copied into every band it spans, so one band holds all the edges that
            // can cross a given y.
            for (size_t k = band(lo), end = band(hi); k <= end; ++k) b.bands[k].push_back(e);
        }
        polys_.push_back(std::move(b));
    }
    bounds_ = all.rect();

    int side = std::clamp(static_cast<int>(std::sqrt(double(polys_.size()))), 1, 256);
    cols_ = rows_ = side;
    cellW_ = std::max(bounds_.w / cols_, 1e-3f);
    cellH_ = std::max(bounds_.h / rows_, 1e-3f);
    cells_.resize(static_cast<size_t>(cols_) * rows_);
    for (size_t i = 0; i < polys_.size(); ++i) {
        const eng::Rect& r = polys_[i].bounds;
        for (int y = cellY(r.y), y1 = cellY(r.y + r.h); y <= y1; ++y) {
            for (int x = cellX(r.x), x1 = cellX(r.x + r.w); x <= x1; ++x) {
                cells_[static_cast<size_t>(y) * cols_ + x].push_back(static_cast<int>(i));
            }
        }
    }
}

// fmin/fmax rather than clamp: a NaN (a point no one can place) lands in a valid cell
// instead of reaching the conversion to int.
int PolygonIndex::cellX(float x) const {
    return static_cast<int>(std::fmax(0.0f, std::fmin((x - bounds_.x) / cellW_, float(cols_ - 1))));
}

int PolygonIndex::cellY(float y) const {
    return static_cast<int>(std::fmax(0.0f, std::fmin((y - bounds_.y) / cellH_, float(rows_ - 1))));
}

bool PolygonIndex::contains(Vec2 p) const {
    if (polys_.empty() || !bounds_.contains(p)) return false;
    for (int i : cells_[static_cast<size_t>(cellY(p.y)) * cols_ + cellX(p.x)]) {
        const Banded& b = polys_[i];
        if (!b.bounds.contains(p)) continue;
        size_t k = static_cast<size_t>(
            std::clamp((p.y - b.bounds.y) / b.bandHeight, 0.0f, float(b.bands.size() - 1)));
        bool inside = false;
        for (const Edge& e : b.bands[k]) {
            // An end exactly at p.y counts as below, so an outline passing through a vertex there
            // is crossed once, not twice. The test also rules out a zero divisor in the next line.
            if ((e.a.y > p.y) != (e.b.y > p.y)) {
                float x = e.a.x + (p.y - e.a.y) / (e.b.y - e.a.y) * (e.b.x - e.a.x);
                if (p.x < x) inside = !inside;
            }
        }
        if (inside) return true;
    }
    return false;
}

}  // namespace game
