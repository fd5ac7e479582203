/*
 * Turns polylines into evenly spaced dot positions and draws them as sprites, or as plain squares
 * when the dot sprite is not found.
 */
#include "content/levels/DottedGuide.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace content {

void DottedGuide::addPath(const std::vector<eng::Vec2>& pts, float spacing) {
    if (pts.empty() || spacing <= 0) return;
    dots.push_back({pts[0].x, pts[0].y, 0});
    // Distance walked since the last dot, carried over corners. With spacing 10 and a 25-unit
    // segment, dots fall at 10 and 20, carry is 5, and the next segment's first dot is 5 units in.
    // A zero-length segment adds none, so the division is never reached.
    float carry = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        eng::Vec2 a = pts[i - 1], b = pts[i];
        float len = eng::Vec2::distance(a, b);
        float d = spacing - carry;
        while (d <= len) {
            eng::Vec2 p = eng::Vec2::lerp(a, b, d / len);
            dots.push_back({p.x, p.y, 0});
            d += spacing;
        }
        carry = len - (d - spacing);
    }
}

void DottedGuide::draw(eng::DrawContext& ctx) {
    const eng::SpriteInfo* dot = ctx.findSprite("gameplay/dotted_dot");
    eng::Color c = drawColor();
    if (c.a * ctx.alpha() <= 0.001f) return;
    const eng::Mat4& world = transform().localToWorld();
    for (const eng::Vec3& p : dots) {
        eng::Mat4 m = world * eng::Mat4::translation(p);
        if (dot) ctx.drawSprite(*dot, m, {dotSize, dotSize}, {0.5f, 0.5f}, c);
        else ctx.drawRect(m, {dotSize, dotSize}, {0.5f, 0.5f}, c);
    }
}

}  // namespace content
