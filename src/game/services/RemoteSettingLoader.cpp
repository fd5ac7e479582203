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

namespace game {

namespace {
using json = nlohmann::json;

// A document is usable when it is a JSON object.
bool parseDocument(const std::string& text, json& out, std::string& why) {
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        why = "not JSON";
        return false;
    }
    if (!out.is_object()) {
        why = "not a JSON object";
        return false;
    }
    return true;
}

bool readBool(const json& doc, const char* key, bool def) {
    auto it = doc.find(key);
    if (it == doc.end()) return def;
    if (it->is_boolean()) return it->get<bool>();
    eng::Log::warning(std::string("remote settings: \"") + key + "\" is not true/false; default used");
    return def;
}

int readInt(const json& doc, const char* key, int def, int lo, int hi) {
    auto it = doc.find(key);
    if (it == doc.end()) return def;
    if (!it->is_number_integer()) {
        eng::Log::warning(std::string("remote settings: \"") + key + "\" is not a whole number; default used");
        return def;
    }
    long long v = it->get<long long>();
    if (v < lo || v > hi) {
        eng::Log::warning(std::string("remote settings: \"") + key + "\" = " + std::to_string(v) + " is outside " +
                          std::to_string(lo) + ".." + std::to_string(hi) + "; default used");
        return def;
    }
    return static_cast<int>(v);
}

std::string readString(const json& doc, const char* key, const std::string& def) {
    auto it = doc.find(key);
    if (it == doc.end()) return def;
    if (it->is_string() && it->get<std::string>().size() <= 200) return it->get<std::string>();
    eng::Log::warning(std::string("remote settings: \"") + key + "\" is not a short text; default used");
    return def;
}
}  // namespace

std::string GameAnalyticsRemote::get(const std::string& key, const std::string& def) {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : def;
}

void GameAnalyticsRemote::reset() {
    ready = false;
    values = json::object();
}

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
    if (!documentPath.empty() && eng::Device::isReachable()) {
        std::string text;
        if (!eng::readTextFile(documentPath, text)) why = "cannot be read";
        else good = parseDocument(text, doc, why);
        if (good) {
            if (!cachePath().empty()) eng::writeTextFileAtomic(cachePath(), doc.dump(2));
        } else {
            eng::Log::warning("remote settings: " + documentPath + " " + why + "; using the last good copy");
        }
    }
    if (!good && !documentPath.empty() && !cachePath().empty()) {
        std::string text;
        if (eng::readTextFile(cachePath(), text)) {
            good = parseDocument(text, doc, why);
            if (!good) eng::Log::warning("remote settings: the cached copy is " + why + "; defaults used");
        }
        if (!good) doc = json::object();
    }
    ApplyRemoteSettings(doc);
}

void RemoteSettingLoader::ApplyRemoteSettings(const json& d) {
    AdsManager* ads = AdsManager::Instance.get();
    AdsManager::removeRamCheck = readBool(d, "removeRamCheck", true);
    int adTimer = readInt(d, "AdTimer", 30, 5, 3600);
    if (ads) ads->remote_AdsTimerThreshold = adTimer;
    int ping = readInt(d, "PingThreshold", 120, 1, 60000);
    if (auto* net = InternetConnectivity::_instance.get()) net->ping = ping;
    bool admobFirst = readBool(d, "AdmobFirst", false);
    if (ads) ads->AdmobFirst = admobFirst;
    AdsManager::isPingEnable = readBool(d, "isPingEnable", false);
    AdsManager::UseInterstitialToUnlock = readBool(d, "UseInterstitialToUnlock", false);
    AdsManager::UseVideoInterstitialToUnlock = readBool(d, "UseVideoInterstitialToUnlock", false);
    AdsManager::hideBigBannerBool = readBool(d, "hideBigBannerBool", false);
    AdsManager::IsMediationBottomBanner = readBool(d, "IsMediationBottomBanner", true);
    AdsManager::hideTopBannerRemote = readBool(d, "hideTopBanner", true);
    AdsManager::Notification_Title_01 = readString(d, "Notification_Title_01", "Zavrel");
    AdsManager::Notification_Title_02 = readString(d, "Notification_Title_02", "Zavrel");
    AdsManager::Notification_Text_01 = readString(d, "Notification_Text_01", "Lets play Zavrel");
    AdsManager::Notification_Text_02 = readString(d, "Notification_Text_02", "Lets play Zavrel");
    AdsManager::isBgOnOff = readInt(d, "isBgOnOff", 1, 0, 1);
    AdsManager::directGameplay = readInt(d, "directGameplay", 1, 0, 2);
    AdsManager::ForceWorking = readInt(d, "ForceWorking", 1, 0, 100);
    AdsManager::AdFirstTest = readInt(d, "AdFirstTest", 1, 0, 100);
    AdsManager::adsABTestTimer = readInt(d, "adsABTestTimer", 1, 0, 100);
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (m && !m->UseMediationBanner) usemediationbanner = readBool(d, "UseMediationBanner_0.0.4", false);
    auto ga = d.find("gameAnalytics");
    if (ga != d.end() && ga->is_object()) {
        GameAnalyticsRemote::values = json::object();
        for (const char* k : {"AdFirstTest", "ForceWorking", "AdTimerTest"}) {
            auto v = ga->find(k);
            if (v == ga->end()) continue;
            if (v->is_string()) GameAnalyticsRemote::values[k] = *v;
            else eng::Log::warning(std::string("remote settings: gameAnalytics \"") + k + "\" is not a text; ignored");
        }
        GameAnalyticsRemote::ready = true;
    } else if (ga != d.end()) {
        eng::Log::warning("remote settings: \"gameAnalytics\" is not an object; ignored");
    }
    OnRemoteSettingUpdate.Invoke();
}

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
