// Turning a customer: rotations about Y that take the short way round, so a turn from
// 150 to -180 degrees is a 30 degree turn, not a spin.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class Transform;
class Tween;
}  // namespace eng

namespace game {

// `to` moved by whole turns so that each axis lies within 180 degrees of `from`.
eng::Vec3 nearestEuler(eng::Vec3 from, eng::Vec3 to);
// A local rotation tween towards `to` by the short way (linear, like every customer turn).
eng::Tween& turnLocal(eng::Transform& t, eng::Vec3 to, float duration);

}  // namespace game
