// Button pulses that draw the eye: a beat grows the object quickly and shrinks it slowly
// (smoothstep both ways), then waits and starts the next beat.
//
// HeartBeatAnimationEffect with BtnIndux 1 follows its button: it stops mid-beat when the
// button stops being interactable and starts again from scale (1, 1) when it is again.
// HeartBeatAnimationEffect2 beats whenever enabled or asked (ShowHeatBeatAgain).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace eng {
class Button;
}

namespace game {

// One beat on `owner`'s object; sets `*flag` when the next beat may start.
eng::Routine heartBeat(eng::Component& owner, float startX, float startY, float endX, float endY, float animSpeed,
                       bool* flag);
// 3x^2 - 2x^3 with x clamped to [0, 1].
float smoothstep01(float x);

class HeartBeatAnimationEffect : public eng::Component {
public:
    float intensity = 1.1f;
    float animSpeed = 1.0f;
    bool animationFlag = false;
    bool animationFlag2 = false;
    float startScaleX = 1, startScaleY = 1, endScaleX = 1.1f, endScaleY = 1.1f;
    int BtnIndux = 0;
    eng::Ref<eng::Button> mybtn;

    void start() override;
    void update() override;
    void PlayAnimAgain();

private:
    eng::RoutineHandle beat_;
};

class HeartBeatAnimationEffect2 : public eng::Component {
public:
    float intensity = 1.1f;
    float animSpeed = 1.0f;
    bool animationFlag = false;
    float startScaleX = 1, startScaleY = 1, endScaleX = 1.1f, endScaleY = 1.1f;

    void start() override { ShowHeatBeatAgain(); }
    void onEnable() override { ShowHeatBeatAgain(); }
    void update() override;
    void ShowHeatBeatAgain();
};

// A short press bounce: 1.05 x the starting scale over 0.2 s (out-back), then back.
class ButtonCickAnim : public eng::Component {
public:
    eng::Ref<eng::Button> mybtton;
    eng::Vec3 localScale{1, 1, 1};
    void start() override;
};

// Names each listed object by its index ("0", "1", ...); a development helper that the
// content runs once while building, not during play.
class OnValidateScripts : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> obj;
    void onValidate();
};

}  // namespace game
