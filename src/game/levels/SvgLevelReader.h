// Reads the geometry of a level SVG: walks the document with inherited transforms and
// styles, and sorts the shapes into the layers by group id (splines, areas, decor,
// removal, patches). Everything comes out in level coordinates (centre origin, y up).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelData.h"

namespace game {

struct SvgSpline {
    std::string id;
    std::vector<SplinePath> paths;
    std::vector<Shape> shapes;
    bool hasStroke = false;  // strokeWidth and strokeColour come from the first stroked path
    float strokeWidth = 0;
    eng::Color strokeColour = eng::Color::black();
};

// A painting area or a removal patch: shapes plus the filled region they make.
struct SvgRegion {
    std::string id;
    std::vector<Shape> shapes;
    std::vector<Polygon> polygons;
    bool hasFill = false;
    eng::Color fill = eng::Color::black();  // from the first filled shape
};

struct SvgLevel {
    std::string rootId;
    eng::Vec2 viewSize;
    std::vector<SvgSpline> splines;
    std::vector<SvgRegion> areas;
    std::vector<Shape> decor;
    bool hasRemoval = false;
    std::vector<Shape> oldTattoo;
    std::vector<SvgRegion> patches;
};

class SvgLevelReader {
public:
    static constexpr float kPointSpacing = 4.0f;  // flattened outlines: points this far apart
    static constexpr size_t kPointBudget = 400000;
    static constexpr int kMaxDepth = 64;

    // False with the reason in error for anything the level cannot be played without.
    static bool read(std::string_view text, SvgLevel& out, std::string& error,
                     std::vector<std::string>& warnings);

    // The pen path made from one flattened outline (closed outlines return to their start).
    static SplinePath makeSplinePath(const Contour& contour);
};

}  // namespace game
