// The pixels a painting step's blobs are drawn into: a picture the size of the area, with
// the area's shape as a coverage mask, so paint never shows outside the area however the
// pen is dragged. Each blob stamps a soft disc; where discs overlap the stronger one wins,
// so repeated passes never darken the colour.
//
// The area's mask, the revealed artwork and the pixels themselves are made when first
// needed. Stamps are queued and drawn into the pixels only when they are read: when the texture
// is drawn or captured, or by paintAt / coveredFraction. A run that never shows the canvas
// (headless without screenshots) keeps just the queue, and a growing blob's stamps fold
// into one, so the queue stays about one entry per blob.
#pragma once

#include <cstdint>
#include <functional>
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
    PaintCanvas(const PaintCanvas&) = delete;
    PaintCanvas& operator=(const PaintCanvas&) = delete;

    // A disc of `radius` level units at `centre` (level units), in `colour`; with `reveal`
    // the disc shows the area's artwork (setArt) instead. Pixels within `skipInside` of the
    // centre are left alone: a growing blob passes the solid middle of its last stamp.
    void stamp(eng::Vec2 centre, float radius, eng::Color colour, bool reveal = false, float skipInside = 0);
    // The fully painted middle of a disc of `radius` (level units): inside its soft rim.
    float solidRadius(float radius) const;
    // The artwork that revealing blobs uncover: a picture of the canvas's size (any other
    // size means no artwork). The second form draws it when a revealing blob first needs it.
    void setArt(eng::Bitmap art);
    void setArt(std::function<eng::Bitmap()> make);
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
    // Stamps queued and not yet in the pixels.
    size_t pendingStamps() const { return pending_.size(); }
    // Draws the queued stamps into the pixels now.
    void flush() const;

private:
    struct Stamp {
        eng::Vec2 centre;
        float radius, skipInside;
        eng::Color colour;
        bool reveal;
        int x0, y0, x1, y1;  // pixel box the stamp may touch
    };
    bool toPixel(eng::Vec2 p, int& x, int& y) const;
    bool boxOf(eng::Vec2 centre, float radius, Stamp& s) const;
    void draw(const Stamp& s) const;
    // Folds a grown-again stamp into the queued stamp it continues, when that is exact.
    bool merge(const Stamp& s);
    const std::vector<uint8_t>& mask() const;
    const eng::Bitmap& art() const;

    std::unique_ptr<eng::DynamicTexture> texture_;
    mutable std::vector<Polygon> areaShape_;  // until the mask is made from it
    mutable std::vector<uint8_t> mask_;
    mutable bool maskMade_ = false;
    mutable eng::Bitmap art_;
    mutable std::function<eng::Bitmap()> makeArt_;
    mutable std::vector<Stamp> pending_;
    eng::Rect area_;
    float ppu_ = 1;
    int w_ = 0, h_ = 0;
    mutable bool anyPaint_ = false;
};

}  // namespace game
