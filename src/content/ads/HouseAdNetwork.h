// A house ad network: a real ad source inside the game that serves our own ads for the
// game's own features. It stands where a platform ad SDK would, behind AdNetworkSdk:
// loads take time and can fail, shows can fail, rewarded videos count down before they
// may be closed, banners sit on a screen edge. Its behaviour (fill, latency, injected
// faults) comes from AdFaults, and all its chance comes from its own generator seeded from
// the run's seed, so a run repeats exactly and the game's own random stream is untouched.
// Timing follows unscaled time: the game is paused under a full-screen ad.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdFaults.h"
#include "game/ads/AdNetworkSdk.h"

namespace content {

class HouseAdViews;

class HouseAdNetwork : public eng::Component, public game::AdNetworkSdk {
public:
    // The saved consent answer of the direct network's form: 0 not asked, 1 personalised, 2 not.
    static constexpr const char* kConsentKey = "houseAdsConsent";
    static constexpr double kInterstitialSkipAfter = 2.5;  // seconds before the close shows
    static constexpr double kAppOpenSkipAfter = 1.5;

    void configure(std::string name, const game::AdFaults& faults, uint64_t seed, bool asksConsent);
    eng::Ref<HouseAdViews> views;

    const std::string& networkName() const override { return name_; }
    void updateConsentInfo(std::function<void(const std::string&)> done) override;
    bool isConsentFormAvailable() const override;
    game::ConsentStatus consentStatus() const override;
    void loadConsentForm(std::function<void(const std::string&)> done) override;
    void showConsentForm(std::function<void(const std::string&)> dismissed) override;
    void initialize(std::function<void()> done) override;
    bool initialized() const override { return initialized_; }

    void load(game::AdFormat format, const std::string& unitId, const game::AdRequest& request,
              std::function<void(game::AdHandle, const std::string&)> done) override;
    bool canShow(game::AdHandle ad) const override;
    void show(game::AdHandle ad, game::AdShowEvents events) override;
    void destroy(game::AdHandle ad) override;
    std::string responseInfo(game::AdHandle ad) const override;
    bool showing() const override { return show_.active; }

    game::AdHandle createBanner(const std::string& unitId, game::BannerSize size, game::BannerPlace place) override;
    void loadBanner(game::AdHandle banner, const game::AdRequest& request, game::BannerEvents events) override;
    void showBanner(game::AdHandle banner) override;
    void hideBanner(game::AdHandle banner) override;
    void setBannerPlace(game::AdHandle banner, game::BannerPlace place) override;
    void destroyBanner(game::AdHandle banner) override;

    void update() override;

    // ---- the views' controls ----
    void closeClicked();
    void ctaClicked();
    void consentAnswered(bool personalised);
    void collapseBanner(game::AdHandle banner);

    // What is on screen, for the views.
    struct ShowState {
        bool active = false;
        game::AdHandle ad = 0;
        game::AdFormat format = game::AdFormat::Interstitial;
        int creative = 0;
        double startedAt = 0, closableAt = 0;
        bool rewardDue = false, rewardGiven = false;
        bool lateReward = false, duplicateReward = false, noClose = false;
        game::AdShowEvents events;
    };
    const ShowState& showState() const { return show_; }
    struct Banner {
        std::string unit;
        game::BannerSize size = game::BannerSize::Adaptive;
        game::BannerPlace place = game::BannerPlace::Bottom;
        bool loaded = false, visible = false, collapsible = false;
        // A collapsible banner opens expanded; its collapse control folds it to the strip.
        bool collapsed = false;
        int creative = 0;
        game::BannerEvents events;
    };
    const std::map<game::AdHandle, Banner>& banners() const { return banners_; }
    double secondsLeft() const;
    bool closable() const;

private:
    struct Ad {
        game::AdFormat format;
        bool shown = false;
        int creative = 0;
    };
    void after(double seconds, std::function<void()> fn);
    bool roll(double chance);
    bool online() const;
    void giveReward();
    void paid(const game::AdShowEvents& ev);

    std::string name_ = "house";
    game::AdFaults faults_;
    std::mt19937_64 rng_;
    bool asksConsent_ = false;
    bool initialized_ = false;
    std::map<game::AdHandle, Ad> ads_;
    std::map<game::AdHandle, Banner> banners_;
    game::AdHandle next_ = 1;
    ShowState show_;
    std::function<void(const std::string&)> consentDismissed_;
    struct Timed {
        double at;
        std::function<void()> fn;
    };
    std::vector<Timed> timed_;
};

}  // namespace content
