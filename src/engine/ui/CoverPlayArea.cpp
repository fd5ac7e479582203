#include "engine/ui/CoverPlayArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace eng {

void CoverPlayArea::fit() {
    RectTransform* rt = gameObject().rectTransform();
    Transform* p = rt ? rt->parent() : nullptr;
    RectTransform* parent = p ? p->asRect() : nullptr;
    if (!parent) return;
    // The play area's corners, seen from the parent: its rect here is what covers them.
    const Vec2 half = Canvas::kReferenceResolution * 0.5f;
    const Vec3 lo = parent->inverseTransformPoint({-half.x, -half.y, 0});
    const Vec3 hi = parent->inverseTransformPoint({half.x, half.y, 0});
    const Vec2 size{hi.x - lo.x, hi.y - lo.y};
    const Vec2 mid{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    // Anchored at the middle of the parent's rect, which is where the offset is measured from.
    const Vec2 centre{0.5f, 0.5f};
    const Vec2 at = mid - parent->rect().center();
    // Setters only when something differs: each marks the subtree's matrices dirty.
    if (rt->anchorMin() != centre || rt->anchorMax() != centre) rt->setAnchors(centre, centre);
    if (rt->pivot() != centre) rt->setPivot(centre);
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);
    if (rt->anchoredPosition() != at) rt->setAnchoredPosition(at);
}

}  // namespace eng
