// Remote settings: fetches the remote configuration document at start-up (asynchronously),
// checks every key's type and range, writes the values into the ad facade's switches and
// the connectivity check, and raises OnRemoteSettingUpdate. The last good document is kept
// beside the saved game and used when the document is missing or bad. It also carries the
// splash scene's time-out: 10 s after it is enabled in the splash it moves on to the
// studio if nothing else has.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdSignal.h"

namespace game {

// The A/B values the game analytics service serves ("AdFirstTest", "ForceWorking",
// "AdTimerTest"); not ready until a document carrying them has arrived.
class GameAnalyticsRemote {
public:
    static inline bool ready = false;
    static inline nlohmann::json values = nlohmann::json::object();
    static std::string get(const std::string& key, const std::string& def);
    static void reset();
};

class RemoteSettingLoader : public eng::Component {
public:
    static inline eng::Ref<RemoteSettingLoader> Instance;
    static constexpr float kSplashTimeout = 10.0f;
    // Where the document comes from (empty: no remote configuration; the defaults apply)
    // and the folder of the cached copy (empty: no cache). Set by the program.
    static inline std::string documentPath;
    static inline std::string cacheDir;
    // Seconds a fetch takes.
    static inline float fetchSeconds = 1.0f;

    AdSignal<> OnRemoteSettingUpdate;
    bool usemediationbanner = false;
    bool fetched = false;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void loadNextScene();
    void checkBannerType();
    // Reads the document (or the cache) and applies it.
    void fetchNow();
    // Writes every key of the document into the game (a missing or bad key: its default),
    // then raises OnRemoteSettingUpdate.
    void ApplyRemoteSettings(const nlohmann::json& document);

    static std::string cachePath();
};

}  // namespace game
