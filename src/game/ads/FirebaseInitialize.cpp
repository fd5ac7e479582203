/*
 * Names and formats analytics events and hands them to AnalyticsSink, keeping a short text copy of
 * the game analytics ones. The static calls deliver at once and need no instance. The Custom calls
 * go through the component and do nothing until start()'s delayed check has set
 * firebaseInitialized.
 */
#include "game/ads/FirebaseInitialize.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AnalyticsSink.h"

namespace game {

namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> e;
    return e;
}
void remember(std::string line) {
    eng::Log::debug("analytics: " + line);
    // Bounded so a long autoplay run does not grow without end.
    if (lines().size() >= 4096) lines().erase(lines().begin(), lines().begin() + 2048);
    lines().push_back(std::move(line));
}
}  // namespace

// Trimming strips both ends but keeps inner spaces, so "  Main Menu " becomes "main menu". For a
// string of spaces the first erase empties it and the second has nothing left to remove.
std::string analyticsPlacement(const std::string& placement, bool trim) {
    std::string s = placement;
    if (trim) {
        auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
        // base() of the reverse iterator points just past the last non-space character, which is
        // where the tail to erase begins.
        s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    }
    // The cast to unsigned char matters: std::tolower is undefined for negative char values such
    // as non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void FirebaseInitialize::awake() {
    // The first component to wake becomes the shared one, and a duplicate does not replace it.
    if (!instance) instance = this;
}

void FirebaseInitialize::onDestroy() {
    // Destroying a duplicate leaves the shared reference alone.
    if (instance.get() == this) instance = nullptr;
}

void FirebaseInitialize::start() {
    invoke("dependencyCheck", dependencyCheckSeconds, [this] { dependencyCheckDone(kAvailable); });
}

void FirebaseInitialize::dependencyCheckDone(int status) {
    dependencyStatus = status;
    // On failure firebaseInitialized stays as it was, so the gated events remain off, and no new
    // check is scheduled here.
    if (status != kAvailable) {
        eng::Log::error("Could not resolve all app analytics dependencies: status " + std::to_string(status));
        return;
    }
    eng::Log::debug("Enabling data collection.");
    bool family = false;
    if (auto* m = AdmobAdsManager::Instance.get()) family = m->FamilyAds;
    userProperty("allow_ad_personalization_signals", family ? "false" : "true");
    eng::Log::debug("Set user properties.");
    userProperty("sign_up_method", "Google");
    // The gated calls pass from here on. The user properties are written before this, so they come
    // ahead of those events in the sink.
    firebaseInitialized = true;
    AnalyticsLogin();
}

bool FirebaseInitialize::ready() {
    FirebaseInitialize* f = instance.get();
    return f && f->firebaseInitialized;
}

void FirebaseInitialize::LogEvent(const std::string&) {
    if (firebaseInitialized) eng::Log::debug("Logging a progress event.");
}

void FirebaseInitialize::CustomAdEvent(const std::string& evt, const std::string& placement) {
    if (firebaseInitialized) designEvent(evt + "_" + placement);
}

// Reports to two services: evt "shop", key "item" and placement "ink" give the app event shop with
// {"item": "ink"} and the design event "shop:item:ink".
void FirebaseInitialize::CustomEvent(const std::string& evt, const std::string& key, const std::string& placement) {
    if (!firebaseInitialized) return;
    appEvent(evt, {{key, placement}});
    designEvent(evt + ":" + key + ":" + placement);
}

void FirebaseInitialize::AnalyticsLogin() { appEvent("login", nlohmann::ordered_json::object()); }

void FirebaseInitialize::designEvent(const std::string& name) {
    remember("design " + name);
    AnalyticsSink::write("game", "design", name);
}

void FirebaseInitialize::progressionEvent(const std::string& status, const std::string& name) {
    remember("progression " + status + " " + name);
    AnalyticsSink::write("game", "progression", status + " " + name, {{"status", status}, {"level", name}});
}

void FirebaseInitialize::adEvent(const std::string& action, const std::string& adType, const std::string& network,
                                 const std::string& placement) {
    remember("ad " + action + " " + adType + " " + network + " " + placement);
    AnalyticsSink::write("game", "ad", action + ":" + adType,
                         {{"action", action}, {"ad_type", adType}, {"network", network}, {"placement", placement}});
}

// Goes to the sink alone, so app events do not appear in recorded().
void FirebaseInitialize::appEvent(const std::string& name, nlohmann::ordered_json params) {
    AnalyticsSink::write("app", "event", name, std::move(params));
}

void FirebaseInitialize::userProperty(const std::string& name, const std::string& value) {
    AnalyticsSink::write("app", "property", name, {{"value", value}});
}

void FirebaseInitialize::adRevenue(const std::string& source, double value, const std::string& currency) {
    AnalyticsSink::write("attribution", "revenue", "ad_revenue",
                         {{"source", source}, {"value", value}, {"currency", currency}});
}

const std::vector<std::string>& FirebaseInitialize::recorded() { return lines(); }
void FirebaseInitialize::clearRecorded() { lines().clear(); }

}  // namespace game
