// The customer's moves in the studio: turns about Y that take the short way round (a turn
// from 150 to -180 degrees is a 30 degree turn, not a spin), standing aside with a happy
// reaction and walking out of the door.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
class Tween;
}  // namespace eng

namespace game {

// `to` moved by whole turns so that each axis lies within 180 degrees of `from`.
eng::Vec3 nearestEuler(eng::Vec3 from, eng::Vec3 to);
// A local rotation tween towards `to` by the short way (linear, like every customer turn).
eng::Tween& turnLocal(eng::Transform& t, eng::Vec3 to, float duration);

class characterData;

class CustomerTurn {
public:
    // Puts an animator on one of the customer's controllers (a state of its template).
    static void play(eng::Animator* anim, const std::string& state);
    // The customer stands at `position` and `scale`, faces the room and plays `reaction`.
    static void standAside(eng::GameObject& customer, eng::Vec3 position, eng::Vec3 scale, eng::Animator* anim,
                           const std::string& reaction);
    // Turns to the door (0.25 s), runs `turned`, then walks to `door` (1 s, linear) and runs
    // `gone`; the customer is destroyed after that.
    static void walkOut(eng::GameObject& customer, eng::Vec3 door, std::function<void()> turned,
                        std::function<void()> gone);
};

}  // namespace game
