// The direct network manager: shared instance, consent flow, device check, the one-time
// loading of banners and full-screen ads, the return to the foreground.
#include "game/ads/AdmobAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MediationNetwork.h"
#include "game/core/SceneNames.h"
#include "game/services/RemoteSettingLoader.h"

namespace game {

// Must run before start(), which asks for sdk() once and gives up the consent flow when it gets
// null. The owner is held as a Ref so that sdk() turns null when the owner is gone, rather than
// handing out a dangling pointer.
void AdmobAdsManager::setSdk(eng::Component& owner, AdNetworkSdk& sdk) {
    sdkOwner_ = &owner;
    sdk_ = &sdk;
}

void AdmobAdsManager::awake() {
    // A second manager queues its own object for destruction and leaves Instance alone. start()
    // and onDestroy() compare Instance with this, so the duplicate neither starts the consent flow
    // nor clears the first manager's reference.
    if (Instance && Instance.get() != this) {
        eng::Engine::get().queueDestroy(gameObject());
        return;
    }
    Instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    if (useTestAppOpenId) AppOpenId = testAppOpenID;
    // With the three-id option off, only the lowest tier of the kind keeps its unit id.
    if (!UseRewarded3Ids) RewardedAdIDHigh = RewardedAdIDMedium = "";
    if (!UseRewardedInterstitial3Ids) Rewarded_Interstitial_High = Rewarded_Interstitial_Medium = "";
}

void AdmobAdsManager::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void AdmobAdsManager::start() {
    if (Instance.get() != this) return;
    deviceCheck = UseDeviceCheck;
    Reviewbool = firstAppopen = isAppOpenHide = false;
    checkSystemRam();
    AdNetworkSdk* s = sdk();
    if (!s) {
        eng::Log::warning("ads: the direct network has no SDK; no direct ads in this run");
        return;
    }
    // The answer may arrive after this object is destroyed, so the callback holds a Ref and checks
    // it instead of capturing this.
    eng::Ref<AdmobAdsManager> self(this);
    s->updateConsentInfo([self](const std::string& error) {
        if (AdmobAdsManager* m = self.get()) m->consentUpdated(error);
    });
}

// An available form takes the loadForm() route whatever the status is, and initialisation then
// follows from there. Without a form, a status of Unknown or Required starts nothing.
void AdmobAdsManager::consentUpdated(const std::string& error) {
    AdNetworkSdk* s = sdk();
    if (!s) return;
    if (!error.empty()) {
        eng::Log::debug("consent information update failed: " + error);
        return;
    }
    if (s->isConsentFormAvailable()) {
        loadForm();
        return;
    }
    ConsentStatus st = s->consentStatus();
    if (st == ConsentStatus::NotRequired || st == ConsentStatus::Obtained) IntializeAdmob();
}

void AdmobAdsManager::loadForm() {
    AdNetworkSdk* s = sdk();
    if (!s) return;
    eng::Ref<AdmobAdsManager> self(this);
    s->loadConsentForm([self](const std::string& error) {
        AdmobAdsManager* m = self.get();
        AdNetworkSdk* sdk = m ? m->sdk() : nullptr;
        if (!sdk) return;
        if (!error.empty()) {
            eng::Log::debug("consent form load failed: " + error);
            return;
        }
        m->consentForm_ = true;
        ConsentStatus st = sdk->consentStatus();
        if (st == ConsentStatus::Required) {
            sdk->showConsentForm([self](const std::string& err) {
                AdmobAdsManager* mm = self.get();
                if (!mm) return;
                if (!err.empty()) {
                    eng::Log::error("consent form dismissed with an error: " + err);
                    return;
                }
                // Loading again makes the callback read the status afresh: Obtained now leads to
                // IntializeAdmob(), while a status still Required shows the form once more.
                mm->loadForm();
            });
        } else if (st == ConsentStatus::NotRequired || st == ConsentStatus::Obtained) {
            m->IntializeAdmob();
        }
    });
}

void AdmobAdsManager::IntializeAdmob() {
    if (!isDeviceValidForAdmob) return;
    AdNetworkSdk* s = sdk();
    // Both consent routes end here, so a network that is already initialised is left alone.
    if (!s || s->initialized()) return;
    eng::Log::debug("AdmobInitialized");
    if (!IsValidSDK()) return;
    eng::Ref<AdmobAdsManager> self(this);
    s->initialize([self] {
        AdmobAdsManager* m = self.get();
        if (!m) return;
        m->LoadOpenApp();
        // In other scenes the banners and videos wait; a failed app-open load can also start them,
        // through LoadOpenApp().
        if (eng::Engine::get().scenes().activeSceneName() == scenes::Hub) m->loadOtherAdNetworks_banners();
    });
}

// With deviceCheck off both flags stay false and IntializeAdmob() returns at once. With it on,
// 2048 MB sets only isDeviceValidForAdmob and 3072 MB sets both; removeRamCheck sets both whatever
// the memory.
void AdmobAdsManager::checkSystemRam() {
    isDeviceValidForAdmob = isDeviceValidForAll = false;
    if (!deviceCheck) return;
    if (!AdsManager::removeRamCheck && systemMemoryMb <= 2048) {
        isDeviceValidForAdmob = true;
        return;
    }
    isDeviceValidForAdmob = isDeviceValidForAll = true;
}

void AdmobAdsManager::loadOtherAdNetworks_banners() {
    if (isBannerAlreadyRequested) return;
    // Set before the requests, so that whichever route arrives second, SDK start-up or a failed
    // app-open load, does not request everything again.
    isBannerAlreadyRequested = true;
    if (auto* r = RemoteSettingLoader::Instance.get()) r->checkBannerType();
    requestBanners_seperate();
    LoadBigBanner();
    loadVideoAds();
    if (auto* f = AdsManager::Instance.get()) f->StartTimer();
}

void AdmobAdsManager::loadVideoAds() {
    RequestInterstitialHigh();
    // The two rewarded chains start five seconds after the interstitial one, which spreads the
    // requests out.
    invoke("RequestRewardedInterstitialHigh", 5.0f, [this] { RequestRewardedInterstitialHigh(); });
    invoke("RequestRewardedVideoHigh", 5.0f, [this] { RequestRewardedVideoHigh(); });
    if (auto* m = MediationInitialization::Instance.get()) m->InitializeMedaition();
}

void AdmobAdsManager::OnApplicationPause(bool paused) {
    // Acts only on the return to the foreground, and what it asks for is an interstitial.
    // blockAppOpen suppresses that until unblockAppOpen() clears it.
    if (paused || blockAppOpen) return;
    eng::Log::debug("background app open showed");
    if (AdsManager::Instance) ShowInterstitial();
}

void AdmobAdsManager::update() {
    // Loads that never answer count as failed; a show whose close never comes counts as
    // closed, so no ad can hold the player.
    double now = eng::Time::unscaledTime();
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 3; ++t) {
            Tier& tier = chains_[c][t];
            if (tier.token && now >= tier.deadline) {
                // Cleared before failTier(), so this request cannot time out again on the next
                // frame and a new token set for the tier is not overwritten.
                tier.token = 0;
                failTier(static_cast<Chain>(c), t, "timed out");
            }
        }
    if (show_.active && now >= show_.deadline) {
        eng::Log::warning("ads: no close came for a full-screen ad; counting it as closed");
        showClosed(show_.token);
    }
}

}  // namespace game
