/*
 * Keeps the paint of one area as pixels: a mask rasterised once from the polygons, and a texture
 * of the same size that stamps draw into. Level points are turned into pixels by the area's top
 * left corner and the density, with rows running downwards. A stamp touches pixels inside the mask
 * and marks its box dirty for the texture; coverage is later read back from the same alpha values.
 */
#include "game/gameplay/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/ShapeRaster.h"

namespace game {

PaintCanvas::PaintCanvas(const std::vector<Polygon>& area, float pixelsPerUnit) {
    RasterArt art = ShapeRaster::fill(area, eng::Color::white(), 2, pixelsPerUnit);
    area_ = art.area;
    // The density actually used, which can be lower than the one asked for on a large area; every
    // conversion here must use it.
    ppu_ = art.pixelsPerUnit;
    w_ = art.bitmap.width;
    h_ = art.bitmap.height;
    mask_.assign(static_cast<size_t>(w_) * h_, 0);
    if (!art.bitmap.empty())
        for (size_t i = 0; i < mask_.size(); ++i) mask_[i] = art.bitmap.rgba[i * 4 + 3];
    // At least 1 by 1, so there is a valid texture even when the raster came out empty.
    texture_ = std::make_unique<eng::DynamicTexture>(eng::Bitmap(std::max(w_, 1), std::max(h_, 1)));
}

bool PaintCanvas::toPixel(eng::Vec2 p, int& x, int& y) const {
    // Floor, not a plain cast: a point just left of the area gives -0.3, which must become -1 and
    // fail the range check instead of landing in column 0.
    x = static_cast<int>(std::floor((p.x - area_.x) * ppu_));
    y = static_cast<int>(std::floor((area_.y + area_.h - p.y) * ppu_));
    return x >= 0 && y >= 0 && x < w_ && y < h_;
}

uint8_t PaintCanvas::maskAt(eng::Vec2 p) const {
    int x, y;
    return toPixel(p, x, y) ? mask_[static_cast<size_t>(y) * w_ + x] : 0;
}

uint8_t PaintCanvas::paintAt(eng::Vec2 p) const {
    int x, y;
    return toPixel(p, x, y) ? texture_->bitmap().rgba[(static_cast<size_t>(y) * w_ + x) * 4 + 3] : 0;
}

void PaintCanvas::setArt(eng::Bitmap art) {
    // Stamps index the art with the canvas's own pixel index, so a picture of another size is
    // dropped, and revealing blobs then paint their flat colour.
    if (art.width == w_ && art.height == h_ && !art.empty()) art_ = std::move(art);
    else art_ = {};
}

float PaintCanvas::solidRadius(float radius) const {
    float r = radius * ppu_;
    // Must use the same rim as stamp(). For example, radius 12 at 2 pixels per unit gives r = 24,
    // a rim of 4.8 and a solid middle of 19.2 pixels, or 9.6 units.
    return std::max(0.0f, r - std::max(1.0f, r * 0.2f)) / ppu_;
}

void PaintCanvas::stamp(eng::Vec2 centre, float radius, eng::Color colour, bool reveal, float skipInside) {
    if (w_ <= 0 || h_ <= 0 || radius <= 0) return;
    float cx = (centre.x - area_.x) * ppu_, cy = (area_.y + area_.h - centre.y) * ppu_;
    float r = radius * ppu_;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - r - 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - r - 1)));
    int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(cx + r + 1)));
    int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(cy + r + 1)));
    if (x0 > x1 || y0 > y1) return;
    // A solid middle and a soft rim about a fifth of the radius wide, like a felt tip.
    float rim = std::max(1.0f, r * 0.2f);
    float outer2 = r * r;
    float solid = std::max(0.0f, r - rim), solid2 = solid * solid;
    float skip = skipInside * ppu_, skip2 = skip * skip;
    uint8_t cr = eng::Color::to8(colour.r), cg = eng::Color::to8(colour.g), cb = eng::Color::to8(colour.b);
    float ca = eng::clamp01(colour.a);
    auto& px = texture_->pixels().rgba;
    const bool fromArt = reveal && !art_.empty();
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
        float dy = y + 0.5f - cy;
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx;
            float d2 = dx * dx + dy * dy;
            // With skipInside at 0 nothing is skipped, since a squared distance is never below 0.
            if (d2 >= outer2 || d2 < skip2) continue;
            size_t i = static_cast<size_t>(y) * w_ + x;
            uint8_t m = mask_[i];
            if (!m) continue;
            float brush = d2 <= solid2 ? 1.0f : eng::clamp01((r - std::sqrt(d2)) / rim);
            if (brush <= 0) continue;
            uint8_t* p = &px[i * 4];
            if (fromArt) {
                const uint8_t* s = &art_.rgba[i * 4];
                // The art brings its own alpha; here the mask just decides whether the pixel may
                // be painted, and the colour's alpha plays no part.
                auto a = static_cast<uint8_t>(brush * s[3] + 0.5f);
                if (a > p[3] || p[0] != s[0] || p[1] != s[1] || p[2] != s[2]) {
                    p[0] = s[0]; p[1] = s[1]; p[2] = s[2];
                    p[3] = std::max(p[3], a);
                    changed = true;
                }
                continue;
            }
            auto a = static_cast<uint8_t>(brush * ca * m + 0.5f);
            // The newest colour replaces the old one while alpha only grows, so repeated passes
            // with one colour settle and stop causing texture updates.
            if (a > p[3] || p[0] != cr || p[1] != cg || p[2] != cb) {
                p[0] = cr; p[1] = cg; p[2] = cb;
                p[3] = std::max(p[3], a);
                changed = true;
            }
        }
    }
    if (changed) {
        anyPaint_ = true;
        texture_->markDirty({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
    }
}

void PaintCanvas::clear() {
    if (!anyPaint_) return;
    texture_->pixels().fill(eng::Color::clear());
    texture_->markAllDirty();
    anyPaint_ = false;
}

float PaintCanvas::coveredFraction() const {
    size_t inside = 0, painted = 0;
    const auto& px = texture_->bitmap().rgba;
    for (size_t i = 0; i < mask_.size(); ++i) {
        // Edge pixels less than half covered by the shape do not count, and paint counts from half
        // alpha.
        if (mask_[i] < 128) continue;
        ++inside;
        if (px[i * 4 + 3] >= 128) ++painted;
    }
    return inside ? static_cast<float>(painted) / inside : 0.0f;
}

}  // namespace game
