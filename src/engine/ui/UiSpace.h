// Design-space pointer positions against UI rectangles.
//
// An overlay canvas lies in design space itself, so a pointer maps straight into a rect's
// local space. A world canvas is seen through the main camera: the pointer's ray is cut
// with the rect's plane.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace eng {

class RectTransform;

class UiSpace {
public:
    // The point of `rect`'s plane under the design-space point, in rect's local space.
    // False when the plane cannot be hit (seen edge-on, or behind the camera).
    static bool designToLocal(const RectTransform& rect, Vec2 design, Vec2& local);
    // True when the design-space point lies on the rectangle as the player sees it.
    static bool contains(const RectTransform& rect, Vec2 design);
    // Whether `rect` is drawn by an overlay canvas (or by no canvas at all).
    static bool inOverlay(const RectTransform& rect);
    // How world canvases are seen: the main camera, or the default view without one.
    static CameraView worldView();
};

}  // namespace eng
