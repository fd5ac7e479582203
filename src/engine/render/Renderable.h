// The base of every component that draws: sprites, lines, trails, particles and the UI
// graphics. Once per frame the render system calls draw() on every enabled renderable of
// an active object, in sorted order (see SortingGroup.h), with a DrawContext that knows
// the alpha, clip and projection in force for it.
//
//   class Dot : public eng::Renderable {
//       void draw(eng::DrawContext& ctx) override {
//           ctx.drawSprite("fx/dot", transform().localToWorld(), {20, 20}, {0.5f, 0.5f}, colour);
//       }
//   };
#pragma once

#include "engine/core/Component.h"

namespace eng {

class DrawContext;

class Renderable : public Component {
public:
    virtual void draw(DrawContext& ctx) = 0;

    // Outside a sorting group: the order among world renderers and world layers.
    // Inside one: the order within that layer (0 keeps hierarchy order).
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace eng
