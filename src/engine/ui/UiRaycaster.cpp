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
        if (!obj.activeInHierarchy()) return;
        RectTransform* rt = obj.rectTransform();
        for (auto& c : obj.components()) {
            Component* comp = c.get();
            if (comp->life().destroyed || !comp->enabled()) continue;
            if (auto* cv = dynamic_cast<Canvas*>(comp)) {
                layer = {cv, cv->isOverlay(), cv->sortingOrder(), ++layers};
            } else if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
                if (!g->blocksRaycasts()) return;
            } else if (dynamic_cast<Mask*>(comp)) {
                if (rt && !UiSpace::contains(*rt, point)) return;
            }
        }
        if (layer.canvas && rt) {
            for (auto& c : obj.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || g->life().destroyed || !g->enabled() || !g->raycastTarget()) continue;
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
