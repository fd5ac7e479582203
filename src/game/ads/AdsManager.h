// The ad facade that paces and routes ad requests, as the rest of the game calls it.
// Until the advertising work provides one, `Instance` stays empty and guarded callers
// skip their requests (no banner, no interstitial, no rewarded video).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdmobAdsManager.h"

namespace game {

class AdsManager : public eng::Component {
public:
    static inline eng::Ref<AdsManager> Instance;
    bool hideBigBannerBool = false;

    virtual void ShowVideoAdOnTimer(const std::string& /*placement*/) {}
    virtual void SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& /*placement*/) {}
    virtual void ShowInterstitial_ADMOB_TIMER(const std::string& /*placement*/) {}
    virtual void ShowRewardedVideo(const std::string& /*placement*/) {}
    // Shows a rewarded video on behalf of `owner`; `onReward` runs at most once, only when the video was
    // watched to the end, and never after `owner` has been destroyed.
    virtual void ShowRewardedVideoFor(eng::Component& owner, const std::string& placement, std::function<void()> onReward) {}
    virtual bool ShowAd() const { return false; }
    virtual void showBigBanner() {}
    virtual void hideBigBanner() {}
    virtual void hideTopBanner() {}
    virtual void ShowBigBannnerAll_CenterPosition() {}
    virtual void HideBigBannnerAll() {}
    virtual void HideBannerAll() {}
    virtual void SHOW_FIXED_AD_0_0_8(const std::string& /*placement*/) {}
};

}  // namespace game
