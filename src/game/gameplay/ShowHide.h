// Null-safe show and hide for the scene objects the drawing scene's controller refers to
// (a reference may be empty when the scene leaves a part out).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

inline void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// The object of a referenced component.
template <class T>
void showRef(const eng::Ref<T>& r, bool on) {
    if (auto* c = r.get()) c->gameObject().setActive(on);
}

}  // namespace game
