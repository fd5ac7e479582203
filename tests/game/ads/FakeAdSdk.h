// A scripted ad network for the ad tests: loads wait until the test answers them, shows
// hand their callbacks to the test, and the test plays the network's side by hand.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ads/AdNetworkSdk.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"

namespace testsupport {

// Consent and initialization calls complete at once, while full-screen loads queue in `loads`
// until answer() or answerAll(). A filled load gets a handle recorded in `ads`, which canShow()
// and show() look up; show() keeps the caller's events in `current`, and reward() and close() fire
// them. The state is public so that a test can also set it directly, for instance clearing
// showing_ without calling close() to lose a close report.
class FakeAdSdk : public eng::Component, public game::AdNetworkSdk {
public:
    struct Load {
        game::AdFormat format;
        std::string unit;
        std::function<void(game::AdHandle, const std::string&)> done;
    };
    std::string name = "fake";
    std::deque<Load> loads;
    std::map<game::AdHandle, game::AdFormat> ads;
    game::AdShowEvents current;
    // Zero means nothing is on screen; real handles start at 1, so they never collide with it.
    game::AdHandle showing_ = 0;
    bool showFails = false;
    // Counts every call to show(), including the ones that end in failedToShow.
    int shows = 0;
    game::AdHandle next = 1;

    const std::string& networkName() const override { return name; }
    void updateConsentInfo(std::function<void(const std::string&)> done) override { done(""); }
    bool isConsentFormAvailable() const override { return false; }
    game::ConsentStatus consentStatus() const override { return game::ConsentStatus::NotRequired; }
    void loadConsentForm(std::function<void(const std::string&)> done) override { done(""); }
    void showConsentForm(std::function<void(const std::string&)> done) override { done(""); }
    void initialize(std::function<void()> done) override {
        inited = true;
        if (done) done();
    }
    bool initialized() const override { return inited; }
    void load(game::AdFormat f, const std::string& unit, const game::AdRequest&,
              std::function<void(game::AdHandle, const std::string&)> done) override {
        loads.push_back({f, unit, std::move(done)});
    }
    // Answers the oldest load: an ad, or a failure.
    bool answer(bool fill) {
        if (loads.empty()) return false;
        Load l = std::move(loads.front());
        // The load leaves the queue before its callback runs, so a callback that asks for another
        // ad simply appends to a consistent queue.
        loads.pop_front();
        if (!fill) {
            l.done(0, "no fill");
            return true;
        }
        // Only a fill uses up a handle: fill, no fill, fill hands out 1, 0, 2.
        game::AdHandle h = next++;
        ads[h] = l.format;
        l.done(h, "");
        return true;
    }
    void answerAll(bool fill) {
        // Loads queued by the callbacks are answered in the same call, so this returns only once
        // they stop asking for more.
        while (answer(fill)) {
        }
    }
    bool canShow(game::AdHandle ad) const override { return ads.count(ad) && showing_ == 0; }
    void show(game::AdHandle ad, game::AdShowEvents ev) override {
        ++shows;
        // A refused show leaves showing_ and `current` as they were, so an ad already on screen
        // keeps its events.
        if (showFails || !ads.count(ad)) {
            if (ev.failedToShow) ev.failedToShow("scripted failure");
            return;
        }
        showing_ = ad;
        current = std::move(ev);
        if (current.opened) current.opened();
    }
    void reward() {
        // Neither fires once nor checks showing_, so a test can send duplicate rewards, or one
        // after the close.
        if (current.rewarded) current.rewarded(1, "coins");
    }
    void close() {
        showing_ = 0;
        // Copied because the callback may show another ad, which replaces `current` while the old
        // function is still running. showing_ is already 0 by then, so canShow() can accept that
        // ad.
        auto c = current.closed;
        if (c) c();
    }
    void destroy(game::AdHandle ad) override { ads.erase(ad); }
    std::string responseInfo(game::AdHandle) const override { return "fake"; }
    bool showing() const override { return showing_ != 0; }
    game::AdHandle createBanner(const std::string&, game::BannerSize, game::BannerPlace place) override {
        // Banners draw from the same counter as full-screen ads, so a handle identifies one or the
        // other, never both.
        game::AdHandle h = next++;
        bannerPlace[h] = place;
        return h;
    }
    void loadBanner(game::AdHandle h, const game::AdRequest& r, game::BannerEvents ev) override {
        bannerRequests[h] = r;
        bannerEvents[h] = std::move(ev);
    }
    void showBanner(game::AdHandle h) override { bannerVisible[h] = true; }
    void hideBanner(game::AdHandle h) override { bannerVisible[h] = false; }
    void setBannerPlace(game::AdHandle h, game::BannerPlace p) override { bannerPlace[h] = p; }
    void destroyBanner(game::AdHandle h) override {
        bannerVisible.erase(h);
        bannerEvents.erase(h);
    }

    bool inited = false;
    std::map<game::AdHandle, game::BannerPlace> bannerPlace;
    std::map<game::AdHandle, bool> bannerVisible;
    std::map<game::AdHandle, game::AdRequest> bannerRequests;
    std::map<game::AdHandle, game::BannerEvents> bannerEvents;
};

// The ad stack of the game over the scripted network, made in `scene`: the network, the
// direct network's manager on it (app-open ads off) and the facade.
struct FakeAdStack {
    FakeAdSdk* sdk = nullptr;
    game::AdmobAdsManager* manager = nullptr;
    game::AdsManager* facade = nullptr;

    static FakeAdStack build(eng::Scene& scene) {
        FakeAdStack s;
        s.sdk = &scene.create("net").add<FakeAdSdk>();
        s.manager = &scene.create("AdmobAdsManager").add<game::AdmobAdsManager>();
        s.manager->UseAppOpen = false;
        // One object fills both parameters; the scene owns it, and the returned struct holds plain
        // pointers.
        s.manager->setSdk(*s.sdk, *s.sdk);
        s.facade = &scene.create("AdsManager").add<game::AdsManager>();
        return s;
    }
};

}  // namespace testsupport
