/*
 * Pins the rect to its parent's middle at a fixed size, then scales it from the parent's current
 * size.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

void ScaleToFit::fit() {
    RectTransform* rt = gameObject().rectTransform();
    Transform* p = rt ? rt->parent() : nullptr;
    RectTransform* parent = p ? p->asRect() : nullptr;
    if (!parent || designSize.x <= 0 || designSize.y <= 0) return;
    // Setters only when something differs: each marks the subtree's matrices dirty.
    const Vec2 centre{0.5f, 0.5f};
    if (rt->anchorMin() != centre || rt->anchorMax() != centre) rt->setAnchors(centre, centre);
    // With both anchors at one point, sizeDelta is the whole size.
    if (rt->sizeDelta() != designSize) rt->setSizeDelta(designSize);
    const Vec2 room = parent->size();
    const Vec2 need{designSize.x + margin.x, designSize.y + margin.y};
    // The tighter axis decides: 1080 x 1440 of room for 1080 x 1920 gives min(1, 0.75) = 0.75. The
    // lower bound keeps a collapsed parent from giving zero scale.
    const float s = std::clamp(std::min(room.x / need.x, room.y / need.y), 0.05f, 1.0f);
    if (rt->localScale() != Vec3{s, s, 1}) rt->setLocalScale({s, s, 1});
}

}  // namespace eng
