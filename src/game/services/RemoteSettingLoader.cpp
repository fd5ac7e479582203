/*
 * Reads the remote document, falls back to the cached copy, and spreads the checked values over
 * the ad classes, the connectivity check and GameAnalyticsRemote. start schedules fetchNow, which
 * ends in ApplyRemoteSettings whatever happened before, so the OnRemoteSettingUpdate listeners run
 * even offline or without a document. Apart from that, onEnable arms a timer that leaves the
 * splash scene.
 */
#include "game/services/RemoteSettingLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Device.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MediationNetwork.h"
#include "game/core/SceneNames.h"
#include "game/services/RemoteSettingValues.h"

namespace game {

using json = nlohmann::json;

// A value that is absent or not a text gives def, but an empty text is returned as it is, so
// callers test for it themselves.
std::string GameAnalyticsRemote::get(const std::string& key, const std::string& def) {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : def;
}

void GameAnalyticsRemote::reset() {
    ready = false;
    values = json::object();
}

// An empty result means no cache, and fetchNow then neither writes nor reads one.
std::string RemoteSettingLoader::cachePath() { return cacheDir.empty() ? std::string() : cacheDir + "/remote_settings.json"; }

void RemoteSettingLoader::awake() {
    if (!Instance) {
        Instance = this;
        eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    }
}

void RemoteSettingLoader::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void RemoteSettingLoader::start() {
    // A second loader that did not become Instance makes no fetch, so the settings are not applied
    // twice at start-up.
    if (Instance.get() != this) return;
    // The service starts and signs in when there is a network; the fetch is made either way
    // and then completes from the network or from the cached values.
    if (eng::Device::isReachable()) eng::Log::debug("remote settings: service started, signed in");
    invoke("fetch", fetchSeconds, [this] { fetchNow(); });
}

void RemoteSettingLoader::onEnable() {
    if (gameObject().scene() && eng::Engine::get().scenes().activeSceneName() == scenes::Splash)
        invoke("loadNextScene", kSplashTimeout, [this] { loadNextScene(); });
}

void RemoteSettingLoader::loadNextScene() {
    auto& scenes = eng::Engine::get().scenes();
    // The scene may have changed during the time-out; without this check the hub would be loaded
    // over whatever scene is active by then.
    if (scenes.activeSceneName() != scenes::Splash) return;
    if (!AdmobAdsManager::isAppOpenHide)
        if (auto* ads = AdmobAdsManager::Instance.get()) ads->loadOtherAdNetworks_banners();
    scenes.loadScene(scenes::Hub);
}

void RemoteSettingLoader::fetchNow() {
    fetched = true;
    json doc = json::object();
    std::string why;
    bool good = false;
    // Offline, the document is not even tried and no warning is logged; the cache below takes
    // over.
    if (!documentPath.empty() && eng::Device::isReachable()) {
        std::string text;
        if (!eng::readTextFile(documentPath, text)) why = "cannot be read";
        else good = parseRemoteDocument(text, doc, why);
        if (good) {
            // Written only after the text parsed as an object, so a broken document cannot replace
            // the last good copy. Single values are checked later, so one that is out of range is
            // cached too and gets its default again on each read.
            if (!cachePath().empty()) eng::writeTextFileAtomic(cachePath(), doc.dump(2));
        } else {
            eng::Log::warning("remote settings: " + documentPath + " " + why + "; using the last good copy");
        }
    }
    if (!good && !documentPath.empty() && !cachePath().empty()) {
        std::string text;
        if (eng::readTextFile(cachePath(), text)) {
            good = parseRemoteDocument(text, doc, why);
            if (!good) eng::Log::warning("remote settings: the cached copy is " + why + "; defaults used");
        }
        // A failed parse leaves doc discarded or of another type. An empty object makes every key
        // count as missing, which gives the defaults without a further warning.
        if (!good) doc = json::object();
    }
    ApplyRemoteSettings(doc);
}

void RemoteSettingLoader::ApplyRemoteSettings(const json& d) {
    // All values are checked before the first one is written. The static switches are set even
    // when no AdsManager exists; only its instance fields are skipped.
    const RemoteSettingValues v = checkRemoteSettings(d);
    AdsManager* ads = AdsManager::Instance.get();
    AdsManager::removeRamCheck = v.removeRamCheck;
    if (ads) ads->remote_AdsTimerThreshold = v.adTimer;
    if (auto* net = InternetConnectivity::_instance.get()) net->ping = v.pingThreshold;
    if (ads) ads->AdmobFirst = v.admobFirst;
    AdsManager::isPingEnable = v.isPingEnable;
    AdsManager::UseInterstitialToUnlock = v.useInterstitialToUnlock;
    AdsManager::UseVideoInterstitialToUnlock = v.useVideoInterstitialToUnlock;
    AdsManager::hideBigBannerBool = v.hideBigBanner;
    AdsManager::IsMediationBottomBanner = v.isMediationBottomBanner;
    AdsManager::hideTopBannerRemote = v.hideTopBanner;
    AdsManager::Notification_Title_01 = v.notificationTitle01;
    AdsManager::Notification_Title_02 = v.notificationTitle02;
    AdsManager::Notification_Text_01 = v.notificationText01;
    AdsManager::Notification_Text_02 = v.notificationText02;
    AdsManager::isBgOnOff = v.isBgOnOff;
    AdsManager::directGameplay = v.directGameplay;
    AdsManager::ForceWorking = v.forceWorking;
    AdsManager::AdFirstTest = v.adFirstTest;
    AdsManager::adsABTestTimer = v.adsABTestTimer;
    // The mediation banner switch only ever turns on once.
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    // Once checkBannerType has set UseMediationBanner, a later document no longer changes this
    // switch.
    if (m && !m->UseMediationBanner) usemediationbanner = v.useMediationBanner;
    // A document without the analytics object leaves earlier texts and the ready flag as they
    // were.
    if (v.hasGameAnalytics) {
        GameAnalyticsRemote::values = v.gameAnalytics;
        GameAnalyticsRemote::ready = true;
    }
    // Must stay last: the listener in ABTest_Script reads the switches and analytics texts written
    // above.
    OnRemoteSettingUpdate.Invoke();
}

// Acts only when the document asked for the mediation banner and the ad manager exists. The
// position is set before LoadBanner is called, and both branches clear the banner call on the same
// side as the new position.
void RemoteSettingLoader::checkBannerType() {
    if (!usemediationbanner) return;
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;
    m->UseMediationBanner = true;
    MediationInitialization* med = MediationInitialization::Instance.get();
    if (AdsManager::IsMediationBottomBanner) {
        if (med) med->position = MediationInitialization::BOTTOM;
        m->DestoryBannerBottom();
    } else {
        if (med) med->position = MediationInitialization::TOP;
        m->DestoryBannerTop();
    }
    if (med) med->LoadBanner();
}

}  // namespace game
