// A sprite from the atlas drawn on its object.
//
// By default the quad is the sprite's pixel size (one world unit per pixel) with the
// sprite's authored pivot (art measures it from the top; it is turned round to our y-up
// convention); setSize and setPivot override them. The transform scales, rotates and
// places it. In a perspective view a sprite turned about Y narrows as it turns; once its
// world Y rotation is past 90 degrees (up to 270) it faces away from the camera and shows
// its back sprite when it has one (drawn unmirrored, the way it was painted).
//
//   auto& sr = obj.add<eng::SpriteRenderer>();
//   sr.setSprite("studio/chair");
//   sr.setSortingOrder(5000);
//   sr.setMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"

namespace eng {

// How a sprite reacts to the active sprite masks (see SpriteMask.h).
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    // Empty: no back; the front is drawn from behind too (mirrored, as a flat card would be).
    const std::string& backSprite() const { return back_; }
    void setBackSprite(std::string name) { back_ = std::move(name); }

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    const std::optional<Vec2>& size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    void clearSize() { size_.reset(); }
    // Overrides the sprite's authored pivot (fractions, 0, 0 = bottom-left).
    const std::optional<Vec2>& pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    void clearPivot() { pivot_.reset(); }

    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    SpriteDrawMode drawMode() const { return mode_; }
    void setDrawMode(SpriteDrawMode m) { mode_ = m; }
    MaskInteraction maskInteraction() const { return mask_; }
    void setMaskInteraction(MaskInteraction m) { mask_ = m; }
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode b) { blend_ = b; }

    // World Y rotation (folded into 0..360) strictly between 90 and 270 degrees.
    bool facingAway() const;

    void draw(DrawContext& ctx) override;

private:
    std::string sprite_, back_;
    Color color_ = Color::white();
    std::optional<Vec2> size_, pivot_;
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode mode_ = SpriteDrawMode::Simple;
    MaskInteraction mask_ = MaskInteraction::None;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace eng
