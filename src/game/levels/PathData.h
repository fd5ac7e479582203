// Outline geometry before flattening: subpaths of line, quadratic and cubic segments.
// Arcs are turned into cubics when read, so every transform keeps the shape exact.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace game {

struct PathSegment {
    enum class Kind { Line, Quad, Cubic };
    Kind kind = Kind::Line;
    eng::Vec2 c1;   // first control point (Quad, Cubic)
    eng::Vec2 c2;   // second control point (Cubic)
    eng::Vec2 end;  // end point
};

struct Subpath {
    eng::Vec2 start;
    std::vector<PathSegment> segments;
    bool closed = false;  // a closing line back to start is implied
};

struct PathData {
    std::vector<Subpath> subpaths;

    bool empty() const { return subpaths.empty(); }
};

}  // namespace game
