#include "engine/ui/UiRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSpace.h"

namespace eng {

namespace {

struct Layer {
    Canvas* canvas = nullptr;
    bool overlay = false;
    int order = 0;
    int index = 0;  // when the layer was met, which decides between equal orders
};

// The draw order of the render system: layers by (overlay, order, first met), and within a
// layer by the renderer's own order, then hierarchy.
struct Key {
    bool overlay = false;
    int order = 0, layer = 0, renderer = 0;
    bool below(const Key& o) const {
        if (overlay != o.overlay) return !overlay;
        if (order != o.order) return order < o.order;
        if (layer != o.layer) return layer < o.layer;
        return renderer < o.renderer;
    }
};

struct Search {
    Vec2 point;
    UiHit best;
    Key bestKey;
    int layers = 0;

    // Visited in hierarchy order, so a later hit with an equal key is drawn on top.
    void offer(const Layer& layer, Graphic& g) {
        Key k{layer.overlay, layer.order, layer.index, g.sortingOrder()};
        if (best && k.below(bestKey)) return;
        best = {&g.gameObject(), &g, layer.canvas};
        bestKey = k;
    }

    void visit(GameObject& obj, Layer layer) {
        // A subtree without graphics holds nothing to hit. Its canvases are not counted
        // either, which keeps the order of the layers that are met.
        if (!obj.activeInHierarchy() || obj.graphicsBelow() == 0) return;
        RectTransform* rt = obj.rectTransform();
        // Components are told apart by their kind tag: this runs for every object on
        // every pointer event, and a dynamic_cast chain per component showed in profiles.
        bool anyGraphic = false;
        for (auto& c : obj.components()) {
            Component* comp = c.get();
            if (comp->kind() == Component::Kind::Other || comp->life().destroyed || !comp->enabled()) continue;
            switch (comp->kind()) {
                case Component::Kind::Canvas: {
                    auto* cv = static_cast<Canvas*>(comp);
                    layer = {cv, cv->isOverlay(), cv->sortingOrder(), ++layers};
                    break;
                }
                case Component::Kind::CanvasGroup:
                    if (!static_cast<CanvasGroup*>(comp)->blocksRaycasts()) return;
                    break;
                case Component::Kind::Mask:
                    if (rt && !UiSpace::contains(*rt, point)) return;
                    break;
                case Component::Kind::Graphic: anyGraphic = true; break;
                case Component::Kind::Other: break;
            }
        }
        if (anyGraphic && layer.canvas && rt) {
            for (auto& c : obj.components()) {
                if (c->kind() != Component::Kind::Graphic) continue;
                auto* g = static_cast<Graphic*>(c.get());
                if (g->life().destroyed || !g->enabled() || !g->raycastTarget()) continue;
                if (UiSpace::contains(*rt, point)) offer(layer, *g);
            }
        }
        for (auto& child : obj.children()) visit(*child, layer);
    }
};

// A canvas above the subtree's root still decides the layer of what is below it.
Layer layerAbove(GameObject& root) {
    GameObject* p = root.parent();
    Canvas* cv = p ? Canvas::of(*p) : nullptr;
    return cv ? Layer{cv, cv->isOverlay(), cv->sortingOrder()} : Layer{};
}

}  // namespace

UiHit UiRaycaster::raycast(Vec2 design, GameObject& root) {
    Search s;
    s.point = design;
    s.visit(root, layerAbove(root));
    return s.best;
}

UiHit UiRaycaster::raycast(Vec2 design) {
    Engine* e = Engine::current();
    if (!e) return {};
    Search s;
    s.point = design;
    if (Scene* active = e->scenes().activeScene()) s.visit(active->root(), {});
    s.visit(e->scenes().persistent().root(), {});
    return s.best;
}

}  // namespace eng
