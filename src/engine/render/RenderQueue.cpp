/*
 * Flattens the object tree into a list of draw items and sorts it. A depth-first walk carries
 * alpha, clip and layer down in a Scope passed by value, so what an object sets reaches its
 * descendants but not its siblings. One counter numbers both objects and renderers in visiting
 * order, and those numbers settle ties in the sort. The item, mask and root lists are refilled on
 * each build, while the role cache is kept between builds.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AlphaProvider.h"
#include "engine/render/ClipProvider.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace eng {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Every item has its own index, so no two compare equal and std::sort gives the same order each
// time although it is not stable. false sorts before true, which puts overlays last.
bool drawsBefore(const RenderItem& a, const RenderItem& b) {
    return std::tie(a.overlay, a.layerOrder, a.layerIndex, a.order, a.index) <
           std::tie(b.overlay, b.layerOrder, b.layerIndex, b.order, b.index);
}

}  // namespace

unsigned RenderQueue::roles(Component& c) {
    // One lookup per component instead of five dynamic casts: the roles of a type never change.
    auto [it, inserted] = roleCache_.try_emplace(std::type_index(typeid(c)), 0u);
    if (inserted) {
        unsigned r = 0;
        if (dynamic_cast<Renderable*>(&c)) r |= RoleRenderable;
        if (dynamic_cast<SortingGroup*>(&c)) r |= RoleSorting;
        if (dynamic_cast<AlphaProvider*>(&c)) r |= RoleAlpha;
        if (dynamic_cast<ClipProvider*>(&c)) r |= RoleClip;
        if (dynamic_cast<SpriteMask*>(&c)) r |= RoleMask;
        it->second = r;
    }
    return it->second;
}

void RenderQueue::build(SceneManager& scenes, const CameraView& worldView) {
    roots_.clear();
    if (Scene* s = scenes.activeScene())
        for (auto& r : s->roots()) roots_.push_back(r.get());
    // Walked second, so persistent objects get higher numbers and land on top when the sorting
    // orders tie.
    for (auto& r : scenes.persistent().roots()) roots_.push_back(r.get());
    build(roots_, worldView);
}

void RenderQueue::build(const std::vector<GameObject*>& roots, const CameraView& worldView) {
    items_.clear();
    masks_.clear();
    counter_ = 0;
    // Borrowed for the walk: the caller's view must stay alive until build returns.
    worldView_ = &worldView;
    for (GameObject* root : roots)
        if (root) walk(*root, Scope{});
    std::sort(items_.begin(), items_.end(), drawsBefore);
}

void RenderQueue::walk(GameObject& obj, Scope scope) {
    // Returning here drops the whole subtree, whereas a disabled component below loses only its
    // own effect.
    if (!obj.activeInHierarchy() || obj.destroyRequested()) return;
    int objIndex = counter_++;
    bool hasRenderable = false;
    // The object's own groups apply to its own renderers too, so read them first.
    for (auto& owned : obj.components()) {
        Component& c = *owned;
        if (c.life().destroyed || !c.enabled()) continue;
        unsigned r = roles(c);
        if (r & RoleRenderable) hasRenderable = true;
        if (r & RoleSorting) {
            auto* g = dynamic_cast<SortingGroup*>(&c);
            // Replaces the inherited layer outright, so a nested group is sorted as a layer of its
            // own and not inside its parent's.
            scope.layer = {g->overlay(), g->sortingOrder(), objIndex, true};
        }
        // Clamped before multiplying, so a provider can only fade what it inherits: 0.5 under 0.5
        // gives 0.25.
        if (r & RoleAlpha) scope.alpha *= std::clamp(dynamic_cast<AlphaProvider*>(&c)->groupAlpha(), 0.0f, 1.0f);
        if (r & RoleClip) {
            Vec3 corners[4];
            if (dynamic_cast<ClipProvider*>(&c)->clipCorners(corners)) {
                const CameraView& view = scope.layer.overlay ? overlayView_ : *worldView_;
                float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
                for (const Vec3& p : corners) {
                    Vec3 d = view.toDesign(p);
                    minX = std::min(minX, d.x);
                    maxX = std::max(maxX, d.x);
                    minY = std::min(minY, d.y);
                    maxY = std::max(maxY, d.y);
                }
                // The clip is the upright box around the projected corners, so a rotated provider
                // clips to its bounds. Clips that do not meet leave a rectangle of zero size,
                // which is still a clip, unlike nullopt.
                Rect rect{minX, minY, maxX - minX, maxY - minY};
                scope.clip = scope.clip ? intersect(*scope.clip, rect) : rect;
            }
        }
        if (r & RoleMask) masks_.push_back(static_cast<SpriteMask*>(&c));
    }
    if (hasRenderable) {
        for (auto& owned : obj.components()) {
            Component& c = *owned;
            if (c.life().destroyed || !c.enabled() || !(roles(c) & RoleRenderable)) continue;
            auto* rd = static_cast<Renderable*>(&c);
            RenderItem item;
            item.renderable = rd;
            item.alpha = scope.alpha;
            item.clip = scope.clip;
            item.index = counter_++;
            if (scope.layer.isGroup) {
                item.overlay = scope.layer.overlay;
                item.layerOrder = scope.layer.order;
                item.layerIndex = scope.layer.index;
                item.order = rd->sortingOrder();
            } else {
                // A loose world renderer is a layer of its own.
                item.layerOrder = rd->sortingOrder();
                // Sharing the counter with group objects lets loose renderers and groups of equal
                // order interleave by hierarchy position.
                item.layerIndex = item.index;
            }
            items_.push_back(item);
        }
    }
    // Children are numbered after the object's own renderers, so on a tie they draw over their
    // parent.
    for (auto& child : obj.children()) walk(*child, scope);
}

}  // namespace eng
