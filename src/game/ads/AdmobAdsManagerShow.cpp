// The direct network's request chains (High -> Medium -> Low per kind) and its show orders.
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/ads/MediationNetwork.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/sketchAdScript.h"

namespace game {

namespace {
// Goes on top of kCloseTimeout in showTier, and again when a video opens, so the deadline leaves
// room for 30 seconds of playback.
constexpr double kMaxVideoSeconds = 30.0;
const char* adType(bool rewarded) { return rewarded ? "rewarded video" : "interstitial"; }
std::string placementLc() { return analyticsPlacement(AdmobAdsManager::AdPlacement); }
void customAd(const std::string& evt) {
    if (auto* f = FirebaseInitialize::instance.get()) f->CustomAdEvent(evt, AdmobAdsManager::AdPlacement);
}
}  // namespace

bool AdmobAdsManager::removeAdsOnly() { return eng::Prefs::getInt(keys::RemoveAdsOnly) == 1; }

AdRequest AdmobAdsManager::makeRequest() const {
    AdRequest r;
    if (FamilyAds) r.extras.push_back({"npa", "1"});
    return r;
}

const std::string& AdmobAdsManager::unitId(Chain chain, int tier) const {
    static const std::string none;
    switch (chain) {
    case Chain::Interstitial: return tier == 0 ? InterstitialHighId : tier == 1 ? InterstitialMediumId : InterstitialLowId;
    case Chain::Rewarded: return tier == 0 ? RewardedAdIDHigh : tier == 1 ? RewardedAdIDMedium : RewardedAdIDLow;
    case Chain::RewardedInterstitial:
        return tier == 0 ? Rewarded_Interstitial_High : tier == 1 ? Rewarded_Interstitial_Medium : Rewarded_Interstitial_Default;
    }
    return none;
}

// Decides whether a tier may be requested. Tier 0 asks more than the others: a device flagged
// valid for this network, and for both rewarded chains UseRewardedVideo as well. Tiers 1 and 2
// need only a valid SDK and Reviewbool off, plus the purchase rule for interstitials.
bool AdmobAdsManager::chainGate(Chain chain, int tier) const {
    bool base = IsValidSDK() && !Reviewbool;
    switch (chain) {
    case Chain::Interstitial:
        if (tier == 0 && !isDeviceValidForAdmob) return false;
        // Buying ad removal stops interstitial loads, except in the interstitial-to-unlock mode,
        // where the player still needs one to earn a reward.
        return base && (AdsManager::UseInterstitialToUnlock || !removeAdsOnly());
    case Chain::Rewarded:
        if (tier == 0 && !(isDeviceValidForAdmob && UseRewardedVideo)) return false;
        return base;
    case Chain::RewardedInterstitial:
        if (tier == 0 && !(isDeviceValidForAdmob && UseRewardedVideo)) return false;
        return base;
    }
    return false;
}

// Starts one load and leaves the tier waiting on a fresh token. The result comes back through
// loadAnswered, and a failure there moves on to the next tier, so a caller that wants the whole
// chain asks for tier 0 only.
void AdmobAdsManager::request(Chain chain, int tier) {
    // With the three-tier chain switched off the first request goes straight to the last tier.
    if (tier == 0) {
        bool three = chain == Chain::Interstitial ? UseInterstitial3Ids
                     : chain == Chain::Rewarded   ? UseRewarded3Ids
                                                  : UseRewardedInterstitial3Ids;
        // The tier 0 gate is tested before the switch to tier 2, so with the three ids off the
        // single request still has to meet the stricter tier 0 conditions.
        if (!chainGate(chain, 0)) return;
        if (!three) tier = 2;
    } else if (!chainGate(chain, tier)) {
        return;
    }
    AdNetworkSdk* s = sdk();
    if (!s) return;
    Tier& t = tierOf(chain, tier);
    // An unused old ad is destroyed before the load for interstitials and for the middle rewarded
    // tier. In the other cases loadAnswered destroys it once a replacement has arrived. The ad
    // held in show_ is spared, because showClosed destroys it.
    if (t.ad && t.ad != show_.ad && (chain == Chain::Interstitial || (chain == Chain::Rewarded && tier == 1))) {
        s->destroy(t.ad);
        t.ad = 0;
    }
    if (chain == Chain::RewardedInterstitial) t.ready = false;
    FirebaseInitialize::adEvent("request", adType(chain != Chain::Interstitial), "admob", placementLc());
    AdFormat format = chain == Chain::Interstitial ? AdFormat::Interstitial
                      : chain == Chain::Rewarded   ? AdFormat::Rewarded
                                                   : AdFormat::RewardedInterstitial;
    // Each load gets its own number. Asking for the same tier again overwrites t.token, so if load
    // 7 is followed by load 8, the answer to 7 no longer matches and is dropped.
    int token = nextToken_++;
    t.token = token;
    t.deadline = eng::Time::unscaledTime() + kLoadTimeout;
    // The callback holds a Ref and not a raw pointer, because the answer can arrive after the
    // component is gone.
    eng::Ref<AdmobAdsManager> self(this);
    s->load(format, unitId(chain, tier), makeRequest(), [self, chain, tier, token](AdHandle ad, const std::string& err) {
        if (AdmobAdsManager* m = self.get()) m->loadAnswered(chain, tier, token, ad, err);
    });
}

void AdmobAdsManager::loadAnswered(Chain chain, int tier, int token, AdHandle ad, const std::string& error) {
    Tier& t = tierOf(chain, tier);
    AdNetworkSdk* s = sdk();
    if (t.token != token) {  // timed out or replaced: an answer nobody waits for
        if (ad && s) s->destroy(ad);
        return;
    }
    t.token = 0;
    if (!ad) {
        failTier(chain, tier, error.empty() ? "no ad and no error" : error);
        return;
    }
    // A load can finish while this tier's previous ad is on screen. That one is left alone: t.ad
    // moves on to the new handle, and showClosed destroys the old one through show_.ad.
    if (t.ad && t.ad != show_.ad && s) s->destroy(t.ad);
    t.ad = ad;
    t.ready = true;
    FirebaseInitialize::adEvent("loaded", adType(chain != Chain::Interstitial), "admob", placementLc());
}

// Walks the chain downwards: a failed tier 0 requests tier 1, a failed tier 1 requests tier 2, and
// a failed tier 2 ends the chain until someone asks again. Only the ready flag is cleared; an ad
// handle the tier still holds is kept.
void AdmobAdsManager::failTier(Chain chain, int tier, const std::string& error) {
    Tier& t = tierOf(chain, tier);
    t.ready = false;
    // Indexed by the Chain value, so the messages must stay in the enum's order.
    static const char* what[] = {"Interstitial ad failed to load an ad with error : ",
                                 "Rewarded ad failed to load an ad with error : ",
                                 "Rewarded Interstitial LOad Fialed: "};
    eng::Log::debug(std::string(what[static_cast<int>(chain)]) + error);
    if (tier < 2) request(chain, tier + 1);
}

// An ad that show_ points to is not offered again. Only the rewarded interstitial chain looks at
// ready; for the other two the SDK's canShow decides, so a rewarded ad kept through a failed
// reload can still be used.
bool AdmobAdsManager::tierShowable(Chain chain, int tier) const {
    const Tier& t = tierOf(chain, tier);
    if (!t.ad || t.ad == show_.ad) return false;
    if (chain == Chain::RewardedInterstitial && !t.ready) return false;
    AdNetworkSdk* s = sdk();
    return s && s->canShow(t.ad);
}

void AdmobAdsManager::RequestInterstitialHigh() { request(Chain::Interstitial, 0); }
void AdmobAdsManager::RequestInterstitialMedium() { request(Chain::Interstitial, 1); }
void AdmobAdsManager::RequestInterstitialLow() { request(Chain::Interstitial, 2); }
void AdmobAdsManager::RequestRewardedVideoHigh() { request(Chain::Rewarded, 0); }
void AdmobAdsManager::RequestRewardedVideoMedium() { request(Chain::Rewarded, 1); }
void AdmobAdsManager::RequestRewardedVideoLow() { request(Chain::Rewarded, 2); }
void AdmobAdsManager::RequestRewardedInterstitialHigh() { request(Chain::RewardedInterstitial, 0); }
void AdmobAdsManager::RequestRewardedInterstitialMedium() { request(Chain::RewardedInterstitial, 1); }
void AdmobAdsManager::RequestRewardedInterstitial() { request(Chain::RewardedInterstitial, 2); }

bool AdmobAdsManager::IsRewardedVideoAvaialable() const {
    for (int t = 0; t < 3; ++t)
        if (tierShowable(Chain::Rewarded, t)) return true;
    return false;
}
bool AdmobAdsManager::HasInterstitialAvailable() const {
    for (int t = 0; t < 3; ++t)
        if (tierShowable(Chain::Interstitial, t)) return true;
    return false;
}
// Relies on the ready flags without asking the SDK, so a true here does not promise that
// tierShowable will accept the ad when it is time to show it.
bool AdmobAdsManager::HasRewardedInterstitialAd() const {
    for (int t = 0; t < 3; ++t)
        if (tierOf(Chain::RewardedInterstitial, t).ready) return true;
    return false;
}

void AdmobAdsManager::touchShow() { show_.deadline = eng::Time::unscaledTime() + kCloseTimeout; }

void AdmobAdsManager::showTier(Chain chain, int tier) {
    AdNetworkSdk* s = sdk();
    Tier& t = tierOf(chain, tier);
    if (!s || !t.ad) return;
    if (auto* f = AdsManager::Instance.get()) f->HideAllBanners();
    int token = nextToken_++;
    // Set before s->show, so that an event fired from inside that call already finds a matching,
    // active show.
    show_ = Show{true, t.ad, chain, tier, token, eng::Time::unscaledTime() + kCloseTimeout + kMaxVideoSeconds};
    if (chain == Chain::RewardedInterstitial) t.ready = false;
    bool rewarded = chain != Chain::Interstitial;
    eng::Ref<AdmobAdsManager> self(this);
    // Gives the manager only while this very show is still active. Opened and failed events that
    // arrive after it ended, or after a newer show took over, are ignored.
    auto live = [self, token]() -> AdmobAdsManager* {
        AdmobAdsManager* m = self.get();
        return m && m->show_.active && m->show_.token == token ? m : nullptr;
    };
    AdShowEvents ev;
    ev.clicked = [rewarded] { FirebaseInitialize::adEvent("clicked", adType(rewarded), "admob", placementLc()); };
    ev.opened = [live, chain, rewarded] {
        AdmobAdsManager* m = live();
        if (!m) return;
        m->touchShow();
        if (chain != Chain::Interstitial) m->show_.deadline += kMaxVideoSeconds;
        blockAppOpen = true;
        if (chain == Chain::Interstitial) {
            eng::Log::debug("HandleAdOpened event received");
            m->OnInterstitialAdShow.Invoke();
        } else {
            eng::Log::debug(chain == Chain::Rewarded ? "HandleRewardedAdOpening event received"
                                                     : "Rewarded interstitial ad has presented.");
            m->OnRewardedAdShow.Invoke();
        }
        FirebaseInitialize::adEvent("show", adType(rewarded), "admob", placementLc());
    };
    ev.failedToShow = [live, chain, tier, rewarded](const std::string& err) {
        AdmobAdsManager* m = live();
        if (!m) return;
        eng::Log::debug("HandleFailedToReceiveAd event received with message: " + err);
        if (chain == Chain::RewardedInterstitial) m->tierOf(chain, tier).ready = false;
        m->show_.active = false;
        FirebaseInitialize::adEvent("failed show", adType(rewarded), "admob", placementLc());
        m->invoke("unblockAppOpen", 1.0f, [m] { m->unblockAppOpen(); });
        // AdsManager closes the pending reward on this event, so a rewarded show that never opened
        // has to raise it as well.
        if (rewarded) m->OnRewardedAdClose.Invoke();
    };
    ev.closed = [self, token] {
        if (AdmobAdsManager* m = self.get()) m->showClosed(token);
    };
    ev.paid = [self, rewarded](long long micros, const std::string& currency) {
        if (AdmobAdsManager* m = self.get())
            m->reportRevenue(micros, currency, rewarded ? "Admob_RewardedVideo" : "Admob_Interstitial");
    };
    if (rewarded)
        ev.rewarded = [self, token, chain](int amount, const std::string& type) {
            AdmobAdsManager* m = self.get();
            if (!m) return;
            // A reward that comes in after the close is still granted; only pushing back the
            // deadline needs the show to be active.
            if (m->show_.active && m->show_.token == token) m->touchShow();
            if (chain == Chain::Rewarded) {
                eng::Log::debug("Rewarded ad granted a reward: " + std::to_string(amount) + " " + type);
                customAd("rewarded_video");
                m->OnRewardedVideoCompleted.Invoke();
            } else {
                try {
                    m->OnRewardedInterstitialCompleted.Invoke();
                } catch (const std::exception& e) {
                    eng::Log::debug(e.what());
                }
            }
        };
    s->show(t.ad, std::move(ev));
}

// Ends a show once. A second close for the same token, or one belonging to an earlier show, stops
// at the first line.
void AdmobAdsManager::showClosed(int token) {
    if (!show_.active || show_.token != token) return;
    Show was = show_;
    show_.active = false;
    Tier& t = tierOf(was.chain, was.tier);
    if (AdNetworkSdk* s = sdk()) s->destroy(was.ad);
    // False when a reload has already put a new ad in the tier during the show; that ad must
    // survive the close.
    if (t.ad == was.ad) {
        t.ad = 0;
        t.ready = false;
    }
    show_.ad = 0;
    if (was.chain == Chain::Interstitial) {
        interstitialClosed();
        return;
    }
    eng::Log::debug(was.chain == Chain::Rewarded ? "HandleRewardedAdClosed event received"
                                                 : "Rewarded interstitial ad has dismissed presentation.");
    invoke("unblockAppOpen", 1.0f, [this] { unblockAppOpen(); });
    // Rewarded interstitials are not reloaded here, because the methods that show them request the
    // next one right away.
    if (was.chain == Chain::Rewarded) RequestRewardedVideoHigh();
    OnRewardedAdClose.Invoke();
}

// Runs the release handlers of tools still in use. The sketch button must be pressed and the other
// two tools active in the scene, so idle ones are left as they are; listeners are told in either
// case.
void AdmobAdsManager::releaseDrawingTools() {
    if (auto* g = GameplayScript::instance.get()) {
        if (g->isSketchBtnPressed) g->drawSketchBtn_Release();
        for (auto* tool : {g->soapSpray.get(), g->foam_spunch.get()})
            if (tool && tool->gameObject().activeInHierarchy()) tool->onMouseUp_spray_spunch_laser();
    }
    OnReleaseDrawingTools.Invoke();
}

void AdmobAdsManager::interstitialClosed() {
    if (auto* o = sketchAdScript::instance.get()) o->setActiveFalseLoadingCanvas();
    eng::Log::debug("HandleAdClosed event received");
    // AdsManager's listener runs inside this call: it grants a reward that hung on the
    // interstitial and settles game time before the steps below.
    OnInterstitialAdClose.Invoke();
    if (auto* f = AdsManager::Instance.get()) f->StartTimer();
    releaseDrawingTools();
    invoke("unblockAppOpen", 1.0f, [this] { unblockAppOpen(); });
    AdsManager::setGlobalVolume(1.0f);
    RequestInterstitialHigh();
}

void AdmobAdsManager::ShowInterstitial() {
    if (!isDeviceValidForAdmob || !IsValidSDK() || Reviewbool) return;
    if (!AdsManager::UseInterstitialToUnlock && removeAdsOnly()) return;
    if (AdsManager::fullScreenAdOnScreen()) return;  // one full-screen ad at a time
    for (int t = 0; t < 3; ++t)
        if (tierShowable(Chain::Interstitial, t)) {
            showTier(Chain::Interstitial, t);
            customAd("Admob_FailOver");
            customAd("interstitial");
            return;
        }
    RequestInterstitialHigh();
}

void AdmobAdsManager::ShowRewardedVideo() {
    if (!isDeviceValidForAdmob || !IsValidSDK()) return;
    if (AdsManager::fullScreenAdOnScreen()) return;
    blockAppOpen = true;
    // The low rewarded tier comes after the upper two rewarded interstitials. With only Rewarded 2
    // and RewardedInterstitial 1 loaded, for example, the rewarded interstitial is shown.
    const std::pair<Chain, int> order[] = {{Chain::Rewarded, 0},
                                           {Chain::Rewarded, 1},
                                           {Chain::RewardedInterstitial, 0},
                                           {Chain::RewardedInterstitial, 1},
                                           {Chain::Rewarded, 2},
                                           {Chain::RewardedInterstitial, 2}};
    bool shown = false;
    for (auto [chain, tier] : order)
        if (tierShowable(chain, tier)) {
            showTier(chain, tier);
            // A plain rewarded ad sends this event when its reward is granted; the rewarded
            // interstitial's reward handler does not, so it is sent here.
            if (chain == Chain::RewardedInterstitial) customAd("rewarded_video");
            shown = true;
            break;
        }
    if (!shown) {
        eng::Log::debug("No Video Available!");
        NoVideoAvailble.Invoke();
        // No close event will follow to lift the block, so it is undone by hand.
        blockAppOpen = false;
    }
    RequestRewardedVideoHigh();
    RequestRewardedInterstitialHigh();
}

void AdmobAdsManager::ShowRewardedInterstitialVideo() {
    if (!IsValidSDK()) return;
    if (AdsManager::fullScreenAdOnScreen()) return;
    blockAppOpen = true;
    bool shown = false;
    // Once shown is set the remaining calls do nothing, so the sequence below is the order of
    // preference: upper rewarded interstitials, mediation, the rewarded tiers, then the low
    // rewarded interstitial.
    auto tryTier = [&](Chain c, int t) {
        if (shown || !tierShowable(c, t)) return;
        showTier(c, t);
        shown = true;
    };
    tryTier(Chain::RewardedInterstitial, 0);
    tryTier(Chain::RewardedInterstitial, 1);
    if (!shown && isDeviceValidForAll)
        if (auto* m = MediationRewardedVideo::Instance.get(); m && m->IsRewardedAvailable()) {
            m->ShowRewardedVideo();
            shown = true;
        }
    tryTier(Chain::Rewarded, 0);
    tryTier(Chain::Rewarded, 1);
    tryTier(Chain::Rewarded, 2);
    tryTier(Chain::RewardedInterstitial, 2);
    if (!shown) {
        eng::Log::debug("No Video Available!");
        NoVideoAvailble.Invoke();
        blockAppOpen = false;
    }
    RequestRewardedVideoHigh();
    RequestRewardedInterstitialHigh();
}

void AdmobAdsManager::ShowRewardedVideoAPI() {
    if (IsRewardedVideoAvaialable()) ShowRewardedVideo();
}

void AdmobAdsManager::ShowrewardedInterstitial() {
    if (HasRewardedInterstitialAd()) ShowRewardedInterstitialAd();
}

void AdmobAdsManager::ShowRewardedInterstitialAd() {
    if (AdsManager::fullScreenAdOnScreen()) return;
    blockAppOpen = true;
    for (int t = 0; t < 3; ++t)
        if (tierShowable(Chain::RewardedInterstitial, t)) {
            showTier(Chain::RewardedInterstitial, t);
            RequestRewardedInterstitialHigh();
            return;
        }
    blockAppOpen = false;
    RequestRewardedInterstitialHigh();
}

// Places mediation between the direct tiers: High first, then the mediated ad if it is available,
// and Medium and Low only after that.
void AdmobAdsManager::ShowInterstitialVideoAd() {
    if (!IsValidSDK() || Reviewbool) return;
    if (!AdsManager::UseInterstitialToUnlock && removeAdsOnly()) return;
    if (AdsManager::fullScreenAdOnScreen()) return;
    auto direct = [this](int t) {
        if (!tierShowable(Chain::Interstitial, t)) return false;
        showTier(Chain::Interstitial, t);
        customAd("interstitial");
        return true;
    };
    if (direct(0)) return;
    if (isDeviceValidForAll)
        if (auto* m = MediationInterstitial::Instance.get(); m && m->IsInterstitialAvailable()) {
            m->ShowAd();
            return;
        }
    if (direct(1) || direct(2)) return;
    RequestInterstitialHigh();
}

}  // namespace game
