// Per-frame cost of the ad system: both house networks with their full-screen ads loaded
// and the bottom banner on screen, the direct network's manager, the mediation wrappers
// and the ad facade. Measured: one update of every ad component, as the engine runs it
// each frame (the target is well under 0.05 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/ads/AdServices.h"
#include "content/ads/HouseAdNetwork.h"
#include "content/ads/HouseAdViews.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdFaults.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MediationNetwork.h"
#include "game/core/SceneNames.h"

namespace {

void collect(eng::GameObject& o, std::vector<eng::Component*>& out) {
    for (auto* c : {static_cast<eng::Component*>(o.get<game::AdsManager>()),
                    static_cast<eng::Component*>(o.get<game::AdmobAdsManager>()),
                    static_cast<eng::Component*>(o.get<game::MediationInterstitial>()),
                    static_cast<eng::Component*>(o.get<game::MediationRewardedVideo>()),
                    static_cast<eng::Component*>(o.get<content::HouseAdNetwork>()),
                    static_cast<eng::Component*>(o.get<content::HouseAdViews>())})
        if (c) out.push_back(c);
}

void BM_AdsFrame(benchmark::State& state) {
    eng::Prefs::install(nullptr);
    eng::Prefs::setInt(content::HouseAdNetwork::kConsentKey, 1);
    eng::AudioDevice::init(true);
    eng::Engine engine;
    game::AdsConfig::current().enabled = true;
    game::AdsConfig::current().faults.latency = 0.05;
    eng::SceneManager::registerScene(game::scenes::Hub, [](eng::Scene& s) { content::ensureAdServices(s); });
    engine.scenes().loadSceneNow(game::scenes::Hub);
    // Consent, start-up, the one-time loading and every chain's first loads.
    for (int i = 0; i < 60 * 8; ++i) engine.step();
    game::AdmobAdsManager* m = game::AdmobAdsManager::Instance.get();
    if (!m || !m->HasInterstitialAvailable() || !m->IsRewardedVideoAvaialable()) {
        state.SkipWithError("the networks did not load");
        return;
    }
    std::vector<eng::Component*> parts;
    int banners = 0;
    for (auto& r : engine.scenes().persistent().roots()) {
        collect(*r, parts);
        if (auto* v = r->get<content::HouseAdViews>()) banners += v->visibleBanners();
    }
    if (banners == 0) {
        state.SkipWithError("no banner on screen");
        return;
    }
    for (auto _ : state)
        for (eng::Component* c : parts) c->update();
    state.SetLabel("per frame, " + std::to_string(parts.size()) + " ad components");
    eng::AudioDevice::shutdown();
}
BENCHMARK(BM_AdsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
