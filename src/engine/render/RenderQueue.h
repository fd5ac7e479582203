// The frame's renderers in draw order, with the alpha and clip each is drawn with.
//
// build() walks the active scene and then the persistent scene depth-first in hierarchy
// order, skipping inactive objects and disabled components, and sorts (see SortingGroup.h):
//   1. world layers and loose world renderers by sorting order,
//   2. then overlay layers by sorting order,
//   3. inside a layer by each renderer's own sorting order,
//   4. ties keep hierarchy order.
// Alpha providers multiply down the tree; clip providers intersect down the tree. Clips are
// in design space, projected with the view of the layer the provider sits in.
//
// Besides drawing, the order answers "what is on top here" for pointer dispatch. Items hold
// plain pointers, good until the end of the frame's destroy queue: build a queue of your
// own when you need the order at another time.
#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace eng {

class Component;
class GameObject;
class Renderable;
class SceneManager;
class SpriteMask;

struct RenderItem {
    Renderable* renderable = nullptr;
    float alpha = 1;
    std::optional<Rect> clip;  // design space
    bool overlay = false;
    int layerOrder = 0;  // the layer's sorting order (a loose renderer's own)
    int layerIndex = 0;  // hierarchy position of the layer's first object
    int order = 0;       // the renderer's order inside its layer
    int index = 0;       // hierarchy position of the renderer
};

class RenderQueue {
public:
    // worldView: how world layers are seen (the main camera's view).
    void build(SceneManager& scenes, const CameraView& worldView);
    // The same for explicit roots, in the order given.
    void build(const std::vector<GameObject*>& roots, const CameraView& worldView);

    const std::vector<RenderItem>& items() const { return items_; }
    const std::vector<SpriteMask*>& spriteMasks() const { return masks_; }

private:
    struct Layer {
        bool overlay = false;
        int order = 0;
        int index = 0;
        bool isGroup = false;
    };
    struct Scope {
        float alpha = 1;
        std::optional<Rect> clip;
        Layer layer;
    };
    enum Role : unsigned { RoleRenderable = 1, RoleSorting = 2, RoleAlpha = 4, RoleClip = 8, RoleMask = 16 };

    void walk(GameObject& obj, Scope scope);
    unsigned roles(Component& c);

    const CameraView* worldView_ = nullptr;
    CameraView overlayView_;
    int counter_ = 0;
    std::vector<RenderItem> items_;
    std::vector<SpriteMask*> masks_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::type_index, unsigned> roleCache_;
};

}  // namespace eng
