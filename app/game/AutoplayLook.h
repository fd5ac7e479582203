// What the emoji autoplay reads off the screen, the way a player's eye would: whether an
// object shows, whether a control would take a press, and where its middle is.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace app::look {

inline bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

// The design-space centre of an object.
inline eng::Vec2 centre(const eng::GameObject& o) {
    if (auto* rt = o.rectTransform()) {
        eng::Vec3 c[4];
        rt->worldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    return o.transform().position().xy();
}

inline bool interactable(const eng::GameObject* o) {
    if (!shown(o)) return false;
    auto* b = o->get<eng::Button>();
    return !b || b->isInteractable();
}

inline std::string activeScene() {
    eng::Engine* e = eng::Engine::current();
    return e ? e->scenes().activeSceneName() : std::string{};
}

// First object of that name in the active scene, then among the persistent ones (the overlay).
inline eng::GameObject* anyFind(const char* name) {
    eng::Engine* e = eng::Engine::current();
    return e ? e->scenes().find(name) : nullptr;
}

}  // namespace app::look
