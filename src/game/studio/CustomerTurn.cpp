/*
 * Moves a customer by tweens on its local transform. Turns go through turnLocal(), which picks the
 * equivalent end angle nearest to the start, and walkOut() chains such a turn, a walk and the
 * destruction of the object through completion callbacks.
 */
#include "game/studio/CustomerTurn.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/studio/characterData.h"

namespace game {

namespace {
float nearestAngle(float from, float to) {
    // From 150 to -180 the difference is -330, whose remainder is 30, so the turn ends at 180, the
    // same direction as -180.
    float d = std::remainder(to - from, 360.0f);  // in [-180, 180]
    return from + d;
}
}  // namespace

eng::Vec3 nearestEuler(eng::Vec3 from, eng::Vec3 to) {
    return {nearestAngle(from.x, to.x), nearestAngle(from.y, to.y), nearestAngle(from.z, to.z)};
}

eng::Tween& turnLocal(eng::Transform& t, eng::Vec3 to, float duration) {
    eng::Transform* tp = &t;
    // Both callbacks share these two values: onStart fills them and each step reads them. The
    // start angle is thus the one the customer has when the tween begins, not when it was
    // requested.
    auto start = std::make_shared<eng::Vec3>();
    auto end = std::make_shared<eng::Vec3>();
    return eng::tween::value(t.gameObject(), 0, 1, duration,
                             [tp, start, end](float k) { tp->setLocalEulerAngles(eng::Vec3::lerp(*start, *end, k)); })
        .onStart([tp, start, end, to] {
            *start = tp->localEulerAngles();
            *end = nearestEuler(*start, to);
        })
        .setEase(eng::Ease::Linear);
}

void CustomerTurn::play(eng::Animator* a, const std::string& state) {
    if (!a || state.empty()) return;
    // Set even when the animator is inactive or lacks the state; only the immediate play below
    // depends on both.
    a->setDefaultState(state);
    if (a->hasState(state) && a->isActiveAndEnabled()) a->play(state);
}

void CustomerTurn::standAside(eng::GameObject& customer, eng::Vec3 position, eng::Vec3 scale, eng::Animator* anim,
                              const std::string& reaction) {
    customer.transform().setLocalPosition(position);
    customer.transform().setLocalScale(scale);
    play(anim, reaction);
}

void CustomerTurn::walkOut(eng::GameObject& customer, eng::Vec3 door, std::function<void()> turned,
                           std::function<void()> gone) {
    // The callbacks run later, when the customer may already be gone, so each looks it up again
    // through the Ref. If it vanishes by the end of the turn, `gone` is never called.
    eng::Ref<eng::GameObject> leaving(&customer);
    turnLocal(customer.transform(), {0, 90, 0}, 0.25f)
        .onComplete([leaving, door, turned = std::move(turned), gone = std::move(gone)] {
            if (turned) turned();
            eng::GameObject* l = leaving.get();
            if (!l) return;
            eng::tween::moveLocal(l->transform(), door, 1.0f).setEase(eng::Ease::Linear).onComplete([leaving, gone] {
                if (gone) gone();
                if (auto* l2 = leaving.get()) eng::destroy(*l2);
            });
        });
}

}  // namespace game
