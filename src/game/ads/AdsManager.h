// The ad facade the rest of the game calls. It paces interstitials with a countdown (an
// interstitial asked for at a placement shows only once the countdown has run out; every
// full-screen ad restarts it), routes rewarded requests to the mediation network or the
// direct network, and pays a granted reward exactly once to the screen that asked for it
// (RewardDispatch.h). It holds the remotely tuned switches and the banner operations by
// screen edge.
//
// While a full-screen ad is on screen, and until a rewarded video's outcome is settled,
// game time stands still (as a phone pauses the game under a full-screen ad), so what a
// reward pays does not depend on how long the ad took.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobBase.h"
#include "game/ads/RewardDispatch.h"

namespace game {

class AdsManager : public AdmobBase {
public:
    static inline eng::Ref<AdsManager> Instance;

    // ---- switches (remote settings) ----
    static inline bool adTimerExpired = false;  // the countdown has run out
    static inline bool UseInterstitialToUnlock = false;
    static inline bool UseVideoInterstitialToUnlock = false;
    static inline bool IsMediationBottomBanner = false;
    static inline bool hideBigBannerBool = false;
    static inline bool RewardOnInterstitial = false;
    static inline bool hideTopBannerRemote = true;  // the remote "hideTopBanner"
    static inline bool isPingEnable = false;
    static inline int isBgOnOff = 1;
    static inline int directGameplay = 0;
    static inline int AdFirstTest = 0, ForceWorking = 0, adsABTestTimer = 0;
    static inline bool removeRamCheck = true;
    static inline std::string Notification_Title_01 = "Zavrel", Notification_Title_02 = "Zavrel",
                              Notification_Text_01 = "Unleash your creativity! Design stunning tattoos in Zavrel now!",
                              Notification_Text_02 = "Looking for a new addiction? Try Zavrel and ink your way to the top!";

    bool AdmobFirst = false;
    int AdsTimerThreshold = 30;
    int remote_AdsTimerThreshold = 30;
    int timer = 0;
    eng::Ref<eng::GameObject> adCounterObj;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // ---- interstitials ----
    virtual bool ShowAd() const { return adTimerExpired; }
    virtual void SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& placement);
    void ShowInterstitial_MEDIATION_TIMER(const std::string& placement);
    virtual void SHOW_FIXED_AD_0_0_8(const std::string& placement);
    void showInterstitial_medidation_fixed();
    void ShowMediationInterstitial(const std::string& placement);
    virtual void ShowInterstitial_ADMOB_TIMER(const std::string& placement);
    // Kept for the screens that still call it: shows nothing.
    virtual void ShowVideoAdOnTimer(const std::string& /*placement*/) {}
    void showVideoAdOnTimer();
    void StartTimer();

    // ---- rewarded videos ----
    virtual void ShowRewardedVideo(const std::string& placement);
    void showRewardedVideo();
    void ShowAdmobRewardedVideo(const std::string& placement);
    // Shows a rewarded video on behalf of `owner`; `onReward` runs at most once, only when
    // the video was watched to the end, and never after `owner` has been destroyed.
    virtual void ShowRewardedVideoFor(eng::Component& owner, const std::string& placement,
                                      std::function<void()> onReward);
    RewardDispatch& rewards() { return rewards_; }
    // A rewarded video's outcome is not settled yet (screens wait, input is held).
    bool rewardPending() const { return rewards_.pending(); }

    // ---- banners ----
    void HideAllBanners() { HideBigBannnerAll(); }
    void ShowBigBannnerAll();
    virtual void ShowBigBannnerAll_CenterPosition();
    virtual void HideBigBannnerAll();
    void ShowBannerBottom();
    void HideBannerBottom();
    void ShowBannerTop();
    void HideBannerTop();
    void hideMediationBanner() { HideBannerTop(); }
    virtual void HideBannerAll();
    void ShowLastActiveBanners();
    void ShowAllLastActiveBanner();
    void showAdCounter();
    // Names the screens use.
    virtual void showBigBanner() { ShowBigBannnerAll(); }
    virtual void hideBigBanner() { HideBigBannnerAll(); }
    virtual void hideTopBanner() { HideBannerTop(); }

    // Puts the class-level state of the ad Parts back to its start-of-process values.
    static void resetStatics();
    // Whether any network has a full-screen ad on screen.
    static bool fullScreenAdOnScreen();
    // Global audio volume (1 = on); follows the sound setting when restoring.
    static void setGlobalVolume(float v);

private:
    eng::Routine countdown();
    void subscribe(AdmobAdsManager& m);
    void appOpenClosed();
    void holdTime(bool hold);
    void settleTime();

    eng::RoutineHandle countdown_;
    RewardDispatch rewards_;
    bool interstitialOnScreen_ = false;
    bool timeHeld_ = false;
    float heldScale_ = 1.0f;
    eng::Ref<AdmobAdsManager> subscribedTo_;
};

}  // namespace game
