#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteMask.h"

namespace eng {

bool SpriteRenderer::facingAway() const {
    float y = std::fmod(transform().eulerAngles().y, 360.0f);
    if (y < 0) y += 360.0f;
    return y > 90.0f && y < 270.0f;
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (sprite_.empty()) return;
    bool showBack = !back_.empty() && facingAway();
    const SpriteInfo* s = ctx.findSprite(showBack ? back_ : sprite_);
    Vec2 size = size_ ? *size_ : (s ? Vec2{static_cast<float>(s->w), static_cast<float>(s->h)} : Vec2{});
    if (size.x == 0 || size.y == 0) return;
    // Art authors its pivot measured from the top (SVG is y-down); ours is from the bottom.
    Vec2 pivot = pivot_ ? *pivot_ : (s ? Vec2{s->pivotX, 1.0f - s->pivotY} : Vec2{0.5f, 0.5f});
    // Seen from behind, the quad's corners come out mirrored; the back art is painted as
    // seen from behind, so undo the mirror for it.
    bool fx = flipX_ != showBack;
    const Mat4& world = transform().localToWorld();
    ctx.setBlend(blend_);

    auto drawOnce = [&] {
        if (!s) ctx.drawRect(world, size, pivot, color_);
        else if (mode_ == SpriteDrawMode::Sliced) ctx.drawSliced(*s, world, size, pivot, color_);
        else ctx.drawSprite(*s, world, size, pivot, color_, fx, flipY_);
    };
    if (mask_ == MaskInteraction::None) {
        drawOnce();
        return;
    }
    static thread_local std::vector<Rect> pieces;
    SpriteMask::regions(ctx, mask_, ctx.designBounds(world, size, pivot), pieces);
    for (const Rect& r : pieces) {
        ctx.pushClip(r);
        drawOnce();
        ctx.popClip();
    }
}

}  // namespace eng
