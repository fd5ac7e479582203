/*
 * Collects soft round stamps in a queue and later draws them, in order, into an RGBA texture
 * through a per-pixel coverage mask. stamp() clips a disc to a pixel box and either folds it into
 * an earlier one or appends it. The queue is emptied by flush(), which the texture calls through
 * its producer and the alpha readers call themselves. Mask and artwork are built inside const
 * methods, so the state they share is mutable. Stamps don't carry their picture, so setArt() has
 * to flush before it swaps the artwork.
 */
#include "game/gameplay/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/ShapeRaster.h"

namespace game {

PaintCanvas::PaintCanvas(const std::vector<Polygon>& area, float pixelsPerUnit) : areaShape_(area) {
    // The scale is read back from the frame, and mask() passes it on with the same 2, so that its
    // bitmap can match w_ by h_.
    RasterFrame frame = ShapeRaster::fillFrame(area, 2, pixelsPerUnit);
    area_ = frame.area;
    ppu_ = frame.pixelsPerUnit;
    w_ = frame.width;
    h_ = frame.height;
    texture_ = std::make_unique<eng::DynamicTexture>();
    int w = w_, h = h_;
    texture_->defer(w, h, [w, h] { return eng::Bitmap(w, h); });
    texture_->setProducer([this] { flush(); });
}

const std::vector<uint8_t>& PaintCanvas::mask() const {
    if (maskMade_) return mask_;
    // Set before the work, so a bitmap of the wrong size is not tried again: the mask then stays
    // all zero and draw() skips every pixel.
    maskMade_ = true;
    RasterArt art = ShapeRaster::fill(areaShape_, eng::Color::white(), 2, ppu_);
    mask_.assign(static_cast<size_t>(w_) * h_, 0);
    if (art.bitmap.width == w_ && art.bitmap.height == h_ && !art.bitmap.empty())
        for (size_t i = 0; i < mask_.size(); ++i) mask_[i] = art.bitmap.rgba[i * 4 + 3];
    areaShape_ = {};
    return mask_;
}

const eng::Bitmap& PaintCanvas::art() const {
    if (makeArt_) {
        // The maker is moved out and cleared before it is called, so it runs once, even if its
        // picture has the wrong size and art_ stays empty.
        auto make = std::move(makeArt_);
        makeArt_ = nullptr;
        eng::Bitmap bmp = make();
        if (bmp.width == w_ && bmp.height == h_ && !bmp.empty()) art_ = std::move(bmp);
    }
    return art_;
}

bool PaintCanvas::toPixel(eng::Vec2 p, int& x, int& y) const {
    x = static_cast<int>(std::floor((p.x - area_.x) * ppu_));
    // Level y grows upwards and rows grow downwards. With the area at y 0, height 10 and 2 pixels
    // per unit, a point at y 9 falls in row 2.
    y = static_cast<int>(std::floor((area_.y + area_.h - p.y) * ppu_));
    return x >= 0 && y >= 0 && x < w_ && y < h_;
}

uint8_t PaintCanvas::maskAt(eng::Vec2 p) const {
    int x, y;
    return toPixel(p, x, y) ? mask()[static_cast<size_t>(y) * w_ + x] : 0;
}

uint8_t PaintCanvas::paintAt(eng::Vec2 p) const {
    flush();
    int x, y;
    return toPixel(p, x, y) ? texture_->bitmap().rgba[(static_cast<size_t>(y) * w_ + x) * 4 + 3] : 0;
}

void PaintCanvas::setArt(eng::Bitmap art) {
    flush();  // queued revealing stamps show the art they were made with
    makeArt_ = nullptr;
    if (art.width == w_ && art.height == h_ && !art.empty()) art_ = std::move(art);
    else art_ = {};
}

void PaintCanvas::setArt(std::function<eng::Bitmap()> make) {
    flush();
    art_ = {};
    makeArt_ = std::move(make);
}

float PaintCanvas::solidRadius(float radius) const {
    // The rim rule must match the one in draw(). At one pixel per unit, radius 10 gives 8, while
    // radius 3 gives 2 because the rim is at least one pixel wide.
    float r = radius * ppu_;
    return std::max(0.0f, r - std::max(1.0f, r * 0.2f)) / ppu_;
}

bool PaintCanvas::boxOf(eng::Vec2 centre, float radius, Stamp& s) const {
    float cx = (centre.x - area_.x) * ppu_, cy = (area_.y + area_.h - centre.y) * ppu_;
    float r = radius * ppu_;
    // The box has a pixel to spare on each side and is clipped to the canvas; a disc wholly
    // outside ends with its corners crossed and is dropped.
    s.x0 = std::max(0, static_cast<int>(std::floor(cx - r - 1)));
    s.y0 = std::max(0, static_cast<int>(std::floor(cy - r - 1)));
    s.x1 = std::min(w_ - 1, static_cast<int>(std::ceil(cx + r + 1)));
    s.y1 = std::min(h_ - 1, static_cast<int>(std::ceil(cy + r + 1)));
    return s.x0 <= s.x1 && s.y0 <= s.y1;
}

void PaintCanvas::stamp(eng::Vec2 centre, float radius, eng::Color colour, bool reveal, float skipInside) {
    if (w_ <= 0 || h_ <= 0 || radius <= 0) return;
    Stamp s{centre, radius, skipInside, colour, reveal, 0, 0, 0, 0};
    if (!boxOf(centre, radius, s)) return;
    if (skipInside > 0 && merge(s)) return;
    pending_.push_back(s);
}

// A blob that grows stamps the same disc again, larger, skipping what the last stamp made
// solid. Drawing just the larger disc (without that skip) gives the same pixels, because a
// larger disc paints every pixel at least as strongly in the same colour. The earlier
// stamp may be moved up to the new one only past stamps that touch none of its pixels.
bool PaintCanvas::merge(const Stamp& s) {
    constexpr size_t kLookBack = 32;
    size_t stop = pending_.size() > kLookBack ? pending_.size() - kLookBack : 0;
    for (size_t i = pending_.size(); i-- > stop;) {
        const Stamp& e = pending_[i];
        bool same = e.centre.x == s.centre.x && e.centre.y == s.centre.y && e.reveal == s.reveal &&
                    e.colour.r == s.colour.r && e.colour.g == s.colour.g && e.colour.b == s.colour.b &&
                    e.colour.a == s.colour.a && e.radius < s.radius && solidRadius(e.radius) == s.skipInside;
        if (same) {
            Stamp merged = s;
            // Keeping the older skip lets a whole chain of stamps shrink to one. At one pixel per
            // unit, radius 5 followed by radius 10 with skip 4 becomes radius 10 with skip 0.
            merged.skipInside = e.skipInside;
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            pending_.push_back(merged);
            return true;
        }
        bool overlaps = e.x0 <= s.x1 && s.x0 <= e.x1 && e.y0 <= s.y1 && s.y0 <= e.y1;
        if (overlaps) return false;
    }
    return false;
}

void PaintCanvas::flush() const {
    for (const Stamp& s : pending_) draw(s);
    pending_.clear();
}

void PaintCanvas::draw(const Stamp& st) const {
    float cx = (st.centre.x - area_.x) * ppu_, cy = (area_.y + area_.h - st.centre.y) * ppu_;
    float r = st.radius * ppu_;
    const int x0 = st.x0, y0 = st.y0, x1 = st.x1, y1 = st.y1;
    // A solid middle and a soft rim about a fifth of the radius wide, like a felt tip.
    float rim = std::max(1.0f, r * 0.2f);
    float outer2 = r * r;
    float solid = std::max(0.0f, r - rim), solid2 = solid * solid;
    float skip = st.skipInside * ppu_, skip2 = skip * skip;
    const eng::Color& colour = st.colour;
    uint8_t cr = eng::Color::to8(colour.r), cg = eng::Color::to8(colour.g), cb = eng::Color::to8(colour.b);
    float ca = eng::clamp01(colour.a);
    auto& px = texture_->pixels().rgba;
    const std::vector<uint8_t>& mask = this->mask();
    // Only a revealing stamp calls art(), so plain colours never set off the artwork maker.
    const eng::Bitmap& art = st.reveal ? this->art() : art_;
    const bool fromArt = st.reveal && !art.empty();
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
        float dy = y + 0.5f - cy;
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx;
            float d2 = dx * dx + dy * dy;
            if (d2 >= outer2 || d2 < skip2) continue;
            size_t i = static_cast<size_t>(y) * w_ + x;
            uint8_t m = mask[i];
            if (!m) continue;
            // With r = 10 the rim is 2 pixels, so a pixel 9 from the centre gets half strength.
            float brush = d2 <= solid2 ? 1.0f : eng::clamp01((r - std::sqrt(d2)) / rim);
            if (brush <= 0) continue;
            uint8_t* p = &px[i * 4];
            if (fromArt) {
                const uint8_t* s = &art.rgba[i * 4];
                // The picture's own alpha shapes the edge here; the mask only decides whether the
                // pixel is touched.
                auto a = static_cast<uint8_t>(brush * s[3] + 0.5f);
                if (a > p[3] || p[0] != s[0] || p[1] != s[1] || p[2] != s[2]) {
                    p[0] = s[0]; p[1] = s[1]; p[2] = s[2];
                    p[3] = std::max(p[3], a);
                    changed = true;
                }
                continue;
            }
            auto a = static_cast<uint8_t>(brush * ca * m + 0.5f);
            // The newest colour replaces the old one even under a weaker stamp, but alpha keeps
            // the larger value.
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
    // Queued stamps are dropped undrawn, and if none had reached the pixels the texture needs no
    // wipe or upload.
    pending_.clear();
    if (!anyPaint_) return;
    texture_->pixels().fill(eng::Color::clear());
    texture_->markAllDirty();
    anyPaint_ = false;
}

float PaintCanvas::coveredFraction() const {
    flush();
    size_t inside = 0, painted = 0;
    const auto& px = texture_->bitmap().rgba;
    const std::vector<uint8_t>& mask = this->mask();
    for (size_t i = 0; i < mask.size(); ++i) {
        // A pixel counts as inside, and as painted, from half coverage up, so soft edges don't
        // hold the share below 1. An empty mask gives 0.
        if (mask[i] < 128) continue;
        ++inside;
        if (px[i * 4 + 3] >= 128) ++painted;
    }
    return inside ? static_cast<float>(painted) / inside : 0.0f;
}

}  // namespace game
