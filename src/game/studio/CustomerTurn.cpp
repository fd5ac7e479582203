/*
 * Builds customer turns by first moving the target angles to the equivalent ones nearest the
 * start, so that plain linear blending takes the short way.
 */
#include "game/studio/CustomerTurn.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
float nearestAngle(float from, float to) {
    // From 150 to -180 the difference of -330 becomes 30, giving a target of 180.
    float d = std::remainder(to - from, 360.0f);  // in [-180, 180]
    return from + d;
}
}  // namespace

eng::Vec3 nearestEuler(eng::Vec3 from, eng::Vec3 to) {
    return {nearestAngle(from.x, to.x), nearestAngle(from.y, to.y), nearestAngle(from.z, to.z)};
}

eng::Tween& turnLocal(eng::Transform& t, eng::Vec3 to, float duration) {
    eng::Transform* tp = &t;
    // Shared by both callbacks: onStart fills them when the tween begins, so the turn starts from
    // the angle held then, not at the call.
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

}  // namespace game
