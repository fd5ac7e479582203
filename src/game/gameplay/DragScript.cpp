/*
 * Moves a brush with pointer 0 in three stages per update: a press that hits the collider starts
 * the drag, a held pointer leaves a dab and then moves the brush, and a release clears both flags.
 * The stages run in that order, so the frame of the press already paints.
 */
#include "game/gameplay/DragScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {

eng::Vec3 pointerOnTable(const eng::Vec3& at) {
    eng::Vec2 p = eng::Input::get().pointerPosition(0);
    if (eng::Camera* cam = eng::Camera::main()) {
        // Reusing the depth of `at` makes the unprojected point land as far from the camera as the
        // object itself.
        float depth = cam->worldToScreen(at).z;
        eng::Vec3 w = cam->screenToWorld({p.x, p.y, depth});
        return {w.x, w.y, 0};
    }
    return {p.x, p.y, 0};
}

eng::Vec3 DragScript::pointerWorld() const { return pointerOnTable(transform().position()); }

bool DragScript::pressHits(eng::Vec3 world) const {
    const eng::Collider* c = grabArea.get();
    if (!c) c = gameObject().get<eng::Collider>();
    return c && c->enabled() && c->overlapPoint(world.xy());
}

void DragScript::update() {
    if (!eng::Input::current()) return;
    eng::Input& in = eng::Input::get();
    if (in.pointerDownThisFrame(0) && pressHits(pointerWorld())) {
        startPosition_ = in.pointerPosition(0);
        offset = transform().position() - pointerWorld();
        isDragging = true;
        isStartPainting = true;
    }
    // Both flags must be set: if isStartPainting is cleared from outside during a drag, the brush
    // stands still and leaves no dabs until a new press.
    if (isDragging && isStartPainting && in.isPointerDown(0)) {
        leaveDab();
        eng::Vec3 goal = pointerWorld() + offset;
        goal.z = 0;
        eng::Vec3 at = transform().position();
        // At 60 frames a second t is about 0.083, a twelfth of the remaining gap. From 0.2 s per
        // frame on it is capped at 1, so a slow frame lands on the goal without overshooting.
        float t = std::min(1.0f, 5.0f * eng::Time::deltaTime());
        transform().setPosition(at + (goal - at) * t);
    }
    if (isDragging && !in.isPointerDown(0)) {
        isDragging = false;
        isStartPainting = false;
    }
}

void DragScript::leaveDab() {
    eng::GameObject* parent = canvasObj.get();
    if (!paintingCirlce || !parent) return;
    eng::Vec3 world = pointerPin ? pointerPin->transform().position() : transform().position();
    eng::GameObject& dab = eng::Resources::instantiate(*paintingCirlce, *parent);
    dab.setName(kDabName);
    eng::Vec3 local = parent->transform().inverseTransformPoint(world);
    dab.transform().setLocalPosition({local.x, local.y, 0});
    dab.transform().setLocalScale(30);
    eng::tween::scale(dab.transform(), 100, 0.25f);
}

}  // namespace game
