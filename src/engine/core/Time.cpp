#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::advance(float unscaledDt) {
    // A long stall (debugger, window drag) must not turn into one giant step.
    unscaledDelta_ = std::clamp(unscaledDt, 0.0f, 0.1f);
    delta_ = unscaledDelta_ * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
}

void Time::reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = unscaledTime_ = 0;
    frame_ = 0;
    targetFps_ = 60;
}

}  // namespace eng
