// The analytics wrapper. Its static half is the game analytics service as every Part calls
// it (design, progression and ad events: always delivered). Its component half is the app
// analytics service: it becomes ready after a start-up dependency check, and only then sends
// the custom ad design events, named events and revenue events that are gated on it.
// Everything lands in the analytics sink (analytics.jsonl).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FirebaseInitialize : public eng::Component {
public:
    static inline eng::Ref<FirebaseInitialize> instance;
    static constexpr int kAvailable = 0;
    // Seconds the dependency check takes.
    float dependencyCheckSeconds = 0.5f;
    int dependencyStatus = -1;
    bool firebaseInitialized = false;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // The dependency check's answer (a status other than kAvailable keeps the service off).
    void dependencyCheckDone(int status);

    // Debug line only, when initialised.
    void LogEvent(const std::string& evt);
    // Design event evt + "_" + placement, when initialised.
    void CustomAdEvent(const std::string& evt, const std::string& placement);
    void CustomEvent(const std::string& evt, const std::string& key, const std::string& placement);
    void AnalyticsLogin();

    // Whether the shared wrapper exists and is initialised.
    static bool ready();

    // ---- game analytics service ----
    static void designEvent(const std::string& name);
    // status "Start" / "Complete"; name like "Level3".
    static void progressionEvent(const std::string& status, const std::string& name);
    // action "request", "loaded", "show", "failed show", "clicked", "reward received";
    // adType "interstitial" or "rewarded video".
    static void adEvent(const std::string& action, const std::string& adType, const std::string& network,
                        const std::string& placement);
    // ---- app analytics service ----
    static void appEvent(const std::string& name, nlohmann::ordered_json params);
    static void userProperty(const std::string& name, const std::string& value);
    // ---- attribution service ----
    static void adRevenue(const std::string& source, double value, const std::string& currency);

    // Short text lines of the game analytics events ("design X", "progression Start Level1").
    static const std::vector<std::string>& recorded();
    static void clearRecorded();
};

// Lower case, trimmed (the placement form the ad events carry).
std::string analyticsPlacement(const std::string& placement, bool trim = true);

}  // namespace game
