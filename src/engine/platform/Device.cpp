/*
 * Answers device requests from one in-memory State: opening an address or the settings is logged
 * and counted, and a ping reports the stored reachability and delay without contacting the host.
 * Setters shape later answers, and reset() restores the starting values.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kDefaultPingMs = 40;

struct State {
    std::string lastUrl;
    int urlCount = 0;
    bool reachable = true;
    int pingMs = kDefaultPingMs;
    int settingsCount = 0;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void Device::openURL(const std::string& url) {
    if (url.empty()) {
        Log::warning("open url: empty address ignored");
        return;
    }
    Log::info("open url: " + url);
    state().lastUrl = url;
    ++state().urlCount;
}

// The reference follows the live state, so a later openURL() or reset() changes what it shows.
const std::string& Device::lastURL() { return state().lastUrl; }
int Device::openURLCount() { return state().urlCount; }

bool Device::isReachable() { return state().reachable; }
void Device::setReachable(bool reachable) { state().reachable = reachable; }

void Device::ping(const std::string& host, const PingCallback& callback) {
    const bool ok = state().reachable;
    // An unreachable device reports -1 whatever delay was set.
    const int ms = ok ? state().pingMs : -1;
    Log::debug("ping " + host + ": " + (ok ? std::to_string(ms) + " ms" : std::string("no answer")));
    // Runs before ping() returns, so callers must be ready for the answer inside the call.
    if (callback) callback(ok, ms);
}

void Device::setPingMs(int ms) { state().pingMs = ms; }
int Device::pingMs() { return state().pingMs; }

void Device::openNetworkSettings() {
    Log::info("open network settings");
    ++state().settingsCount;
}

int Device::networkSettingsOpenCount() { return state().settingsCount; }

void Device::reset() { state() = State{}; }

}  // namespace eng
