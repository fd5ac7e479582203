/*
 * Looks the ad manager up afresh on every pass, so one may appear or vanish meanwhile; zero
 * seconds makes no attempt.
 */
#include "game/ads/AppOpenAttempts.h"

#include "engine/core/Time.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

eng::Routine tryAppOpenFor(float seconds) {
    double end = eng::Time::time() + seconds;
    while (eng::Time::time() < end) {
        co_await eng::endOfFrame();
        if (auto* ads = AdmobAdsManager::Instance.get())
            if (ads->appopenad()) ads->showAppOpenOnStart();
        co_await eng::nextFrame();
    }
}

}  // namespace game
