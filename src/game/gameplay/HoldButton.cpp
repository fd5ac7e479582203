/*
 * Pointer events become press and release callbacks, a release firing only after a recorded press,
 * and a row's active children are spaced evenly around its centre.
 */
#include "game/gameplay/HoldButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void HoldButton::onPointerDown(eng::PointerEvent&) {
    held_ = true;
    if (onPress) onPress();
}

void HoldButton::onPointerUp(eng::PointerEvent&) {
    if (!held_) return;
    held_ = false;
    if (onRelease) onRelease();
}

void HoldButton::onDisable() { held_ = false; }

void RowLayout::lateUpdate() {
    int n = 0;
    for (auto& c : gameObject().children())
        if (c->activeSelf()) ++n;
    // Three active children at spacing 100 start at -100: -100, 0, 100.
    float x = -spacing * (n - 1) * 0.5f;
    for (auto& c : gameObject().children()) {
        if (!c->activeSelf()) continue;
        if (auto* rt = c->rectTransform()) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
        x += spacing;
    }
}

}  // namespace game
