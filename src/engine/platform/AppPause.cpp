/*
 * Keeps the pause reasons as bits and changes the time scale and sound only when that set turns
 * from empty to non-empty or back.
 */
#include "engine/platform/AppPause.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void AppPause::set(Reason reason, bool active) {
    const bool was = paused();
    reasons_ = active ? (reasons_ | reason) : (reasons_ & ~static_cast<unsigned>(reason));
    // Adding Hidden while FocusLost is held stops here, so savedScale_ is not overwritten with 0.
    if (was == paused()) return;
    if (paused()) {
        savedScale_ = Time::timeScale();
        Time::setTimeScale(0);
        AudioDevice::setSuspended(true);
        Log::info("app: paused in the background");
    } else {
        if (Time::timeScale() == 0) Time::setTimeScale(savedScale_);
        AudioDevice::setSuspended(false);
        Log::info("app: resumed");
    }
}

}  // namespace eng
