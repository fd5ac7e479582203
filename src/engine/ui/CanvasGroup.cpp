#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

CanvasGroup::State CanvasGroup::resolve(const GameObject& obj) {
    State s;
    for (const GameObject* o = &obj; o; o = o->parent()) {
        // Walks the components directly: this runs every frame per button, so no lists.
        for (auto& c : o->components()) {
            if (c->kind() != Kind::CanvasGroup) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->enabled() || g->life().destroyed) continue;
            s.alpha *= g->alpha_;
            s.interactable = s.interactable && g->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
        }
    }
    return s;
}

}  // namespace eng
