/*
 * Moves the object by a routine that runs once a frame until shakeTime has counted down, then puts
 * it back.
 */
#include "game/gameplay/ShakeCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

eng::Vec3 insideUnitSphere() {
    while (true) {
        eng::Vec3 p{eng::Random::range(-1.0f, 1.0f), eng::Random::range(-1.0f, 1.0f), eng::Random::range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, which keeps the spread even: (0.9, 0.9,
        // 0.1) has squared length 1.63 and is rejected.
        if (eng::Vec3::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

void ShakeCamera::OnShakeCamera(float time, float intensity) {
    shakeTime = time;
    shakeIntensity = intensity;
    if (routine_.running()) stopRoutine(routine_);
    routine_ = startRoutine(shake());
}

eng::Routine ShakeCamera::shake() {
    const eng::Vec3 start = transform().localPosition();
    while (shakeTime > 0) {
        // Offsets start from the saved position, so the jumps never add up to a drift.
        transform().setLocalPosition(start + insideUnitSphere() * shakeIntensity);
        shakeTime -= eng::Time::deltaTime();
        co_await eng::nextFrame();
    }
    transform().setLocalPosition(start);
}

}  // namespace game
