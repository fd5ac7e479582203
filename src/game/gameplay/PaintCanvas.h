// The pixels a painting step's blobs are drawn into: a picture the size of the area, with
// the area's shape as a coverage mask, so paint never shows outside the area however the
// pen is dragged. Each blob stamps a soft disc; where discs overlap the stronger one wins,
// so repeated passes never darken the colour.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DynamicTexture.h"
#include "game/levels/LevelData.h"

namespace game {

class PaintCanvas {
public:
    // The area's polygons in level units, rasterised at `pixelsPerUnit`.
    PaintCanvas(const std::vector<Polygon>& area, float pixelsPerUnit);

    // A disc of `radius` level units at `centre` (level units), in `colour`; with `reveal`
    // the disc shows the area's artwork (setArt) instead. Pixels within `skipInside` of the
    // centre are left alone: a growing blob passes the solid middle of its last stamp.
    void stamp(eng::Vec2 centre, float radius, eng::Color colour, bool reveal = false, float skipInside = 0);
    // The fully painted middle of a disc of `radius` (level units): inside its soft rim.
    float solidRadius(float radius) const;
    // The artwork that revealing blobs uncover: a picture of the canvas's size.
    void setArt(eng::Bitmap art);
    // Removes all paint.
    void clear();

    eng::DynamicTexture& texture() { return *texture_; }
    const eng::Rect& area() const { return area_; }  // level rectangle covered
    float pixelsPerUnit() const { return ppu_; }
    // Mask coverage (0..255) at a level point; 0 outside the picture.
    uint8_t maskAt(eng::Vec2 p) const;
    // Paint alpha (0..255) at a level point.
    uint8_t paintAt(eng::Vec2 p) const;
    // Share of the area's pixels that hold paint, 0..1.
    float coveredFraction() const;

private:
    bool toPixel(eng::Vec2 p, int& x, int& y) const;

    std::unique_ptr<eng::DynamicTexture> texture_;
    std::vector<uint8_t> mask_;
    eng::Bitmap art_;
    eng::Rect area_;
    float ppu_ = 1;
    int w_ = 0, h_ = 0;
    bool anyPaint_ = false;
};

}  // namespace game
