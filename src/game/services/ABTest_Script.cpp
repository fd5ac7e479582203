/*
 * Sorts the player into test groups and stores each group number as a preference.
 * RemoteSettingLoader writes the switches in AdsManager and the texts in GameAnalyticsRemote, then
 * raises OnRemoteSettingUpdate; the listener added in start runs the resolvers, so they read
 * values already in place. A forcing switch comes first, then a group stored earlier, then the
 * analytics text.
 */
#include "game/services/ABTest_Script.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/services/RemoteSettingLoader.h"

namespace game {

namespace {
// A two-phase test: remote input 0 forces phase 1, 2 forces phase 2; anything else lets the
// game analytics value assign a group once.
void resolvePhaseTest(int input, const char* prefKey, const char* remoteKey) {
    if (input == 0) {
        eng::Prefs::setInt(prefKey, 1);
        return;
    }
    if (input == 2) {
        eng::Prefs::setInt(prefKey, 2);
        return;
    }
    int stored = eng::Prefs::getInt(prefKey);
    // A stored group beats the analytics text, so later updates leave it alone; only the forced
    // inputs above overwrite it.
    if (stored == 1 || stored == 2) return;
    if (!GameAnalyticsRemote::ready) {
        eng::Prefs::setInt(prefKey, 1);
        eng::Log::debug("RemoteConfig not ready");
        return;
    }
    // A missing key comes back as "phase_01" and gives group 1. An unknown text such as "phase_03"
    // stores nothing, so the next update tries again.
    std::string v = GameAnalyticsRemote::get(remoteKey, "phase_01");
    if (v.empty() || v == "phase_01") {
        eng::Prefs::setInt(prefKey, 1);
        if (!v.empty()) eng::Log::debug("Go to Direct GamePlay");
    } else if (v == "phase_02") {
        eng::Prefs::setInt(prefKey, 2);
        eng::Log::debug("Old GamePlay Scenerio");
    }
}
}  // namespace

void ABTest_Script::awake() {
    if (!instance) {
        instance = this;
        eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    }
}

void ABTest_Script::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// RemoteSettingLoader must have set its Instance before this runs, otherwise no listener is added.
// The listener holds a Ref instead of a bare this, because the signal may fire after this
// component is destroyed.
void ABTest_Script::start() {
    RemoteSettingLoader* r = RemoteSettingLoader::Instance.get();
    if (!r || subscribed_ || instance.get() != this) return;
    subscribed_ = true;
    eng::Ref<ABTest_Script> self(this);
    r->OnRemoteSettingUpdate.AddListener([self] {
        if (ABTest_Script* s = self.get()) s->onRemoteSettingUpdate();
    });
}

void ABTest_Script::onRemoteSettingUpdate() {
    GetRemoteConfig_AdFirstTest();
    GetRemoteConfig_ForceUser_or_Not();
    GetRemoteConfig_AdTimer_20_25_30();
    if (auto* m = AdmobAdsManager::Instance.get()) m->checkSystemRam();
}

void ABTest_Script::GetRemoteConfig_AdFirstTest() {
    resolvePhaseTest(AdsManager::AdFirstTest, keys::AdFirstTest, "AdFirstTest");
}

void ABTest_Script::GetRemoteConfig_ForceUser_or_Not() {
    resolvePhaseTest(AdsManager::ForceWorking, keys::ForceWorking, "ForceWorking");
}

void ABTest_Script::GetRemoteConfig_AdTimer_20_25_30() {
    // Without an AdsManager the group is still stored; only the threshold is skipped.
    AdsManager* ads = AdsManager::Instance.get();
    auto set = [ads](int seconds, int group) {
        if (ads) ads->AdsTimerThreshold = seconds;
        eng::Prefs::setInt(keys::adsABTestTimer, group);
    };
    int remote = ads ? ads->remote_AdsTimerThreshold : 30;
    // Groups 3 and 4 both use 30 seconds and differ only in the stored number. Input 1 and values
    // above 4 leave the choice to the code below.
    switch (AdsManager::adsABTestTimer) {
    case 0: set(remote, 1); return;
    case 2: set(25, 2); return;
    case 3: set(30, 3); return;
    case 4: set(30, 4); return;
    default: break;
    }
    int stored = eng::Prefs::getInt(keys::adsABTestTimer);
    if (stored >= 1 && stored <= 4) return;
    if (!GameAnalyticsRemote::ready) {
        eng::Log::debug("RemoteConfig not ready");
        set(remote, 1);
        return;
    }
    std::string v = GameAnalyticsRemote::get("AdTimerTest", "20_phase");
    if (v.empty() || v == "20_phase") set(remote, 1);
    else if (v == "25_phase") set(25, 2);
    else if (v == "30_phase") set(30, 3);
    else if (v == "fix_phase") set(30, 4);
}

}  // namespace game
