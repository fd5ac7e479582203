// Fast repeated point-in-area tests for one area (a union of polygons with holes): a
// coarse grid says which polygons can hold a point, and the edges of each polygon are
// bucketed into horizontal bands, so a test only looks at the edges crossing its band. Used where thousands of points are tested against
// outlines that may have thousands of vertices (coverage points, foam).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/levels/LevelData.h"

namespace game {

class PolygonIndex {
public:
    explicit PolygonIndex(const std::vector<Polygon>& area);

    // Same answer as PolygonOps::contains(area, p).
    bool contains(eng::Vec2 p) const;
    const eng::Rect& bounds() const { return bounds_; }

private:
    struct Edge {
        eng::Vec2 a, b;
    };
    struct Banded {
        eng::Rect bounds;
        float bandHeight = 1;
        std::vector<std::vector<Edge>> bands;
    };
    std::vector<Banded> polys_;
    eng::Rect bounds_;
    // Which polygons overlap each cell of a grid over bounds_.
    int cols_ = 1, rows_ = 1;
    float cellW_ = 1, cellH_ = 1;
    std::vector<std::vector<int>> cells_;

    int cellX(float x) const;
    int cellY(float y) const;
};

}  // namespace game
