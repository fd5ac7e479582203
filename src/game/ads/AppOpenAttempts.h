// The splash screens' app-open attempts: for `seconds` of frame time, at the end of every
// frame, show the ad network's app-open ad when one is ready.
#pragma once

#include "engine/sched/Routine.h"

namespace game {

eng::Routine tryAppOpenFor(float seconds);

}  // namespace game
