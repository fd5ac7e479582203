// Parses SVG path data (the "d" attribute): M m L l H h V v C c S s Q q T t A a Z z,
// with implicit repeated commands. Elliptical arcs become cubic segments.
#pragma once

#include <string>
#include <string_view>

#include "game/levels/PathData.h"

namespace game {

struct PathParseResult {
    PathData path;
    std::string error;  // empty on success; says what is wrong and where

    bool ok() const { return error.empty(); }
};

class PathParser {
public:
    static PathParseResult parse(std::string_view d);
    // Appends the arc from `from` to `to` (SVG endpoint parameters) to out as cubics.
    // A zero radius gives a straight line, equal end points give nothing.
    static void appendArc(Subpath& out, eng::Vec2 from, double rx, double ry, double xAxisDegrees,
                          bool largeArc, bool sweep, eng::Vec2 to);
};

}  // namespace game
