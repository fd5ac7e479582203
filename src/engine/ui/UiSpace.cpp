#include "engine/ui/UiSpace.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// Cuts a world-space line (or, with `forwardOnly`, a ray) with the rect's own z = 0 plane.
bool rayToLocal(const RectTransform& rect, Vec3 origin, Vec3 dir, bool forwardOnly, Vec2& local) {
    Mat4 inv = rect.worldToLocal();
    Vec3 o = inv.transformPoint(origin);
    Vec3 d = inv.transformVector(dir);
    if (std::fabs(d.z) < 1e-6f) return false;
    float t = -o.z / d.z;
    if (forwardOnly && t < 0) return false;
    local = (o + d * t).xy();
    return true;
}

}  // namespace

bool UiSpace::inOverlay(const RectTransform& rect) {
    Canvas* c = Canvas::of(rect.gameObject());
    return !c || c->isOverlay();
}

CameraView UiSpace::worldView() {
    if (Camera* cam = Camera::main()) return cam->view();
    return CameraView::orthographic(Mat4::identity(), 960);
}

bool UiSpace::designToLocal(const RectTransform& rect, Vec2 design, Vec2& local) {
    // Design space looks down the z axis, so an overlay pointer is a line along z.
    if (inOverlay(rect)) return rayToLocal(rect, {design, 0}, {0, 0, -1}, false, local);
    CameraView v = worldView();
    if (v.perspective) {
        Vec3 a = v.toWorld({design, v.nearClip});
        Vec3 b = v.toWorld({design, v.nearClip + 1});
        return rayToLocal(rect, a, b - a, true, local);
    }
    // Orthographic: every depth shows the same point, so the whole line counts.
    Vec3 a = v.toWorld({design, 0});
    Vec3 b = v.toWorld({design, 1});
    return rayToLocal(rect, a, b - a, false, local);
}

bool UiSpace::contains(const RectTransform& rect, Vec2 design) {
    Vec2 local;
    if (!designToLocal(rect, design, local)) return false;
    // The edges count as inside, with a hair to spare: undoing a scaled transform rounds, so
    // a touch on the edge of a pulsing button (one hung from its bottom edge, say) would land
    // in one frame and miss the next, and the release after such a press made no click.
    constexpr float kEdge = 1e-3f;
    const Rect r = rect.rect();
    return local.x >= r.x - kEdge && local.x <= r.x + r.w + kEdge && local.y >= r.y - kEdge &&
           local.y <= r.y + r.h + kEdge;
}

}  // namespace eng
