/*
 * Shows banners, interstitials and rewarded videos from the mediation SDK, and turns to the direct
 * network when a full-screen ad cannot be served. A full-screen show spends the loaded handle,
 * arms a watch with a token and a deadline, and raises the shared fullScreenShowing flag. The
 * SDK's close callback, or update() once the deadline passes, ends the show through closed(),
 * which lowers the flag, notifies the direct manager's listeners and loads the next ad.
 * InitializeMedaition() has to run before a rewarded video can load.
 */
#include "game/ads/MediationNetwork.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/sketchAdScript.h"

namespace game {

namespace {
using M = AdmobAdsManager;
// Added to kCloseTimeout in the watch deadline, because the watch starts when the ad is shown and
// not when its video ends.
constexpr double kMaxVideoSeconds = 30.0;
// With UseInterstitialToUnlock on, this rule is off and interstitials still load and show even
// when removeAdsOnly() holds.
bool removeAdsRule() { return !AdsManager::UseInterstitialToUnlock && M::removeAdsOnly(); }
// Reads the placement when the event fires, so an event carries whichever placement was set last,
// not the one current when its ad was loaded.
std::string lc() { return analyticsPlacement(M::AdPlacement); }
AdNetworkSdk* mediation() {
    MediationInitialization* m = MediationInitialization::Instance.get();
    return m ? m->sdk() : nullptr;
}
void directInterstitial() {
    // The direct interstitial depends on isDeviceValidForAdmob, while the rewarded fallback below
    // has no such test.
    if (auto* d = M::Instance.get(); d && M::isDeviceValidForAdmob) d->ShowInterstitial();
}
void directRewarded() {
    if (auto* d = M::Instance.get()) d->ShowRewardedVideo();
}
void customAd(const std::string& evt) {
    if (auto* f = FirebaseInitialize::instance.get()) f->CustomAdEvent(evt, M::AdPlacement);
}
// Converts millionths of a currency unit to whole units, so 2500000 is reported as 2.5, and sends
// the same value to the app analytics and attribution services.
void reportImpression(long long micros) {
    double value = static_cast<double>(micros) / 1000000.0;
    FirebaseInitialize::appEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                   {"ad_source", "house"},
                                                   {"ad_unit_name", "house-mediation"},
                                                   {"ad_format", "fullscreen"},
                                                   {"currency", "USD"},
                                                   {"value", value}});
    if (auto* f = FirebaseInitialize::instance.get()) f->LogEvent("ad_impression");
    FirebaseInitialize::adRevenue("ironsource_sdk", value, "USD");
}
}  // namespace

// ---- start-up and banner ----------------------------------------------------------------------

void MediationInitialization::setSdk(eng::Component& owner, AdNetworkSdk& sdk) {
    sdkOwner_ = &owner;
    sdk_ = &sdk;
}

void MediationInitialization::awake() {
    if (!Instance) Instance = this;
}
void MediationInitialization::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MediationInitialization::InitializeMedaition() {
    if (!IsValidSDK() || M::Reviewbool) return;
    AdNetworkSdk* s = sdk();
    if (!s) return;
    eng::Log::debug("mediation: integration validated, house SDK");
    // Set before the loads below, because MediationRewardedVideo::load() returns at once while
    // started() is false.
    started_ = true;
    s->initialize([] {});
    if (auto* d = M::Instance.get(); d && d->UseMediationBanner) LoadBanner();
    if (M::isDeviceValidForAll) {
        if (auto* i = MediationInterstitial::Instance.get()) i->LoadInterstitialButtonClicked();
        if (auto* r = MediationRewardedVideo::Instance.get()) r->load();
    }
}

void MediationInitialization::LoadBanner() {
    if (M::Reviewbool || M::removeAdsOnly() || !IsValidSDK()) return;
    AdNetworkSdk* s = sdk();
    if (!s) return;
    // The old banner is released first, as banner_ is about to be overwritten with the new handle.
    if (banner_) s->destroyBanner(banner_);
    // Each load gets its own number, which its loaded callback compares with the current one. If
    // load 1 is still pending when load 2 begins, the late answer to load 1 finds 2 and does
    // nothing.
    int gen = ++bannerGen_;
    banner_ = s->createBanner(appKey + "-banner", BannerSize::Adaptive,
                              position == TOP ? BannerPlace::Top : BannerPlace::Bottom);
    eng::Ref<MediationInitialization> self(this);
    BannerEvents ev;
    ev.loaded = [self, gen] {
        MediationInitialization* m = self.get();
        if (!m || m->bannerGen_ != gen) return;
        // A false ShowBannerOnStart holds back one automatic show. The else branch sets it to
        // true, so the next banner that loads appears by itself.
        if (m->ShowBannerOnStart) m->ShowBanner();
        else m->ShowBannerOnStart = true;
    };
    ev.failed = [](const std::string& e) { eng::Log::debug("mediation banner failed to load: " + e); };
    ev.paid = [](long long micros, const std::string&) { reportImpression(micros); };
    s->loadBanner(banner_, AdRequest{}, std::move(ev));
}

void MediationInitialization::ShowBanner() {
    M* d = M::Instance.get();
    AdNetworkSdk* s = sdk();
    // banner_ is zero until LoadBanner() has created a banner, so a show asked for earlier is
    // ignored and not remembered.
    if (!s || !banner_ || !IsValidSDK() || !d || !d->UseMediationBanner || M::Reviewbool || M::removeAdsOnly()) return;
    s->showBanner(banner_);
    isShowing = true;
}

void MediationInitialization::HideBanner() {
    M* d = M::Instance.get();
    if (!d || !d->UseMediationBanner || !IsValidSDK()) return;
    if (AdNetworkSdk* s = sdk(); s && banner_) s->hideBanner(banner_);
    // Remembers whether the banner was up, so that ShowAllLastActiveBanner() can bring it back. It
    // has to be read before isShowing is cleared.
    LastTimeActive = isShowing;
    isShowing = false;
}

void MediationInitialization::DestoyBanner() {
    if (AdNetworkSdk* s = sdk(); s && banner_) s->destroyBanner(banner_);
    banner_ = 0;
    // Moves the generation on so that a load still pending for the destroyed banner cannot show
    // anything when it answers.
    ++bannerGen_;
    isShowing = false;
}

// ---- interstitial -----------------------------------------------------------------------------

void MediationInterstitial::awake() {
    if (!Instance) Instance = this;
}
void MediationInterstitial::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MediationInterstitial::update() {
    // Uses unscaled time because game time stands still under a full-screen ad, and a deadline on
    // the scaled clock would not be reached.
    if (watch_.active && eng::Time::unscaledTime() >= watch_.deadline) {
        eng::Log::warning("ads: no close came for a mediation interstitial; counting it as closed");
        closed(watch_.token);
    }
}

bool MediationInterstitial::IsInterstitialAvailable() const {
    AdNetworkSdk* s = mediation();
    return IsValidSDK() && M::isDeviceValidForAdmob && M::isDeviceValidForAll && s && ad_ && s->canShow(ad_);
}

void MediationInterstitial::ResetAppOpen() { M::blockAppOpen = false; }

void MediationInterstitial::ShowInterstitial(const std::string& placement) {
    // Stored before the early returns, since the analytics events and the direct fallback take the
    // placement from this shared field.
    M::AdPlacement = placement;
    if (M::Reviewbool || removeAdsRule()) return;
    if (M::isDeviceValidForAll) {
        InternetConnectivity* net = InternetConnectivity::_instance.get();
        // Without a connectivity component the network counts as reachable.
        if (!net) {
            decide(true);
            return;
        }
        eng::Ref<MediationInterstitial> self(this);
        // The answer comes later, so the component is looked up again through the reference. If
        // another check is already running, this request is dropped and decide() does not run for
        // it.
        net->CheckInternetConnection([self](bool reachable, int) {
            if (MediationInterstitial* m = self.get()) m->decide(reachable);
        });
    } else if (M::isDeviceValidForAdmob) {
        // Replaces the caller's placement, so what is reported from here on carries this label.
        M::AdPlacement = "1GBDevice";
        directInterstitial();
    }
}

void MediationInterstitial::ShowAd() { decide(true); }

// Chooses between the mediation ad and the direct one. An unreachable network, a missing SDK or no
// showable ad leads to the direct interstitial, whereas the ad-removal rule, an invalid SDK or an
// ad already on screen ends the request with nothing shown.
void MediationInterstitial::decide(bool reachable) {
    if (!reachable) {
        eng::Log::debug("Ping is Not Avaialble./././/.!");
        directInterstitial();
        return;
    }
    // Tested again because the settings may have changed while the connectivity check ran, and
    // because ShowAd() comes straight here.
    if (M::Reviewbool || removeAdsRule() || !IsValidSDK()) return;
    AdNetworkSdk* s = mediation();
    if (!s) {
        directInterstitial();
        return;
    }
    // Another ad may have opened during the check, and two full-screen ads must not overlap.
    if (AdsManager::fullScreenAdOnScreen()) return;
    if (M::isDeviceValidForAll && ad_ && s->canShow(ad_)) {
        if (auto* f = AdsManager::Instance.get()) f->HideAllBanners();
        M::blockAppOpen = true;
        int token = nextToken_++;
        // Armed before show(), so a callback fired from inside that call already finds its token.
        watch_ = {true, token, eng::Time::unscaledTime() + M::kCloseTimeout + kMaxVideoSeconds};
        MediationInitialization::fullScreenShowing = true;
        eng::Ref<MediationInterstitial> self(this);
        AdShowEvents ev;
        ev.opened = [self, token] {
            MediationInterstitial* m = self.get();
            if (!m || m->watch_.token != token) return;
            FirebaseInitialize::adEvent("show", "interstitial", "ironsource", lc());
            if (auto* d = M::Instance.get()) d->OnInterstitialAdShow.Invoke();
        };
        ev.failedToShow = [self, token](const std::string&) {
            MediationInterstitial* m = self.get();
            // The token and active tests let a show end once. If show 5 timed out and show 6 is
            // up, a late failure for 5 no longer matches and cannot disturb 6.
            if (!m || m->watch_.token != token || !m->watch_.active) return;
            m->watch_.active = false;
            MediationInitialization::fullScreenShowing = false;
            FirebaseInitialize::adEvent("failed show", "interstitial", "ironsource", lc());
            m->invoke("ResetAppOpen", 1.0f, [m] { m->ResetAppOpen(); });
            directInterstitial();
        };
        ev.clicked = [] { FirebaseInitialize::adEvent("clicked", "interstitial", "ironsource", lc()); };
        ev.closed = [self, token] {
            if (MediationInterstitial* m = self.get()) m->closed(token);
        };
        ev.paid = [](long long micros, const std::string&) { reportImpression(micros); };
        AdHandle ad = ad_;
        // Cleared before show(), since the handle is spent and a callback that loads the next ad
        // must not find it still in place.
        ad_ = 0;
        s->show(ad, std::move(ev));
        customAd("Mediation_");
        customAd("interstitial");
        return;
    }
    // No mediation ad is ready, so the direct network serves this request and a load is started
    // for the next one.
    directInterstitial();
    if (M::isDeviceValidForAll) LoadInterstitialButtonClicked();
}

// Reached from both the SDK's close callback and the deadline in update(). Whichever comes first
// clears the watch, and the other then returns here, so the countdown restarts and listeners are
// told once per show.
void MediationInterstitial::closed(int token) {
    if (!watch_.active || watch_.token != token) return;
    watch_.active = false;
    MediationInitialization::fullScreenShowing = false;
    if (auto* o = sketchAdScript::instance.get()) o->setActiveFalseLoadingCanvas();
    if (auto* f = AdsManager::Instance.get()) f->StartTimer();
    M* d = M::Instance.get();
    if (d) d->releaseDrawingTools();
    if (d) d->OnInterstitialAdClose.Invoke();
    AdsManager::setGlobalVolume(1.0f);
    // App-open ads stay blocked for one more second after the close.
    invoke("ResetAppOpen", 1.0f, [this] { ResetAppOpen(); });
    if (M::isDeviceValidForAll) LoadInterstitialButtonClicked();
}

void MediationInterstitial::LoadInterstitialButtonClicked() {
    // loading_ keeps a single request in flight.
    if (removeAdsRule() || !IsValidSDK() || !M::isDeviceValidForAll || loading_) return;
    AdNetworkSdk* s = mediation();
    // A held ad is kept while it can still be shown. A handle that canShow() refuses does not stop
    // the load and is replaced when the new ad arrives.
    if (!s || (ad_ && s->canShow(ad_))) return;
    FirebaseInitialize::adEvent("request", "interstitial", "ironsource", lc());
    loading_ = true;
    eng::Ref<MediationInterstitial> self(this);
    s->load(AdFormat::Interstitial, "mediation-interstitial", AdRequest{}, [self](AdHandle ad, const std::string& err) {
        MediationInterstitial* m = self.get();
        if (!m) return;
        // Cleared on success and failure alike, or no later load could start.
        m->loading_ = false;
        if (!ad) {
            eng::Log::debug("mediation interstitial failed to load: " + err);
            // No retry is scheduled here. The next attempt comes from a later close or from a show
            // request that finds no ad.
            return;
        }
        m->ad_ = ad;
        FirebaseInitialize::adEvent("loaded", "interstitial", "ironsource", lc());
    });
}

// ---- rewarded video ---------------------------------------------------------------------------

void MediationRewardedVideo::awake() {
    if (!Instance) Instance = this;
}
void MediationRewardedVideo::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MediationRewardedVideo::update() {
    double now = eng::Time::unscaledTime();
    if (watch_.active && now >= watch_.deadline) {
        eng::Log::warning("ads: no close came for a mediation rewarded video; counting it as closed");
        closed(watch_.token);
    }
    // A negative retryAt_ means no retry is due. It is reset before load(), so a failure reported
    // during that call can set a new time without being overwritten.
    if (retryAt_ >= 0 && now >= retryAt_) {
        retryAt_ = -1;
        load();
    }
}

void MediationRewardedVideo::ResetAppOpen() { M::blockAppOpen = false; }

bool MediationRewardedVideo::IsRewardedAvailable() const {
    AdNetworkSdk* s = mediation();
    return M::isDeviceValidForAll && IsValidSDK() && s && ad_ && s->canShow(ad_);
}

void MediationRewardedVideo::load() {
    MediationInitialization* init = MediationInitialization::Instance.get();
    AdNetworkSdk* s = mediation();
    if (!s || !init || !init->started() || loading_ || !M::isDeviceValidForAll || (ad_ && s->canShow(ad_))) return;
    loading_ = true;
    eng::Ref<MediationRewardedVideo> self(this);
    s->load(AdFormat::Rewarded, "mediation-rewarded", AdRequest{}, [self](AdHandle ad, const std::string& err) {
        MediationRewardedVideo* m = self.get();
        if (!m) return;
        m->loading_ = false;
        if (!ad) {
            eng::Log::debug("mediation rewarded unavailable: " + err);
            // A failure at 100 s is retried from 110 s on, measured in unscaled time so that
            // paused game time does not delay it.
            m->retryAt_ = eng::Time::unscaledTime() + 10.0;  // the network retries on its own
            return;
        }
        m->ad_ = ad;
        FirebaseInitialize::adEvent("loaded", "rewarded video", "ironsource", lc());
    });
}

void MediationRewardedVideo::ShowRewardedVideoButtonClicked() {
    if (!IsValidSDK()) return;
    eng::Log::debug("mediation: rewarded video asked for at " + M::AdPlacement);
    // The direct network takes over when no mediation video is ready. An invalid SDK has already
    // returned above, without this fallback.
    if (!M::isDeviceValidForAll || !IsRewardedAvailable()) {
        directRewarded();
        return;
    }
    if (AdsManager::fullScreenAdOnScreen()) return;
    if (auto* f = AdsManager::Instance.get()) f->HideAllBanners();
    show();
    customAd("rewarded_video");
    M::blockAppOpen = true;
}

// Shows the mediation video or nothing: unlike the button version, it neither falls back to the
// direct network nor hides the banners.
void MediationRewardedVideo::ShowRewardedVideo() {
    if (!M::isDeviceValidForAll || !IsRewardedAvailable() || AdsManager::fullScreenAdOnScreen()) return;
    show();
    M::blockAppOpen = true;
}

// Requires a live SDK and a showable ad_. Both callers establish this with IsRewardedAvailable(),
// and nothing is tested again here.
void MediationRewardedVideo::show() {
    AdNetworkSdk* s = mediation();
    int token = nextToken_++;
    watch_ = {true, token, eng::Time::unscaledTime() + M::kCloseTimeout + kMaxVideoSeconds};
    MediationInitialization::fullScreenShowing = true;
    eng::Ref<MediationRewardedVideo> self(this);
    AdShowEvents ev;
    ev.rewarded = [self, token](int amount, const std::string& name) {
        MediationRewardedVideo* m = self.get();
        if (!m) return;
        // The reward means the video has played, so the close is now expected within
        // kCloseTimeout, without the 30 seconds of video time. Only the deadline depends on the
        // watch: a reward that arrives after the show was counted as closed is still passed on
        // below.
        if (m->watch_.active && m->watch_.token == token)
            m->watch_.deadline = eng::Time::unscaledTime() + M::kCloseTimeout;
        eng::Log::debug("mediation reward: " + std::to_string(amount) + " " + name);
        // A listener that throws a std::exception is logged here, so the exception does not reach
        // the SDK and the analytics event below is still written.
        try {
            if (auto* d = M::Instance.get()) d->OnRewardedVideoCompleted.Invoke();
        } catch (const std::exception& e) {
            eng::Log::debug(e.what());
        }
        FirebaseInitialize::adEvent("reward received", "rewarded video", "ironsource", lc());
    };
    ev.opened = [self, token] {
        MediationRewardedVideo* m = self.get();
        if (!m || m->watch_.token != token) return;
        FirebaseInitialize::adEvent("show", "rewarded video", "ironsource", lc());
        if (auto* d = M::Instance.get()) d->OnRewardedAdShow.Invoke();
    };
    ev.closed = [self, token] {
        if (MediationRewardedVideo* m = self.get()) m->closed(token);
    };
    ev.failedToShow = [self, token](const std::string&) {
        MediationRewardedVideo* m = self.get();
        // Ignores a failure that belongs to an older show or to one that has already ended, so the
        // direct fallback is not started twice.
        if (!m || m->watch_.token != token || !m->watch_.active) return;
        m->watch_.active = false;
        MediationInitialization::fullScreenShowing = false;
        FirebaseInitialize::adEvent("failed show", "rewarded video", "ironsource", lc());
        m->load();
        directRewarded();
    };
    ev.clicked = [] { FirebaseInitialize::adEvent("clicked", "rewarded video", "ironsource", lc()); };
    ev.paid = [](long long micros, const std::string&) { reportImpression(micros); };
    AdHandle ad = ad_;
    ad_ = 0;
    s->show(ad, std::move(ev));
}

// Ends the show once, whether the SDK or the deadline in update() calls first. Listeners hear of
// the close before the next video is requested.
void MediationRewardedVideo::closed(int token) {
    if (!watch_.active || watch_.token != token) return;
    watch_.active = false;
    MediationInitialization::fullScreenShowing = false;
    if (auto* d = M::Instance.get()) d->OnRewardedAdClose.Invoke();
    invoke("ResetAppOpen", 1.0f, [this] { ResetAppOpen(); });
    load();
}

// ---- connectivity -----------------------------------------------------------------------------

void InternetConnectivity::awake() {
    if (!_instance) _instance = this;
}
void InternetConnectivity::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void InternetConnectivity::CheckInternetConnection(std::function<void(bool, int)> action) {
    if (busy) return;  // the request is dropped
    // Tested before busy is set, so leaving here does not block later checks.
    if (!gameObject().activeInHierarchy()) return;
    busy = true;
    startRoutine(check(std::move(action)));
}

// Replays the measured ping time as a wait in 0.05 s steps. A 120 ms ping gives answerAt 0.12,
// which tempTime passes on its third step at about 0.15. A failed ping gets 1e9, so the loop runs
// until timeOut and the result is unreachable.
eng::Routine InternetConnectivity::check(std::function<void(bool, int)> action) {
    bool ok = false;
    int ms = -1;
    eng::Device::ping(host, [&](bool good, int t) {
        ok = good;
        ms = t;
    });
    // The answer takes its round trip to arrive; a failed ping never answers.
    double answerAt = ok ? ms / 1000.0 : 1e9;
    bool answered = false;
    while (tempTime < timeOut) {
        if (tempTime >= answerAt) {
            answered = true;
            break;
        }
        // Waits in real time, so the check moves on even while game time is stopped.
        co_await eng::secondsRealtime(0.05f);
        tempTime += 0.05f;
    }
    // busy and tempTime are both reset before the action runs, so the action may start another
    // check at once.
    busy = false;
    eng::Log::debug("Ping is : " + std::to_string(ms));
    // The limit is exclusive: with ping at 300, an answer in 299 ms counts as reachable and one in
    // 300 ms does not.
    bool reachable = answered && ok && ms < ping;
    tempTime = 0;
    if (action) action(reachable, ms);
}

}  // namespace game
