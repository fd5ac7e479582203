// Base of the UI pictures (Image, Text): a colour, a raycast switch and a tint.
//
// The colour is what game code sets; the tint is a second multiplier owned by a Button's
// colour transition, so pressing a button never overwrites the colour the game chose.
// A Graphic is drawn only under a Canvas.
#pragma once

#include "engine/render/Renderable.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

class Graphic : public Renderable {
public:
    static constexpr Kind kKind = Kind::Graphic;
    Graphic() { setKind(kKind); }
    Color color() const { return color_; }
    virtual void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { setColor(color_.withAlpha(a)); }

    // Whether pointers can hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // Colour times tint: what is drawn, before canvas-group alpha.
    Color drawColor() const { return color_ * tint_; }

    // The canvas that draws this graphic (nearest above), or null.
    Canvas* canvas() const;

protected:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace eng
