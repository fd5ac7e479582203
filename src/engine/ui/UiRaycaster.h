// Finds the topmost UI graphic under a design-space point.
//
// Walks the active scene, then the persistent one, depth first in hierarchy order (the
// order things are drawn in) and keeps the last graphic hit in the highest layer:
// overlay canvases above world canvases, a higher sortingOrder above a lower one, and
// within a layer whatever comes later in the hierarchy (later sibling = on top). Skipped:
// inactive objects, disabled graphics, graphics with raycastTarget off, graphics under no
// canvas, subtrees of a canvas group that does not block raycasts, and subtrees of a mask
// whose rect does not contain the point.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

class UiRaycaster {
public:
    static UiHit raycast(Vec2 design);
    // The same search within one subtree (groups and masks above `root` are not consulted).
    static UiHit raycast(Vec2 design, GameObject& root);
};

}  // namespace eng
