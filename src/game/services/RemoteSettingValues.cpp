/*
 * Turns the text of the remote document into a RemoteSettingValues in two steps:
 * parseRemoteDocument accepts or refuses the document as a whole, then checkRemoteSettings looks
 * at it key by key. One bad key costs only that key, since the small readers log it and hand back
 * the default they were given. Nothing is kept between calls.
 */
#include "game/services/RemoteSettingValues.h"

#include "engine/core/Log.h"

namespace game {

namespace {
using json = nlohmann::json;

// A missing key is normal and stays silent; a wrong type is logged. There is no conversion: 1 or
// "true" gives the default.
bool readBool(const json& doc, const char* key, bool def) {
    auto it = doc.find(key);
    if (it == doc.end()) return def;
    if (it->is_boolean()) return it->get<bool>();
    eng::Log::warning(std::string("remote settings: \"") + key + "\" is not true/false; default used");
    return def;
}

// Both bounds are allowed values. hi must not be negative, because it is cast to unsigned for the
// comparison below.
int readInt(const json& doc, const char* key, int def, int lo, int hi) {
    auto it = doc.find(key);
    if (it == doc.end()) return def;
    // A number written as 30.0 is parsed as floating point and is refused here, although its value
    // is whole.
    if (!it->is_number_integer()) {
        eng::Log::warning(std::string("remote settings: \"") + key + "\" is not a whole number; default used");
        return def;
    }
    // Unsigned values above the signed range are out of range, not wrapped negative.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(hi)) {
        eng::Log::warning(std::string("remote settings: \"") + key + "\" = " + it->dump() + " is outside " +
                          std::to_string(lo) + ".." + std::to_string(hi) + "; default used");
        return def;
    }
    // Parsed numbers without a minus sign are unsigned, so an AdTimer of 4000 has already stopped
    // above, while 4 and -5 are refused by the next check.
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
    // The type is tested first because get_ref throws on anything but a string. The limit counts
    // bytes, so 200 is fewer characters when the text has accents. An empty text passes.
    if (it->is_string() && it->get_ref<const std::string&>().size() <= 200) return it->get<std::string>();
    eng::Log::warning(std::string("remote settings: \"") + key + "\" is not a short text; default used");
    return def;
}
}  // namespace

bool parseRemoteDocument(const std::string& text, json& out, std::string& why) {
    // With exceptions turned off, bad text yields a discarded value instead of a throw. out is
    // overwritten even on failure, so callers must not go on using it then.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        why = "not JSON";
        return false;
    }
    // Texts such as [] or 30 are valid JSON but have no keys to look up.
    if (!out.is_object()) {
        why = "not a JSON object";
        return false;
    }
    return true;
}

RemoteSettingValues checkRemoteSettings(const json& d) {
    // v starts with the defaults of the struct, and each read passes the field's own value as the
    // fallback, so the defaults are written in one place only.
    RemoteSettingValues v;
    if (!d.is_object()) {
        eng::Log::warning("remote settings: the document is not a JSON object; defaults used");
        return v;
    }
    v.removeRamCheck = readBool(d, "removeRamCheck", v.removeRamCheck);
    v.adTimer = readInt(d, "AdTimer", v.adTimer, 5, 3600);
    v.pingThreshold = readInt(d, "PingThreshold", v.pingThreshold, 1, 60000);
    v.admobFirst = readBool(d, "AdmobFirst", v.admobFirst);
    v.isPingEnable = readBool(d, "isPingEnable", v.isPingEnable);
    v.useInterstitialToUnlock = readBool(d, "UseInterstitialToUnlock", v.useInterstitialToUnlock);
    v.useVideoInterstitialToUnlock = readBool(d, "UseVideoInterstitialToUnlock", v.useVideoInterstitialToUnlock);
    v.hideBigBanner = readBool(d, "hideBigBannerBool", v.hideBigBanner);
    v.isMediationBottomBanner = readBool(d, "IsMediationBottomBanner", v.isMediationBottomBanner);
    v.hideTopBanner = readBool(d, "hideTopBanner", v.hideTopBanner);
    v.notificationTitle01 = readString(d, "Notification_Title_01", v.notificationTitle01);
    v.notificationTitle02 = readString(d, "Notification_Title_02", v.notificationTitle02);
    v.notificationText01 = readString(d, "Notification_Text_01", v.notificationText01);
    v.notificationText02 = readString(d, "Notification_Text_02", v.notificationText02);
    v.isBgOnOff = readInt(d, "isBgOnOff", v.isBgOnOff, 0, 1);
    v.directGameplay = readInt(d, "directGameplay", v.directGameplay, 0, 2);
    // The range is wider than the values that force a group: 50 passes, and ABTest_Script then
    // treats it as not forcing.
    v.forceWorking = readInt(d, "ForceWorking", v.forceWorking, 0, 100);
    v.adFirstTest = readInt(d, "AdFirstTest", v.adFirstTest, 0, 100);
    v.adsABTestTimer = readInt(d, "adsABTestTimer", v.adsABTestTimer, 0, 100);
    v.useMediationBanner = readBool(d, "UseMediationBanner_0.0.4", v.useMediationBanner);
    auto ga = d.find("gameAnalytics");
    if (ga != d.end() && ga->is_object()) {
        // Set even for an empty object. The loader then marks the analytics as ready, and each
        // lookup gives the caller's default.
        v.hasGameAnalytics = true;
        // Other keys in the object are dropped without a log line.
        for (const char* k : {"AdFirstTest", "ForceWorking", "AdTimerTest"}) {
            auto it = ga->find(k);
            if (it == ga->end()) continue;
            if (it->is_string()) v.gameAnalytics[k] = *it;
            else eng::Log::warning(std::string("remote settings: gameAnalytics \"") + k + "\" is not a text; ignored");
        }
    } else if (ga != d.end()) {
        eng::Log::warning("remote settings: \"gameAnalytics\" is not an object; ignored");
    }
    return v;
}

}  // namespace game
