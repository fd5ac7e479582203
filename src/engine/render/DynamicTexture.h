// Pixels that the caller owns and changes at run time (rendered text, a paint canvas),
// drawn with DrawContext::drawBitmap. The render system uploads them to each renderer
// lazily: the first draw creates the texture, later draws send only the rectangles that
// changed since that renderer last saw them. Destroying the DynamicTexture frees its
// textures at the next frame.
//
//   eng::DynamicTexture canvas(eng::Bitmap(512, 512));
//   canvas.pixels().setPixel(10, 10, {255, 0, 0, 255});
//   canvas.markDirty({10, 10, 1, 1});
//   canvas.update(stampBitmap, 100, 40);          // copy + mark in one go
//   ctx.drawBitmap(canvas, world, {512, 512}, {0.5f, 0.5f}, eng::Color::white());
//
// An owner that changes its pixels often but only needs them when they are shown (a
// paint canvas in a headless run) sets a producer: work it queued is drawn into the
// pixels when a renderer is about to read them (prepare()), and never if none does.
//
// A picture that is costly to make and may never be shown (level art in a headless run)
// is made on first read instead: `defer(w, h, make)` gives the size at once and calls
// `make` only when something asks for the pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/assets/Bitmap.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace eng {

class DynamicTexture : public Tracked {
public:
    DynamicTexture() = default;
    explicit DynamicTexture(Bitmap pixels, bool smooth = true);

    const Bitmap& bitmap() const {
        if (make_) materialise();
        return pixels_;
    }
    int width() const { return make_ ? deferredW_ : pixels_.width; }
    int height() const { return make_ ? deferredH_ : pixels_.height; }
    bool smooth() const { return smooth_; }

    // The picture is `make()`, made when its pixels are first read; until then it holds no
    // memory and reports the size given here. A result of another size counts as a new shape.
    void defer(int width, int height, std::function<Bitmap()> make);
    bool deferred() const { return static_cast<bool>(make_); }

    // Replaces the whole picture (the size may change).
    void set(Bitmap pixels);
    // Copies src over the picture with its top-left at (x, y) and marks that area.
    void update(const Bitmap& src, int x, int y);
    // Direct access; call markDirty with what was changed.
    Bitmap& pixels() {
        if (make_) materialise();
        return pixels_;
    }
    void markDirty(PixelRect area);
    void markAllDirty() { markDirty({0, 0, width(), height()}); }
    // Called by prepare() to bring the pixels up to date; the producer must not outlive
    // what it refers to (the owner sets it and owns this texture).
    void setProducer(std::function<void()> producer) { producer_ = std::move(producer); }
    // Runs the producer, if any: renderers call this before reading the pixels.
    void prepare() {
        if (producer_) producer_();
    }

    // ---- used by the texture cache ----
    uint64_t version() const { return version_; }
    // Bumps when the size changes: the texture must be made again.
    uint64_t shapeVersion() const { return shape_; }
    // The area changed since `version` (nullopt: unknown, send everything).
    std::optional<PixelRect> dirtySince(uint64_t version) const;

private:
    struct Change {
        uint64_t version = 0;
        PixelRect area;
    };
    void materialise() const;

    mutable Bitmap pixels_;
    mutable std::function<Bitmap()> make_;
    int deferredW_ = 0, deferredH_ = 0;
    std::function<void()> producer_;
    bool smooth_ = true;
    uint64_t version_ = 1;
    mutable uint64_t shape_ = 1;
    // Recent changes, oldest overwritten first; a renderer further behind gets a full upload.
    std::array<Change, 16> changes_{};
    size_t nextChange_ = 0;
    uint64_t oldestKnown_ = 1;  // changes after this version are all in changes_
};

}  // namespace eng
