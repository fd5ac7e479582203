// The remote configuration document as checked values: the text is parsed, every key's type
// and range is checked, and a missing or bad key keeps its default (a bad one with a log
// line). Pure: no scene, no ad objects; RemoteSettingLoader applies the result.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace game {

struct RemoteSettingValues {
    bool removeRamCheck = true;
    int adTimer = 30;         // 5..3600 s
    int pingThreshold = 120;  // 1..60000
    bool admobFirst = false;
    bool isPingEnable = false;
    bool useInterstitialToUnlock = false;
    bool useVideoInterstitialToUnlock = false;
    bool hideBigBanner = false;
    bool isMediationBottomBanner = true;
    bool hideTopBanner = true;
    std::string notificationTitle01 = "Zavrel";
    std::string notificationTitle02 = "Zavrel";
    std::string notificationText01 = "Lets play Zavrel";
    std::string notificationText02 = "Lets play Zavrel";
    int isBgOnOff = 1;       // 0..1
    int directGameplay = 1;  // 0..2
    int forceWorking = 1;    // 0..100
    int adFirstTest = 1;     // 0..100
    int adsABTestTimer = 1;  // 0..100
    bool useMediationBanner = false;
    // The analytics A/B texts: present only when the document has a "gameAnalytics" object;
    // holds only its text values.
    bool hasGameAnalytics = false;
    nlohmann::json gameAnalytics = nlohmann::json::object();
};

// A document is usable when it is a JSON object; otherwise `why` says what is wrong.
bool parseRemoteDocument(const std::string& text, nlohmann::json& out, std::string& why);

// Every key of `document` checked (a missing or bad key: its default).
RemoteSettingValues checkRemoteSettings(const nlohmann::json& document);

}  // namespace game
