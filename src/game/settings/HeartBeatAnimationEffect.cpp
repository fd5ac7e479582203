/*
 * Animates the scale of buttons: a repeating beat, shared by two components through heartBeat, and
 * a bounce on click. The beat components and the routine pass one flag back and forth: update
 * clears it and starts a beat, and a beat that runs to its end sets it again. OnValidateScripts is
 * separate and names objects by their position in a list.
 */
#include "game/settings/HeartBeatAnimationEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

// Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp matters because the loops
// below step past 1; the last frame then lands exactly on the target.
float smoothstep01(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// flag is written after several waits, so it must live as long as the routine. speed must be above
// 0, or the loops never end.
eng::Routine heartBeat(eng::Component& owner, float sx, float sy, float ex, float ey, float speed, bool* flag) {
    eng::Transform& t = owner.transform();
    auto setScale = [&t](float x, float y) {
        eng::Vec3 s = t.localScale();
        t.setLocalScale({x, y, s.z});
    };
    co_await eng::seconds(0.1f);
    // At speed 1 growing takes about 0.18 s (1 / 5.5) and shrinking about 0.5 s (1 / 2).
    for (float k = 0; k <= 1;) {
        k += speed * eng::Time::deltaTime() * 5.5f;
        float e = smoothstep01(k);
        setScale(sx + (ex - sx) * e, sy + (ey - sy) * e);
        co_await eng::nextFrame();
    }
    // A beat whose grow was overridden from outside ends here, without a next beat.
    if (t.localScale().x < ex - 1e-4f) co_return;
    for (float r = 0; r <= 1;) {
        r += speed * eng::Time::deltaTime() * 2.0f;
        float e = smoothstep01(r);
        setScale(ex + (sx - ex) * e, ey + (sy - ey) * e);
        co_await eng::nextFrame();
    }
    // The same test for the shrink: if something else holds the scale up, the flag stays down and
    // no beat follows. The small tolerance absorbs float rounding.
    if (t.localScale().x > sx + 1e-4f) co_return;
    co_await eng::seconds(0.1f);
    *flag = true;
}

void HeartBeatAnimationEffect::start() {
    eng::Vec3 s = transform().localScale();
    startScaleX = s.x;
    startScaleY = s.y;
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
    animationFlag = true;
}

// Restarts from scale 1, not from the scale that start measured.
void HeartBeatAnimationEffect::PlayAnimAgain() {
    startScaleX = startScaleY = 1;
    endScaleX = endScaleY = intensity;
    animationFlag = true;
}

void HeartBeatAnimationEffect::update() {
    // In this mode the beat follows the button, and a missing button counts as not interactable.
    // animationFlag2 remembers the last state, so only a change stops or restarts the beat.
    if (BtnIndux == 1) {
        eng::Button* b = mybtn.get();
        bool interactable = b && b->isInteractable();
        if (!interactable && animationFlag2) {
            stopRoutine(beat_);
            eng::Log::debug("stopCo");
            animationFlag2 = false;
        } else if (interactable && !animationFlag2) {
            PlayAnimAgain();
            animationFlag2 = true;
        }
    }
    if (animationFlag) {
        // Cleared before the start, so the next frames do not launch more beats over the running
        // one.
        animationFlag = false;
        beat_ = startRoutine(heartBeat(*this, startScaleX, startScaleY, endScaleX, endScaleY, animSpeed, &animationFlag));
    }
}

void HeartBeatAnimationEffect2::ShowHeatBeatAgain() {
    startScaleX = startScaleY = 1;
    endScaleX = endScaleY = intensity;
    animationFlag = true;
}

void HeartBeatAnimationEffect2::update() {
    if (animationFlag) {
        animationFlag = false;
        startRoutine(heartBeat(*this, startScaleX, startScaleY, endScaleX, endScaleY, animSpeed, &animationFlag));
    }
}

void ButtonCickAnim::start() {
    localScale = transform().localScale();
    eng::Button* b = mybtton ? mybtton.get() : gameObject().get<eng::Button>();
    if (!b) return;
    mybtton = b;
    eng::Ref<ButtonCickAnim> self(this);
    b->addListener([self] {
        ButtonCickAnim* me = self.get();
        if (!me) return;
        // A button that was hidden at scale 0 when it started (it pops in later) bounces
        // around the size it has been shown at.
        if (std::abs(me->localScale.x) < 1e-3f || std::abs(me->localScale.y) < 1e-3f)
            me->localScale = me->transform().localScale();
        // The bounce is based on the remembered size, not the current one, so quick clicks do not
        // add up: a click at 1.03 still aims at 1.05 for a base of 1.
        eng::Vec3 base = me->localScale;
        eng::tween::scale(me->transform(), base * 1.05f, 0.2f).setEase(eng::Ease::OutBack).onComplete([self, base] {
            if (auto* m = self.get()) eng::tween::scale(m->transform(), base, 0.2f);
        });
    });
}

void OnValidateScripts::onValidate() {
    // An empty entry is skipped but keeps its number: with the middle of three missing, the names
    // are "0" and "2".
    for (size_t i = 0; i < obj.size(); ++i)
        if (auto* o = obj[i].get()) o->setName(std::to_string(i));
}

}  // namespace game
