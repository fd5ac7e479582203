// A UI picture: a sprite from the atlas (or a caller's DynamicTexture) stretched over the
// object's rect, tinted by its colour.
//
// Types: Simple (the whole picture), Sliced (nine-slice borders keep their size) and
// Filled (only fillAmount of it shows: horizontally, vertically or as a radial sweep from
// fillOrigin, for progress bars and timers). Without a sprite or texture the rect is drawn
// as a plain colour block. Images take pointer hits by default (raycastTarget).
//
//   auto& img = obj.add<eng::Image>("ui/progress_bar");
//   img.setType(eng::Image::Type::Filled);
//   img.setFillAmount(0.25f);
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DynamicTexture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    // Shows a caller-owned texture instead of the sprite; null goes back to the sprite.
    // A texture is always drawn whole (Simple, with preserveAspect honoured).
    DynamicTexture* texture() const { return texture_.get(); }
    void setTexture(DynamicTexture* t) { texture_.reset(t); }

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fill_.method; }
    void setFillMethod(FillMethod m) { fill_.method = m; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin() const { return fill_.origin; }
    void setFillOrigin(int o) { fill_.origin = o; }
    bool fillClockwise() const { return fill_.clockwise; }
    void setFillClockwise(bool on) { fill_.clockwise = on; }
    float fillAmount() const { return fill_.amount; }
    void setFillAmount(float a) { fill_.amount = clamp01(a); }
    const FillSettings& fill() const { return fill_; }
    // Sliced: draw the middle part too.
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on) { fillCenter_ = on; }
    // Simple and Filled: fit the picture inside the rect without stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rect to the picture's pixel size (1 px = 1 design unit). Without a known
    // picture (no atlas, missing sprite) the size stays and a line is logged.
    void setNativeSize();
    // The picture's pixel size, or (0, 0) when it is not known.
    Vec2 nativeSize() const;

    void draw(DrawContext& ctx) override;

private:
    std::string sprite_;
    Ref<DynamicTexture> texture_;
    Type type_ = Type::Simple;
    FillSettings fill_;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace eng
