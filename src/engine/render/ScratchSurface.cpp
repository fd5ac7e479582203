/*
 * Lets a brush wear away or uncover a picture, pixel by pixel. The source picture is kept
 * untouched beside one coverage byte per pixel, and the texture's alpha is worked out from the
 * two, so changing mode or resetting loses nothing. World and local strokes are converted to
 * picture pixels and end in stampPixels, which raises coverage, updates the progress count and
 * marks the changed area dirty. The picture, coverage and texture must have the same dimensions,
 * because one index addresses all three.
 */
#include "engine/render/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng {
namespace {
// Pixels fainter than this do not count towards the cleared fraction: a soft edge that
// nobody can see should not keep a layer from being "done".
constexpr uint8_t kVisibleAlpha = 32;
// Half coverage counts as cleared, so the soft rim of a stroke counts only in its inner part.
constexpr uint8_t kClearedAt = 128;
}  // namespace

ScratchSurface::ScratchSurface() : texture_(std::make_unique<DynamicTexture>(Bitmap(1, 1))) {}

ScratchSurface::~ScratchSurface() = default;

void ScratchSurface::setPicture(Bitmap picture, std::optional<Rect> localArea) {
    if (picture.empty()) picture = Bitmap(1, 1);
    picture_ = std::move(picture);
    area_ = localArea;
    cleared_.assign(static_cast<size_t>(picture_.width) * picture_.height, 0);
    visiblePixels_ = 0;
    for (size_t i = 0; i < cleared_.size(); ++i)
        if (picture_.rgba[i * 4 + 3] >= kVisibleAlpha) ++visiblePixels_;
    clearedPixels_ = 0;
    // The texture takes the new size before the loop, since refreshPixel writes to it at the
    // picture's indices.
    texture_->set(Bitmap(picture_.width, picture_.height));
    for (size_t i = 0; i < cleared_.size(); ++i) refreshPixel(i);
    texture_->markAllDirty();
}

// Coverage and counts stay as they are; only the alpha derived from them is redone.
void ScratchSurface::setMode(Mode m) {
    if (m == mode_) return;
    mode_ = m;
    for (size_t i = 0; i < cleared_.size(); ++i) refreshPixel(i);
    texture_->markAllDirty();
}

Rect ScratchSurface::localArea() const {
    if (area_) return *area_;
    if (auto* rt = gameObject().rectTransform()) return rt->rect();
    // With no area and no RectTransform, one pixel is one unit, centred: 200 x 100 gives {-100,
    // -50, 200, 100}.
    float w = static_cast<float>(picture_.width), h = static_cast<float>(picture_.height);
    return {-w * 0.5f, -h * 0.5f, w, h};
}

float ScratchSurface::pixelsPerLocalUnit() const {
    Rect a = localArea();
    float sx = a.w > 0 ? picture_.width / a.w : 0;
    float sy = a.h > 0 ? picture_.height / a.h : 0;
    // A stretched picture has two scales, and their mean keeps the brush round in pixels: 2 across
    // and 4 down gives 3.
    return (sx + sy) * 0.5f;
}

void ScratchSurface::refreshPixel(size_t i) {
    const uint8_t* s = &picture_.rgba[i * 4];
    uint8_t* d = &texture_->pixels().rgba[i * 4];
    unsigned keep = mode_ == Mode::Erase ? 255u - cleared_[i] : cleared_[i];
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    // Adding 127 rounds the division. Source alpha 200 with coverage 64 gives 150 in Erase mode
    // and 50 otherwise.
    d[3] = static_cast<uint8_t>((s[3] * keep + 127) / 255);
}

void ScratchSurface::stampPixels(float cx, float cy, float r) {
    const int w = picture_.width, h = picture_.height;
    if (r <= 0 || w <= 0 || h <= 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - r - 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - r - 1)));
    int x1 = std::min(w - 1, static_cast<int>(std::ceil(cx + r + 1)));
    int y1 = std::min(h - 1, static_cast<int>(std::ceil(cy + r + 1)));
    if (x0 > x1 || y0 > y1) return;
    // Even at softness 0 the edge fades over one pixel, which smooths it and keeps the division
    // below from dividing by zero.
    const float rim = std::max(1.0f, r * std::clamp(softness, 0.0f, 1.0f));
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
        float dy = y + 0.5f - cy;
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx;
            // With r 10 and softness 0.5 the rim is 5 wide: a pixel 7 away gets 0.6, stored as 153
            // and cleared, while one 8 away gets 0.4, stored as 102 and not.
            float k = clamp01((r - std::sqrt(dx * dx + dy * dy)) / rim);
            if (k <= 0) continue;
            size_t i = static_cast<size_t>(y) * w + x;
            auto c = static_cast<uint8_t>(k * 255 + 0.5f);
            // Coverage keeps the maximum and never adds up, so overlapping discs do not harden the
            // soft edge.
            if (c <= cleared_[i]) continue;
            bool was = cleared_[i] >= kClearedAt;
            cleared_[i] = c;
            // Counted only when crossing the threshold, so a pixel is counted once however often
            // it is brushed.
            if (!was && c >= kClearedAt && picture_.rgba[i * 4 + 3] >= kVisibleAlpha) ++clearedPixels_;
            refreshPixel(i);
            changed = true;
        }
    }
    if (changed) texture_->markDirty({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
}

void ScratchSurface::scratchLocal(Vec2 local, float localRadius) {
    Rect a = localArea();
    if (a.w <= 0 || a.h <= 0) return;
    float px = (local.x - a.x) / a.w * picture_.width;
    // Local y points up while picture rows run down, so the top edge of the area maps to row 0.
    float py = (a.y + a.h - local.y) / a.h * picture_.height;
    stampPixels(px, py, localRadius * pixelsPerLocalUnit());
}

bool ScratchSurface::worldToPixel(Vec3 world, float& px, float& py) const {
    Rect a = localArea();
    if (a.w <= 0 || a.h <= 0) return false;
    Vec3 l = transform().inverseTransformPoint(world);
    px = (l.x - a.x) / a.w * picture_.width;
    py = (a.y + a.h - l.y) / a.h * picture_.height;
    return true;
}

void ScratchSurface::scratchAt(Vec3 world, float worldRadius) {
    float px, py;
    if (!worldToPixel(world, px, py)) return;
    float scale = std::abs(transform().lossyScale().x);
    // A scale close to zero would blow up the radius. The x scale alone sets the brush size, and
    // abs lets mirrored objects work.
    if (scale <= 1e-6f) return;
    stampPixels(px, py, worldRadius / scale * pixelsPerLocalUnit());
}

void ScratchSurface::scratchLine(Vec3 fromWorld, Vec3 toWorld, float worldRadius) {
    float ax, ay, bx, by;
    if (!worldToPixel(fromWorld, ax, ay) || !worldToPixel(toWorld, bx, by)) return;
    float scale = std::abs(transform().lossyScale().x);
    if (scale <= 1e-6f) return;
    float r = worldRadius / scale * pixelsPerLocalUnit();
    if (r <= 0) return;
    float len = std::hypot(bx - ax, by - ay);
    // Discs a third of the radius apart leave a trail without scallops.
    int steps = std::max(1, static_cast<int>(std::ceil(len / std::max(0.5f, r / 3))));
    for (int s = 0; s <= steps; ++s) {
        float t = static_cast<float>(s) / steps;
        stampPixels(ax + (bx - ax) * t, ay + (by - ay) * t, r);
    }
}

void ScratchSurface::clearAll() {
    std::fill(cleared_.begin(), cleared_.end(), uint8_t{255});
    clearedPixels_ = visiblePixels_;
    for (size_t i = 0; i < cleared_.size(); ++i) refreshPixel(i);
    texture_->markAllDirty();
}

void ScratchSurface::reset() {
    std::fill(cleared_.begin(), cleared_.end(), uint8_t{0});
    clearedPixels_ = 0;
    for (size_t i = 0; i < cleared_.size(); ++i) refreshPixel(i);
    texture_->markAllDirty();
    // Forgetting the brush position makes the next stroke start with a single disc instead of a
    // line from before the reset.
    lastBrush_.reset();
}

float ScratchSurface::clearedFraction() const {
    // A picture with nothing visible counts as fully cleared, which also avoids dividing by zero.
    if (visiblePixels_ == 0) return 1.0f;
    return static_cast<float>(clearedPixels_) / static_cast<float>(visiblePixels_);
}

float ScratchSurface::clearedAtLocal(Vec2 local) const {
    Rect a = localArea();
    if (a.w <= 0 || a.h <= 0) return 0;
    // floor matters before the cast: -0.3 becomes -1 and is rejected, where plain truncation would
    // give column 0.
    int x = static_cast<int>(std::floor((local.x - a.x) / a.w * picture_.width));
    int y = static_cast<int>(std::floor((a.y + a.h - local.y) / a.h * picture_.height));
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return 0;
    return cleared_[static_cast<size_t>(y) * picture_.width + x] / 255.0f;
}

void ScratchSurface::lateUpdate() {
    GameObject* b = brush.get();
    if (!brushing || !b) {
        // Lifting or losing the brush ends the stroke, so the next one does not draw a line across
        // the gap.
        lastBrush_.reset();
        return;
    }
    Vec3 at = b->transform().position();
    if (lastBrush_) scratchLine(*lastBrush_, at, brushRadius);
    else scratchAt(at, brushRadius);
    lastBrush_ = at;
}

}  // namespace eng
