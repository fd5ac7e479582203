/*
 * Moves a UI element with the pointer and puts it back at a stored home place on release. The
 * begin, drag and end handlers share a held flag, which also lets the per-frame update tilt the
 * element. The home place is kept either in local or in world coordinates, and a flag records
 * which, so the reset writes it back in the same space.
 */
#include "game/gameplay/GuiDrag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace game {

eng::RectTransform* GuiDrag::target() const {
    eng::GameObject* o = rectTransform ? rectTransform.get() : &gameObject();
    return o->transform().asRect();
}

void GuiDrag::start() {
    if (auto* d = Destination.get()) home_ = d->transform().localPosition().xy();
    else if (auto* r = target()) home_ = r->localPosition().xy();
    homeIsWorld_ = false;
}

// Without a Destination the home place taken at start stays in force.
void GuiDrag::ResetInditialPosition() {
    if (auto* d = Destination.get()) {
        home_ = d->transform().position().xy();
        homeIsWorld_ = true;
    }
}

void GuiDrag::resetPos() {
    eng::RectTransform* r = target();
    if (!r) return;
    // Only x and y come from the home place; the element keeps its own z, and so its depth.
    if (homeIsWorld_) r->setPosition({home_.x, home_.y, r->position().z});
    else r->setLocalPosition({home_.x, home_.y, r->localPosition().z});
}

void GuiDrag::onBeginDrag(eng::PointerEvent& /*e*/) {
    if (!isGragalb) return;
    held_ = true;
    if (auto* i = Indicator.get()) i->setActive(false);
}

void GuiDrag::onDrag(eng::PointerEvent& e) {
    if (!isGragalb || !held_) return;
    eng::RectTransform* r = target();
    if (!r) return;
    float scale = 1;
    if (auto* c = Canvas.get(); c && c->scaleFactor() > 0) scale = c->scaleFactor();
    // Pointer movement is in screen pixels and the anchored position in canvas units, so a 10
    // pixel move at scale factor 2 shifts the element by 5.
    r->setAnchoredPosition(r->anchoredPosition() + e.delta * (1.0f / scale));
}

void GuiDrag::update() {
    if (!held_ || !isRotateToScreen) return;
    eng::RectTransform* r = target();
    if (!r) return;
    float x = r->localPosition().x;
    if (x >= -kTiltFrom && x <= kTiltFrom) return;
    // Ease toward the side's angle a little each frame, so the tilt follows the hand smoothly.
    float goal = x < -kTiltFrom ? LeftAngle : rightAngle;
    eng::Vec3 euler = r->localEulerAngles();
    // At 60 frames a second t is about 0.083, so a tilt from 0 toward 30 degrees gains 2.5 in the
    // first frame. The cap at 1 stops a frame longer than 0.2 s from overshooting the goal.
    float t = std::min(1.0f, 5.0f * eng::Time::deltaTime());
    euler.z += (goal - euler.z) * t;
    r->setLocalEulerAngles(euler);
}

void GuiDrag::onEndDrag(eng::PointerEvent& /*e*/) {
    if (!isGragalb || !held_) return;
    held_ = false;
    resetPos();
    if (auto* i = Indicator.get()) i->setActive(true);
}

}  // namespace game
