/*
 * Builds each tween from a getter, a setter, a target value and a duration, handed to the general
 * to(). Images and texts share two colour templates, while group alpha and image fill supply their
 * own accessors.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::tween {

namespace {

// The widget is read through a weak reference: it may be removed from a living object.
template <class W>
Tween& alphaOf(W& w, float alpha, float d) {
    Ref<W> r(w);
    // The lambdas outlive this call, so they capture the weak reference by value. The setter
    // rereads the colour at each step, keeping red, green and blue changes made meanwhile.
    return to(
        w.gameObject(), [r] { return r ? r->color().a : 0.0f; },
        [r](float a) { if (W* p = r.get()) p->setColor(p->color().withAlpha(a)); }, alpha, d);
}

template <class W>
Tween& colourOf(W& w, Color c, float d) {
    Ref<W> r(w);
    return to(
        w.gameObject(), [r] { return r ? r->color() : Color{}; },
        [r](Color v) { if (W* p = r.get()) p->setColor(v); }, c, d);
}

}  // namespace

Tween& fade(Image& image, float alpha, float d) { return alphaOf(image, alpha, d); }
Tween& fade(Text& text, float alpha, float d) { return alphaOf(text, alpha, d); }

Tween& fade(CanvasGroup& group, float alpha, float d) {
    Ref<CanvasGroup> r(group);
    return to(
        group.gameObject(), [r] { return r ? r->alpha() : 0.0f; },
        [r](float a) { if (CanvasGroup* g = r.get()) g->setAlpha(a); }, alpha, d);
}

Tween& fillAmount(Image& image, float amount, float d) {
    Ref<Image> r(image);
    return to(
        image.gameObject(), [r] { return r ? r->fillAmount() : 0.0f; },
        [r](float v) { if (Image* i = r.get()) i->setFillAmount(v); }, amount, d);
}

Tween& colour(Image& image, Color c, float d) { return colourOf(image, c, d); }
// Unlike a fade, this makes the text render its texture again as red, green or blue moves.
Tween& colour(Text& text, Color c, float d) { return colourOf(text, c, d); }

}  // namespace eng::tween
