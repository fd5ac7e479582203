// Shakes its object (usually the camera) for a while: each frame the object jumps to a
// random point within `shakeIntensity` of where the shake began, then settles back there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace game {

class ShakeCamera : public eng::Component {
public:
    static inline eng::Ref<ShakeCamera> Instance;

    float shakeTime = 0;
    float shakeIntensity = 0;

    ShakeCamera() { Instance = this; }

    // Stops a running shake where it is and starts a new one from the current position.
    void OnShakeCamera(float shakeTime, float shakeIntensity);
    bool isShaking() const { return routine_.running(); }

private:
    eng::Routine shake();

    eng::RoutineHandle routine_;
};

}  // namespace game
