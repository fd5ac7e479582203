// The ad facade: countdown, interstitial placements, rewarded routing and the listeners on
// the network manager's events. Banner operations are in AdsManagerBanners.cpp.
#include "game/ads/AdsManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/ads/MediationNetwork.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/sketchAdScript.h"

namespace game {

// The first instance to wake keeps the static slot. The callback has game time worked out afresh
// whenever rewards_ raises onSettled.
void AdsManager::awake() {
    if (!Instance) Instance = this;
    rewards_.onSettled = [this] { settleTime(); };
}

void AdsManager::onDestroy() {
    // Without this, a facade destroyed during an ad would leave the time scale at 0 for whatever
    // runs next.
    holdTime(false);
    if (Instance.get() == this) Instance = nullptr;
}

void AdsManager::start() {
    StartTimer();
    if (auto* m = AdmobAdsManager::Instance.get()) subscribe(*m);
}

void AdsManager::update() {
    // The network manager may arrive after the facade (a scene that builds it later).
    if (!subscribedTo_)
        if (auto* m = AdmobAdsManager::Instance.get()) subscribe(*m);
    // Unscaled time, because holdTime sets the time scale to 0 during ads and a scaled clock would
    // stand still.
    rewards_.tick(eng::Time::unscaledTime());
}

// subscribedTo_ is set first, which keeps update() from adding the listeners a second time. They
// hold a Ref to the facade and do nothing once it is gone.
void AdsManager::subscribe(AdmobAdsManager& m) {
    subscribedTo_ = &m;
    eng::Ref<AdsManager> self(this);
    auto with = [self](auto fn) {
        return [self, fn] {
            if (AdsManager* a = self.get()) fn(*a);
        };
    };
    auto grant = with([](AdsManager& a) { a.rewards_.granted(); });
    m.OnRewardedVideoCompleted.AddListener(grant);
    m.OnRewardedInterstitialCompleted.AddListener(grant);
    m.OnAppOpenShow.AddListener(with([](AdsManager& a) {
        std::string s = eng::Engine::get().scenes().activeSceneName();
        if (s == scenes::Hub || s == scenes::Gameplay) a.HideBigBannnerAll();
    }));
    m.OnAppOpenHide.AddListener(with([](AdsManager& a) { a.appOpenClosed(); }));
    m.OnInterstitialAdShow.AddListener(with([](AdsManager& a) {
        if (auto* o = sketchAdScript::instance.get()) o->setActiveFalseLoadingCanvas();
        a.interstitialOnScreen_ = true;
        if (RewardOnInterstitial) a.rewards_.opened();
        a.holdTime(true);
    }));
    m.OnInterstitialAdClose.AddListener(with([](AdsManager& a) {
        if (auto* o = sketchAdScript::instance.get()) o->setActiveFalseLoadingCanvas();
        a.StartTimer();
        // In the interstitial-to-unlock mode the interstitial stands in for the video: its
        // close grants the pending reward.
        if (RewardOnInterstitial && a.rewards_.shown()) {
            a.rewards_.granted();
            a.rewards_.closed();
        }
        // One interstitial pays for one request; cleared so that the next ordinary interstitial
        // grants nothing.
        RewardOnInterstitial = false;
        a.interstitialOnScreen_ = false;
        // Comes last because settleTime reads interstitialOnScreen_, which has just been cleared.
        a.settleTime();
    }));
    m.OnRewardedAdShow.AddListener(with([](AdsManager& a) {
        a.rewards_.opened();
        a.holdTime(true);
    }));
    m.OnRewardedAdClose.AddListener(with([](AdsManager& a) {
        a.StartTimer();
        // A soundSfx of 0 means sound on: 0 gives volume 1, any other value gives 0.
        setGlobalVolume(eng::Prefs::getInt(keys::soundSfx) == 0 ? 1.0f : 0.0f);
        // A second close within the second replaces the pending call, so the banner is not shown
        // twice.
        a.cancelInvoke("ShowBannerBottom");
        a.invoke("ShowBannerBottom", 1.0f, [&a] { a.ShowBannerBottom(); });
        a.rewards_.closed();
        a.settleTime();
    }));
    m.NoVideoAvailble.AddListener(with([](AdsManager& a) { a.rewards_.noVideo(); }));
}

// ---- game time under full-screen ads ---------------------------------------------------------

void AdsManager::holdTime(bool hold) {
    // A repeated hold must not reach the lines below: it would save the 0 already in force as
    // heldScale_. With a scale of 1, the first hold saves 1 and sets 0, the second returns here,
    // and the release puts 1 back.
    if (hold == timeHeld_) return;
    timeHeld_ = hold;
    if (hold) {
        heldScale_ = eng::Time::timeScale();
        eng::Time::setTimeScale(0);
    } else if (eng::Time::timeScale() == 0) {
        // Restored only if the scale is still 0; a value that something else set during the ad is
        // kept.
        eng::Time::setTimeScale(heldScale_);
    }
}

// Time stays held while either kind of ad is up, so closing one does not release it under the
// other.
void AdsManager::settleTime() {
    bool rewardedOnScreen = rewards_.shown();
    holdTime(interstitialOnScreen_ || rewardedOnScreen);
}

// ---- countdown -------------------------------------------------------------------------------

eng::Routine AdsManager::countdown() {
    // With a threshold of 3 the timer runs 1, 2, 3, then the flag is set, the counter returns to 0
    // and the routine ends. A new countdown needs StartTimer.
    for (;;) {
        co_await eng::seconds(1.0f);
        ++timer;
        if (timer >= AdsTimerThreshold) {
            adTimerExpired = true;
            timer = 0;
            co_return;
        }
    }
}

// The old routine is stopped first, as two running at once would count double. On an inactive
// object none is started, and adTimerExpired stays false.
void AdsManager::StartTimer() {
    timer = 0;
    adTimerExpired = false;
    stopRoutine(countdown_);
    if (gameObject().activeInHierarchy()) countdown_ = startRoutine(countdown());
}

// ---- interstitials ---------------------------------------------------------------------------

void AdsManager::SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& placement) {
    if (eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) != 1 && adTimerExpired) ShowInterstitial_MEDIATION_TIMER(placement);
}

void AdsManager::ShowInterstitial_MEDIATION_TIMER(const std::string& placement) {
    AdmobAdsManager::AdPlacement = placement;
    if (adTimerExpired) showInterstitial_medidation_fixed();
}

void AdsManager::SHOW_FIXED_AD_0_0_8(const std::string& placement) {
    AdmobAdsManager::AdPlacement = placement;
    showInterstitial_medidation_fixed();
}

void AdsManager::showInterstitial_medidation_fixed() {
    if (!AdmobAdsManager::Reviewbool) ShowMediationInterstitial(AdmobAdsManager::AdPlacement);
}

// Mediation takes precedence whenever its instance exists, whether or not it has an ad; the direct
// network is used only when there is no such instance.
void AdsManager::ShowMediationInterstitial(const std::string& placement) {
    if (AdmobAdsManager::Reviewbool) return;
    if (auto* m = MediationInterstitial::Instance.get()) m->ShowInterstitial(placement);
    else if (auto* d = AdmobAdsManager::Instance.get()) d->ShowInterstitial();
}

void AdsManager::ShowInterstitial_ADMOB_TIMER(const std::string& placement) {
    if (!AdmobAdsManager::isDeviceValidForAdmob) return;
    AdmobAdsManager::AdPlacement = placement;
    if (adTimerExpired)
        if (auto* d = AdmobAdsManager::Instance.get()) d->ShowInterstitial();
}

void AdsManager::showVideoAdOnTimer() {
    if (AdmobAdsManager::Reviewbool || !adTimerExpired) return;
    if (auto* m = MediationInterstitial::Instance.get()) m->ShowInterstitial(AdmobAdsManager::AdPlacement);
}

// ---- rewarded videos -------------------------------------------------------------------------

void AdsManager::ShowRewardedVideo(const std::string& placement) {
    // Comes before the device test so that noVideo has an attempt to end.
    rewards_.begin(placement);
    if (!AdmobAdsManager::isDeviceValidForAdmob) {
        rewards_.noVideo();  // no ad, no reward, and the marker does not linger
        return;
    }
    AdmobAdsManager::AdPlacement = placement;
    showRewardedVideo();
}

void AdsManager::ShowRewardedVideoFor(eng::Component& owner, const std::string& placement,
                                      std::function<void()> onReward) {
    rewards_.begin(placement, &owner, std::move(onReward));
    if (!AdmobAdsManager::isDeviceValidForAdmob) {
        rewards_.noVideo();
        return;
    }
    AdmobAdsManager::AdPlacement = placement;
    showRewardedVideo();
}

void AdsManager::showRewardedVideo() {
    AdmobAdsManager* d = AdmobAdsManager::Instance.get();
    if (!UseInterstitialToUnlock) {
        if (auto* m = MediationRewardedVideo::Instance.get()) m->ShowRewardedVideoButtonClicked();
        else if (d) d->ShowRewardedVideo();
    } else {
        // Set before the show, because the OnInterstitialAdShow listener reads it to treat the
        // interstitial as the rewarded ad.
        RewardOnInterstitial = true;
        if (!UseVideoInterstitialToUnlock) {
            if (d) d->ShowInterstitial();
        } else if (auto* m = MediationInterstitial::Instance.get()) {
            m->ShowInterstitial("RewardOnInterstitial");
        }
    }
    if (!d) rewards_.noVideo();
}

void AdsManager::ShowAdmobRewardedVideo(const std::string& placement) {
    if (!AdmobAdsManager::isDeviceValidForAdmob) return;
    // Comes after the device test, so a refused device leaves no reward attempt open.
    rewards_.begin(placement);
    AdmobAdsManager::AdPlacement = placement;
    if (auto* d = AdmobAdsManager::Instance.get()) d->ShowRewardedInterstitialVideo();
}

// ---- app-open closed -------------------------------------------------------------------------

void AdsManager::appOpenClosed() {
    AdmobAdsManager::isAppOpenHide = true;
    if (auto* g = GameplayScript::instance.get())
        if (g->isSketchBtnPressed) g->drawSketchBtn_Release();
    AdmobAdsManager* d = AdmobAdsManager::Instance.get();
    // Banners requested earlier only need showing again, after a second; otherwise this is the
    // point where the other networks' banners are loaded.
    if (d && d->isBannerAlreadyRequested) {
        cancelInvoke("ShowBannerBottom");
        invoke("ShowBannerBottom", 1.0f, [this] { ShowBannerBottom(); });
    } else if (d) {
        d->loadOtherAdNetworks_banners();
    }
    auto& sm = eng::Engine::get().scenes();
    if (sm.activeSceneName() != scenes::Splash) return;
    // Only the splash screen moves on from here. A value of 1 goes to the Hub when topLevelNumber
    // is not 0 and straight to Gameplay when it is; 2 goes to the Hub; other values stay on the
    // splash.
    int direct = eng::Prefs::getInt(keys::directGameplay);
    if (direct == 1) {
        if (eng::Prefs::getInt(keys::topLevelNumber) != 0) {
            sm.loadScene(scenes::Hub);
        } else {
            GameManager::isPlayBtnClicked = true;
            sm.loadScene(scenes::Gameplay);
        }
    } else if (direct == 2) {
        sm.loadScene(scenes::Hub);
    }
}

// ---- shared helpers --------------------------------------------------------------------------

bool AdsManager::fullScreenAdOnScreen() {
    // Covers the direct network's full-screen shows, its isShowingAd flag and mediation, so a
    // caller that asks first does not open one ad over another.
    if (auto* d = AdmobAdsManager::Instance.get())
        if (d->fullScreenShowing() || d->isShowingAd) return true;
    return MediationInitialization::fullScreenShowing;
}

// Statics outlive the components, so values from an earlier run would carry over. The flags go to
// false except hideTopBannerRemote, removeRamCheck and deviceCheck, which start true, and
// isBgOnOff starts at 1.
void AdsManager::resetStatics() {
    adTimerExpired = UseInterstitialToUnlock = UseVideoInterstitialToUnlock = IsMediationBottomBanner = false;
    hideBigBannerBool = RewardOnInterstitial = isPingEnable = false;
    hideTopBannerRemote = removeRamCheck = true;
    isBgOnOff = 1;
    directGameplay = AdFirstTest = ForceWorking = adsABTestTimer = 0;
    AdmobAdsManager::isAppOpenHide = AdmobAdsManager::blockAppOpen = false;
    AdmobAdsManager::deviceCheck = true;
    AdmobAdsManager::AdPlacement.clear();
    AdmobAdsManager::isDeviceValidForAdmob = AdmobAdsManager::isDeviceValidForAll = false;
    AdmobAdsManager::Reviewbool = AdmobAdsManager::firstAppopen = false;
    MediationInitialization::isShowing = MediationInitialization::LastTimeActive = false;
    MediationInitialization::fullScreenShowing = false;
}

void AdsManager::setGlobalVolume(float v) { eng::AudioDevice::setMasterVolume(v); }

}  // namespace game
