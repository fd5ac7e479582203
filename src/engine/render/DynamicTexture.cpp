#include "engine/render/DynamicTexture.h"

#include <algorithm>

namespace eng {

namespace {
PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not take part, or its corner would stretch the union.
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

DynamicTexture::DynamicTexture(Bitmap pixels, bool smooth) : pixels_(std::move(pixels)), smooth_(smooth) {}

void DynamicTexture::defer(int width, int height, std::function<Bitmap()> make) {
    if (!make) return;
    if (width != this->width() || height != this->height()) ++shape_;
    pixels_ = {};
    make_ = std::move(make);
    deferredW_ = width;
    deferredH_ = height;
    markAllDirty();  // a renderer that holds the old picture sends the new one
}

void DynamicTexture::materialise() const {
    // Taken out first, so that make() reading this texture cannot run it again.
    auto make = std::move(make_);
    make_ = nullptr;
    pixels_ = make();
    if (pixels_.width != deferredW_ || pixels_.height != deferredH_) ++shape_;
}

void DynamicTexture::set(Bitmap pixels) {
    bool reshaped = pixels.width != width() || pixels.height != height();
    make_ = nullptr;
    pixels_ = std::move(pixels);
    if (reshaped) ++shape_;
    markAllDirty();
}

void DynamicTexture::update(const Bitmap& src, int x, int y) {
    pixels().blit(src, x, y);
    markDirty({x, y, src.width, src.height});
}

void DynamicTexture::markDirty(PixelRect area) {
    area = PixelRect::intersect(area, {0, 0, width(), height()});
    if (area.empty()) return;
    ++version_;
    Change& slot = changes_[nextChange_];
    // The slot being overwritten holds the oldest change; anyone older than it must now
    // take a full upload.
    if (slot.version != 0) oldestKnown_ = slot.version;
    slot = {version_, area};
    nextChange_ = (nextChange_ + 1) % changes_.size();
}

// After 17 marks version_ is 18 and change 2 has been overwritten, so a reader at 2 gets changes 3
// to 18 united, while one at 1 gets nullopt.
std::optional<PixelRect> DynamicTexture::dirtySince(uint64_t version) const {
    if (version >= version_) return PixelRect{};
    if (version < oldestKnown_) return std::nullopt;
    PixelRect all{};
    for (const Change& c : changes_)
        if (c.version > version) all = unite(all, c.area);
    return all;
}

}  // namespace eng
