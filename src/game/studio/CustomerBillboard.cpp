/*
 * Each frame converts the customer's real turn into a picture angle that never gets too narrow,
 * swaps front and back parts to match, and keeps world canvases sorted just above their layer.
 */
#include "game/studio/CustomerBillboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace game {

// With minWidth 0.45, a root at 240 shows 60 degrees. At 260 the cosine is only 0.17, so the angle
// stops near 63; at 280 it jumps to about 117, the same width seen from behind.
float CustomerBillboard::shownAngle(float rootYaw, float minWidth) {
    float theta = (rootYaw - 180.0f) * eng::kDeg2Rad;
    float c = std::cos(theta), s = std::sin(theta);
    float width = std::clamp(std::max(std::fabs(c), minWidth), 0.0f, 1.0f);
    float a = std::acos(width) * eng::kRad2Deg * (s >= 0 ? 1.0f : -1.0f);
    return c >= 0 ? a : 180.0f - a;
}

void CustomerBillboard::lateUpdate() {
    eng::Transform* root = transform().parent();
    float yaw = root ? root->localEulerAngles().y : 180.0f;
    float shown = shownAngle(yaw, minWidth);
    // The parent already turns by yaw, so it is subtracted to leave the wanted angle.
    float local = shown - yaw;
    eng::Vec3 e = transform().localEulerAngles();
    if (std::fabs(e.y - local) > 1e-4f) transform().setLocalEulerAngles({e.x, local, e.z});
    bool away = std::cos(shown * eng::kDeg2Rad) < 0;
    if (auto* f = frontParts.get(); f && f->activeSelf() == away) f->setActive(!away);
    if (auto* b = backParts.get(); b && b->activeSelf() != away) b->setActive(away);
}

int DepthLayer::sortingOrder() const { return orderFor(transform().position().z) + bias; }

void DepthLayer::lateUpdate() {
    int order = sortingOrder() + 1;
    std::vector<eng::Canvas*> canvases;
    gameObject().getAllInChildren<eng::Canvas>(canvases, true);
    for (eng::Canvas* c : canvases)
        if (c->isRootCanvas() && c->ownSortingOrder() != order) c->setSortingOrder(order);
}

}  // namespace game
