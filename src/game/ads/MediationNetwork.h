// The mediation network's wrappers: start-up and its banner, its interstitial and its
// rewarded video, and the ping check made before each mediation interstitial. On every
// failure they fall back to the direct network's tiers, so one call always gets the best
// ad available.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/AdNetworkSdk.h"
#include "game/ads/AdmobBase.h"

namespace game {

class MediationInitialization : public AdmobBase {
public:
    static inline eng::Ref<MediationInitialization> Instance;
    static inline bool isShowing = false;
    static inline bool LastTimeActive = false;
    // A mediation full-screen ad is on screen.
    static inline bool fullScreenShowing = false;
    enum Position { TOP = 1, BOTTOM = 2 };
    std::string appKey = "house-mediation";
    int position = BOTTOM;
    bool ShowBannerOnStart = true;

    void setSdk(eng::Component& owner, AdNetworkSdk& sdk);
    AdNetworkSdk* sdk() const { return sdkOwner_ ? sdk_ : nullptr; }

    void awake() override;
    void onDestroy() override;
    void InitializeMedaition();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestoyBanner();
    bool started() const { return started_; }

private:
    eng::Ref<eng::Component> sdkOwner_;
    AdNetworkSdk* sdk_ = nullptr;
    AdHandle banner_ = 0;
    int bannerGen_ = 0;
    bool started_ = false;
};

// Watches one full-screen show: a close that never comes counts as closed.
struct MediationShowWatch {
    bool active = false;
    int token = 0;
    double deadline = 0;
};

class MediationInterstitial : public AdmobBase {
public:
    static inline eng::Ref<MediationInterstitial> Instance;
    void awake() override;
    void update() override;
    void onDestroy() override;

    void ShowInterstitial(const std::string& placement);
    void ShowAd();
    bool IsInterstitialAvailable() const;
    void LoadInterstitialButtonClicked();
    void ResetAppOpen();

private:
    void decide(bool reachable);
    void closed(int token);
    AdHandle ad_ = 0;
    bool loading_ = false;
    MediationShowWatch watch_;
    int nextToken_ = 1;
};

class MediationRewardedVideo : public AdmobBase {
public:
    static inline eng::Ref<MediationRewardedVideo> Instance;
    void awake() override;
    void update() override;
    void onDestroy() override;

    void ShowRewardedVideoButtonClicked();
    bool IsRewardedAvailable() const;
    void ShowRewardedVideo();
    void ResetAppOpen();
    // Keeps one rewarded video loaded (the mediation network reloads by itself).
    void load();

private:
    void show();
    void closed(int token);
    AdHandle ad_ = 0;
    bool loading_ = false;
    double retryAt_ = -1;
    MediationShowWatch watch_;
    int nextToken_ = 1;
};

class InternetConnectivity : public eng::Component {
public:
    static inline eng::Ref<InternetConnectivity> _instance;
    float timeOut = 1.0f;
    int ping = 130;
    float tempTime = 0;
    bool busy = false;
    std::string host = "1.1.1.1";

    void awake() override;
    void onDestroy() override;
    // `action(reachable, pingMs)`; not called at all when a check is already running.
    void CheckInternetConnection(std::function<void(bool, int)> action);

private:
    eng::Routine check(std::function<void(bool, int)> action);
};

}  // namespace game
