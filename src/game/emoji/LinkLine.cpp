/*
 * Stretches and turns one picture so that it spans two stored points; layout runs at every
 * setPosition and again in lateUpdate, so a changed width shows too.
 */
#include "game/emoji/LinkLine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void LinkLine::setPosition(int index, eng::Vec3 world) {
    (index == 0 ? a_ : b_) = world;
    layout();
}

bool LinkLine::isOn() const { return gameObject().activeSelf(); }
void LinkLine::setOn(bool on) { gameObject().setActive(on); }

void LinkLine::layout() {
    eng::RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    const float dx = b_.x - a_.x, dy = b_.y - a_.y;
    // The pivot is the middle of the left edge, so the picture grows and turns around the first
    // point.
    rt->setPivot({0, 0.5f});
    rt->setAnchoredPosition({a_.x, a_.y});
    rt->setSizeDelta({std::sqrt(dx * dx + dy * dy), width});
    transform().setLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.0f / 3.14159265f});
}

}  // namespace game
