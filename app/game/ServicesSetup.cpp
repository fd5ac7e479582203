/*
 * Copies the parsed options into the process-wide ad, network, remote settings and analytics
 * state; runGame calls it once the profile is locked, before it makes the engine.
 */
#include "game/ServicesSetup.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/ads/AdFaults.h"
#include "game/ads/AnalyticsSink.h"
#include "game/services/RemoteSettingLoader.h"

namespace app {

void configureServices(const Options& o, const std::string& profileDir) {
    game::AdsConfig& ads = game::AdsConfig::current();
    // Starts from the defaults, so fault values left out of --ads keep theirs. It must come before
    // the assignments below.
    ads = game::AdsConfig{};
    ads.seed = o.seed ? *o.seed : 1;
    ads.enabled = o.ads != "none";
    if (ads.enabled && !o.ads.empty()) {
        std::string why;
        game::AdFaults::parse(o.ads, ads.faults, why);  // checked when the command line was read
    }
    eng::Device::setReachable(!o.offline);
    game::RemoteSettingLoader::documentPath = o.remoteSettings;
    game::RemoteSettingLoader::cacheDir = profileDir;
    if (!game::AnalyticsSink::open(profileDir)) eng::Log::warning("analytics events are not written to disk this run");
}

}  // namespace app
