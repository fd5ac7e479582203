// What the ad code needs of an ad network SDK: consent, initialisation, full-screen ads
// (interstitial, rewarded, rewarded interstitial, app-open) and banners. The direct
// network and the mediation network are both reached through this interface, so either
// can be served by a real SDK adapter or by the house network that draws its own ads.
// Every callback runs on the main thread, from the network's own update.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

using AdHandle = int;  // 0 = none

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class BannerSize { Adaptive, Standard, Smart, MediumRectangle };

// Screen places of a banner; numbered like BannerPos.
enum class BannerPlace { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    bool hasExtra(const std::string& key, const std::string& value) const {
        for (auto& [k, v] : extras)
            if (k == key && v == value) return true;
        return false;
    }
};

// Events of one full-screen show.
struct AdShowEvents {
    std::function<void()> opened, closed, impression, clicked;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(long long micros, const std::string& currency)> paid;
    // Rewarded formats only: the reward was earned (watched to the end).
    std::function<void(int amount, const std::string& type)> rewarded;
};

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void(long long micros, const std::string& currency)> paid;
};

class AdNetworkSdk {
public:
    virtual ~AdNetworkSdk() = default;
    virtual const std::string& networkName() const = 0;

    // ---- consent ----
    virtual void updateConsentInfo(std::function<void(const std::string& error)> done) = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadConsentForm(std::function<void(const std::string& error)> done) = 0;
    virtual void showConsentForm(std::function<void(const std::string& error)> dismissed) = 0;

    virtual void initialize(std::function<void()> done) = 0;
    virtual bool initialized() const = 0;

    // ---- full-screen ads ----
    // Answers later through `done` with a handle, or 0 and an error text.
    virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      std::function<void(AdHandle ad, const std::string& error)> done) = 0;
    virtual bool canShow(AdHandle ad) const = 0;
    virtual void show(AdHandle ad, AdShowEvents events) = 0;
    virtual void destroy(AdHandle ad) = 0;
    virtual std::string responseInfo(AdHandle ad) const = 0;
    // Whether a full-screen ad of this network is on screen now.
    virtual bool showing() const = 0;

    // ---- banners ----
    virtual AdHandle createBanner(const std::string& unitId, BannerSize size, BannerPlace place) = 0;
    virtual void loadBanner(AdHandle banner, const AdRequest& request, BannerEvents events) = 0;
    virtual void showBanner(AdHandle banner) = 0;
    virtual void hideBanner(AdHandle banner) = 0;
    virtual void setBannerPlace(AdHandle banner, BannerPlace place) = 0;
    virtual void destroyBanner(AdHandle banner) = 0;
};

}  // namespace game
