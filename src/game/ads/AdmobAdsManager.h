// The direct ad network's manager: consent, the device check, SDK start-up, and up to nine
// full-screen ads kept loaded in three priority tiers per kind (interstitial, rewarded
// video, rewarded interstitial) plus one app-open ad. A request that fails moves one tier
// down; a show takes the highest tier that is ready. It raises an event at every stage and
// reports them to analytics. It also owns the banner slot lists.
//
// Sections: shared state, scene values, events, start-up and consent (AdmobAdsManager.cpp),
// request chains and shows (AdmobAdsManagerShow.cpp), app-open ad and banners
// (AdmobAdsManagerAppOpen.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ads/AdNetworkSdk.h"
#include "game/ads/AdSignal.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobBase.h"

namespace game {

struct MyBanner {
    BannerPos BannerPosition = BannerPos::Bottom;
    eng::Ref<AdmobBanner> Banner;
};

class AdmobAdsManager : public AdmobBase {
public:
    // ---- shared state ----
    static inline eng::Ref<AdmobAdsManager> Instance;
    static inline bool isAppOpenHide = false;
    static inline bool blockAppOpen = false;
    static inline bool deviceCheck = true;
    static inline std::string AdPlacement;
    static inline bool isDeviceValidForAdmob = false;
    static inline bool isDeviceValidForAll = false;
    static inline bool Reviewbool = false;
    static inline bool firstAppopen = false;
    // A load that has not answered after this many seconds counts as failed; a show whose
    // close never comes counts as closed this long after its last callback.
    static constexpr double kLoadTimeout = 15.0;
    static constexpr double kCloseTimeout = 10.0;
    static constexpr double kAppOpenLifetime = 4 * 3600.0;

    // ---- scene values ----
    bool UseInterstitial3Ids = true, UseRewarded3Ids = true, UseRewardedInterstitial3Ids = true;
    bool UseAppOpen = true, UseRewardedVideo = true, UseBigBanner = true, UseMediationBanner = false;
    bool UseAdmobBanner = true, UsePaidEvent = true, FamilyAds = false, UseDeviceCheck = true;
    bool isCollapsibleBannerLoad = false;
    bool useTestAppOpenId = false, isAppOpenShowOnStart = false;
    std::string testAppOpenID = "house-test-appopen";
    std::string AppOpenId = "house-appopen";
    std::string InterstitialHighId = "house-inter-high", InterstitialMediumId = "house-inter-medium",
                InterstitialLowId = "house-inter-low";
    std::string RewardedAdIDHigh = "house-rewarded-high", RewardedAdIDMedium = "house-rewarded-medium",
                RewardedAdIDLow = "house-rewarded-low";
    std::string Rewarded_Interstitial_High = "house-rinter-high", Rewarded_Interstitial_Medium = "house-rinter-medium",
                Rewarded_Interstitial_Default = "house-rinter-default";
    std::vector<MyBanner> Banners, BigBanners;
    bool isBannerAlreadyRequested = false;
    bool isShowingAd = false;
    double expiretime = 0;

    // ---- events ----
    AdSignal<> OnRewardedVideoCompleted, OnRewardedInterstitialCompleted, NoVideoAvailble, OnRewardedAdShow,
        OnInterstitialAdShow, OnInterstitialAdClose, OnBannerHide, OnBannerShow, OnAppOpenShow, OnAppOpenHide,
        OnAppOpenFailed, OnRewardedAdClose;
    AdSignal<BannerPos> OnBannerLoaded;
    // Hooks of the drawing tools that a full-screen ad interrupts (set by the scene).
    AdSignal<> OnReleaseDrawingTools;

    // The network behind this manager (the scene's SDK object).
    void setSdk(eng::Component& owner, AdNetworkSdk& sdk);
    AdNetworkSdk* sdk() const { return sdkOwner_ ? sdk_ : nullptr; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // ---- start-up and consent ----
    void IntializeAdmob();
    void checkSystemRam();
    void loadOtherAdNetworks_banners();
    void loadVideoAds();
    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    // ---- request chains ----
    void RequestInterstitialHigh();
    void RequestInterstitialMedium();
    void RequestInterstitialLow();
    void RequestRewardedVideoHigh();
    void RequestRewardedVideoMedium();
    void RequestRewardedVideoLow();
    void LoadRewardedVideo() { RequestRewardedVideoHigh(); }
    void RequestRewardedInterstitialHigh();
    void RequestRewardedInterstitialMedium();
    void RequestRewardedInterstitial();
    void LaodRewardedInterstitial() { RequestRewardedInterstitialHigh(); }

    // ---- shows ----
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowRewardedInterstitialVideo();
    void ShowRewardedVideoAPI();
    void ShowrewardedInterstitial();
    void ShowRewardedInterstitialAd();
    void ShowInterstitialVideoAd();
    bool IsRewardedVideoAvaialable() const;
    bool HasInterstitialAvailable() const;
    bool HasRewardedInterstitialAd() const;
    void unblockAppOpen() { blockAppOpen = false; }

    // ---- app-open ad ----
    void LoadOpenApp();
    void showAppOpenOnStart();
    void ShowAppOpenAdIfAvailable();
    bool IsAppOpenAdTimedOut() const;
    virtual bool appopenad() const { return appOpen_ != 0; }

    // ---- banners ----
    void requestBanners_seperate();
    void LoadBanner();
    void requestBanners_seperate_highBanner();
    virtual void requestBigBannerHigh() { requestBanners_seperate_highBanner(); }
    void LoadBigBanner();
    void ShowBanner();
    void HideBanner();
    void ShowBigBanner();
    void HideBigBanner();
    void DestoryBannerBottom();
    void DestoryBannerTop();
    void SHOW_SIMPLE_BANNER();
    void HIDE_SIMPLE_BANNER();
    void SHOW_COLLAPSIBLE_BANNER();
    void HIDE_COLLAPSIBLE_BANNER();

    // Revenue of a paid event: analytics and attribution reports (format "Admob_Interstitial", ...).
    void reportRevenue(long long micros, const std::string& currency, const std::string& format, bool appOpen = false);
    static bool removeAdsOnly();
    // Ends a drag that was in progress when a full-screen ad opened.
    void releaseDrawingTools();
    // Whether a full-screen ad of this network is being shown.
    bool fullScreenShowing() const { return show_.active; }

private:
    enum class Chain { Interstitial, Rewarded, RewardedInterstitial };
    struct Tier {
        AdHandle ad = 0;
        bool ready = false;
        int token = 0;          // the request in flight (0: none)
        double deadline = 0;    // unscaled time at which it times out
    };
    struct Show {
        bool active = false;
        AdHandle ad = 0;
        Chain chain = Chain::Interstitial;
        int tier = 0;
        int token = 0;
        double deadline = 0;
    };

    void consentUpdated(const std::string& error);
    void loadForm();
    void request(Chain chain, int tier);
    bool chainGate(Chain chain, int tier) const;
    void loadAnswered(Chain chain, int tier, int token, AdHandle ad, const std::string& error);
    void failTier(Chain chain, int tier, const std::string& error);
    const std::string& unitId(Chain chain, int tier) const;
    Tier& tierOf(Chain chain, int tier) { return chains_[static_cast<int>(chain)][tier]; }
    const Tier& tierOf(Chain chain, int tier) const { return chains_[static_cast<int>(chain)][tier]; }
    bool tierShowable(Chain chain, int tier) const;
    AdRequest makeRequest() const;
    void showTier(Chain chain, int tier);
    void showClosed(int token);
    void interstitialClosed();
    void touchShow();

    eng::Ref<eng::Component> sdkOwner_;
    AdNetworkSdk* sdk_ = nullptr;
    Tier chains_[3][3];
    Show show_;
    int nextToken_ = 1;
    AdHandle appOpen_ = 0;
    int appOpenToken_ = 0;
    bool consentForm_ = false;
};

}  // namespace game
