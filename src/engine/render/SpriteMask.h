// A mask that sprites can opt into (SpriteRenderer::setMaskInteraction): "visible inside"
// sprites show only where some active mask is, "visible outside" sprites only where none is.
//
// Limit: the backends have scissor rectangles, not stencils, so a mask is its world
// bounding rectangle (as seen by the layer the sprite is drawn in), not the shape of its
// sprite: a round mask cuts a square. Every active mask applies to every opted-in sprite,
// wherever both sit in the hierarchy. A sprite under several masks is drawn once per
// rectangle of the split area; where masks overlap it is still drawn once.
//
//   auto& m = patch.add<eng::SpriteMask>();
//   m.setSprite("removal/patch");   // or m.setSize({150, 150});
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

class DrawContext;

class SpriteMask : public Component {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    // Overrides the sprite's size (local units); with neither the mask is 1 x 1.
    const std::optional<Vec2>& size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    // The mask's bounding rectangle in design space, seen through the context's view.
    Rect designBounds(const DrawContext& ctx) const;

    // The parts of `area` (design space) a sprite with this interaction shows in, given
    // the context's active masks. None gives the whole area.
    static void regions(const DrawContext& ctx, MaskInteraction interaction, Rect area, std::vector<Rect>& out);
    // Splits `area` into non-overlapping rectangles that lie inside some mask (inside =
    // true) or outside all of them (inside = false). Adjacent pieces of a row are merged.
    static void split(const std::vector<Rect>& masks, Rect area, bool inside, std::vector<Rect>& out);

private:
    std::string sprite_;
    std::optional<Vec2> size_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace eng
