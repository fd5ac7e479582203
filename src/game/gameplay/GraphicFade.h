// Alpha tweens for any UI graphic or sprite, bound to the graphic's object.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

inline eng::Tween& fadeGraphic(eng::Graphic& g, float alpha, float seconds) {
    eng::Ref<eng::Graphic> ref(&g);
    return eng::tween::to(
        g.gameObject(), [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float a) { if (auto* x = ref.get()) x->setAlpha(a); }, alpha, seconds);
}

inline eng::Tween& fadeSprite(eng::SpriteRenderer& s, float alpha, float seconds) {
    eng::Ref<eng::SpriteRenderer> ref(&s);
    return eng::tween::to(
        s.gameObject(), [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](float a) { if (auto* x = ref.get()) x->setAlpha(a); }, alpha, seconds);
}

}  // namespace game
