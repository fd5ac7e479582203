// Draws level geometry (areas, line art, decor) into bitmaps with cairo, so the drawing
// scene can show smooth fills and outlines at any zoom without sprite art per level.
// Level space is y-up; a bitmap's top row is the top of its area.
#pragma once

#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "game/levels/LevelData.h"

namespace game {

struct RasterArt {
    eng::Bitmap bitmap;
    eng::Rect area;             // the level rectangle the bitmap covers
    float pixelsPerUnit = 1;
    bool empty() const { return bitmap.empty(); }
};

// Where a picture will lie and how big it will be, known before anything is drawn.
struct RasterFrame {
    eng::Rect area;
    float pixelsPerUnit = 1;
    int width = 1, height = 1;
};

class ShapeRaster {
public:
    static constexpr int kMaxSide = 2048;

    // The frames the three pictures below are drawn in, for the same arguments.
    static RasterFrame shapesFrame(eng::Rect area, float pad, float pixelsPerUnit);
    static RasterFrame fillFrame(const std::vector<Polygon>& polygons, float pad, float pixelsPerUnit);
    static RasterFrame outlineFrame(const std::vector<Polygon>& polygons, float width, float pad, float pixelsPerUnit);

    // The pixel density for an area, so that neither side exceeds maxSide.
    static float densityFor(const eng::Rect& area, float wanted, int maxSide = kMaxSide);
    // The shapes as authored (fills and strokes) over `area` grown by `pad` units.
    static RasterArt shapes(const std::vector<Shape>& shapes, eng::Rect area, float pad, float pixelsPerUnit);
    // The polygons filled with one colour (even-odd), over their bounds grown by `pad`.
    static RasterArt fill(const std::vector<Polygon>& polygons, eng::Color colour, float pad, float pixelsPerUnit);
    // The outer rings and holes of the polygons, stroked.
    static RasterArt outline(const std::vector<Polygon>& polygons, eng::Color colour, float width, float pad,
                             float pixelsPerUnit);
};

}  // namespace game
