// Small motion helpers the hub's steps share: sliding a UI rect along one axis while
// another tween may move the other axis, and guarded show/hide of optional objects.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game::hub {

// The customer animator's parameters.
inline constexpr const char* kIsIdle = "isIdle";
inline constexpr const char* kGoAfterReaction = "goAfterReaction";

inline eng::Tween& anchorX(eng::RectTransform& rt, float x, float duration) {
    eng::RectTransform* r = &rt;
    return eng::tween::to(rt.gameObject(), [r] { return r->anchoredPosition().x; },
                          [r](float v) { r->setAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration);
}

inline eng::Tween& anchorY(eng::RectTransform& rt, float y, float duration) {
    eng::RectTransform* r = &rt;
    return eng::tween::to(rt.gameObject(), [r] { return r->anchoredPosition().y; },
                          [r](float v) { r->setAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration);
}

inline void setShown(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->setActive(on);
}

template <class T>
void setShown(const eng::Ref<T>& c, bool on) {
    if (auto* p = c.get()) p->gameObject().setActive(on);
}

inline bool isShown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeSelf(); }

}  // namespace game::hub
