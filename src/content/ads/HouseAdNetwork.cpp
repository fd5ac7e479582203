/*
 * Answers ad requests from in-memory records and a queue of timed callbacks. Loads, consent steps
 * and initialisation go through after(), and update() runs what has come due, so those answers
 * arrive only while update() is being called. One full-screen ad at a time lives in show_: show()
 * fills it, update() pays an ordinary reward once closableAt passes, and closeClicked() ends it.
 * Banners are created, loaded, then shown, and the views read them back when told of a change. The
 * random draws share rng_, so adding or reordering one changes what a seeded run does afterwards.
 */
#include "content/ads/HouseAdNetwork.h"

#include <algorithm>

#include "content/ads/HouseAdViews.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"

namespace content {

using game::AdFormat;
using game::AdHandle;

namespace {
constexpr int kCreatives = 4;
constexpr double kConsentSeconds = 0.3, kInitSeconds = 0.3;
}  // namespace

void HouseAdNetwork::configure(std::string name, const game::AdFaults& faults, uint64_t seed, bool asksConsent) {
    name_ = std::move(name);
    faults_ = faults;
    // The name is hashed into the seed byte by byte, so networks given the same run seed but
    // different names get sequences of their own.
    uint64_t salt = 1469598103934665603ull;
    for (char c : name_) salt = (salt ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    rng_.seed(seed ^ salt);
    asksConsent_ = asksConsent;
}

void HouseAdNetwork::after(double seconds, std::function<void()> fn) {
    timed_.push_back({eng::Time::unscaledTime() + seconds, std::move(fn)});
}

// Chances of 0 or less and 1 or more are settled without touching the generator, so a fault
// switched off shifts no later draw. A chance of 0.25 succeeds when the number drawn from [0, 1)
// is below 0.25.
bool HouseAdNetwork::roll(double chance) {
    if (chance <= 0) return false;
    if (chance >= 1) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < chance;
}

bool HouseAdNetwork::online() const { return eng::Device::isReachable(); }

// ---- consent ------------------------------------------------------------------------------

void HouseAdNetwork::updateConsentInfo(std::function<void(const std::string&)> done) {
    bool net = online();
    after(kConsentSeconds, [done, net] { done(net ? "" : "the consent service cannot be reached"); });
}

bool HouseAdNetwork::isConsentFormAvailable() const { return asksConsent_; }

game::ConsentStatus HouseAdNetwork::consentStatus() const {
    if (!asksConsent_) return game::ConsentStatus::NotRequired;
    // A refusal, saved as 2, also counts as Obtained: the question has been answered and need not
    // be asked again.
    return eng::Prefs::getInt(kConsentKey) == 0 ? game::ConsentStatus::Required : game::ConsentStatus::Obtained;
}

void HouseAdNetwork::loadConsentForm(std::function<void(const std::string&)> done) {
    after(0.1, [done] { done(""); });
}

void HouseAdNetwork::showConsentForm(std::function<void(const std::string&)> dismissed) {
    HouseAdViews* v = views.get();
    if (!v) {
        dismissed("the consent form cannot be drawn");
        return;
    }
    consentDismissed_ = std::move(dismissed);
    v->showConsent(true);
}

void HouseAdNetwork::consentAnswered(bool personalised) {
    eng::Prefs::setInt(kConsentKey, personalised ? 1 : 2);
    if (HouseAdViews* v = views.get()) v->showConsent(false);
    // The callback is moved out and the member cleared before it runs, so a callback that opens
    // the form again keeps the new one it stores.
    auto done = std::move(consentDismissed_);
    consentDismissed_ = nullptr;
    if (done) done("");
}

void HouseAdNetwork::initialize(std::function<void()> done) {
    // The flag is set before done runs, so done already sees a ready network.
    after(kInitSeconds, [this, done] {
        initialized_ = true;
        if (done) done();
    });
}

// ---- full-screen ads -----------------------------------------------------------------------

void HouseAdNetwork::load(AdFormat format, const std::string& unitId, const game::AdRequest&,
                          std::function<void(AdHandle, const std::string&)> done) {
    // Fill, reachability and creative are settled now and carried in the lambda, so the latency
    // cannot reorder draws. Offline the fill roll is skipped, but the creative is still drawn.
    bool fills = online() && roll(faults_.fill);
    bool net = online();
    int creative = std::uniform_int_distribution<int>(0, kCreatives - 1)(rng_);
    eng::Ref<HouseAdNetwork> self(this);
    after(faults_.latency, [self, format, unitId, done, fills, net, creative] {
        HouseAdNetwork* n = self.get();
        if (!n) return;
        if (!fills) {
            done(0, net ? "no fill for " + unitId : "network unreachable");
            return;
        }
        AdHandle h = n->next_++;
        n->ads_[h] = Ad{format, false, creative};
        done(h, "");
    });
}

bool HouseAdNetwork::canShow(AdHandle ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && !it->second.shown && !show_.active;
}

void HouseAdNetwork::show(AdHandle ad, game::AdShowEvents events) {
    auto it = ads_.find(ad);
    // The roll comes last, so it is drawn only for an ad that could otherwise be shown; an ad it
    // fails is not marked shown and can be tried again. The failure goes through after(0), so it
    // is reported from update() and not inside this call.
    if (it == ads_.end() || it->second.shown || show_.active || roll(faults_.show_fail)) {
        auto fail = events.failedToShow;
        after(0, [fail] {
            if (fail) fail("the ad could not be presented");
        });
        return;
    }
    it->second.shown = true;
    double now = eng::Time::unscaledTime();
    show_ = ShowState{};
    show_.active = true;
    show_.ad = ad;
    show_.format = it->second.format;
    show_.creative = it->second.creative;
    show_.startedAt = now;
    bool rewarded = show_.format == AdFormat::Rewarded || show_.format == AdFormat::RewardedInterstitial;
    double wait = rewarded ? faults_.video_seconds
                 : show_.format == AdFormat::AppOpen ? kAppOpenSkipAfter
                                                     : kInterstitialSkipAfter;
    // An interstitial opened at 100.0 can be closed at 102.5, an app-open ad at 101.5. For
    // rewarded formats the same moment is when the reward falls due.
    show_.closableAt = now + wait;
    show_.rewardDue = rewarded;
    show_.lateReward = rewarded && roll(faults_.late_reward);
    show_.duplicateReward = rewarded && roll(faults_.duplicate_reward);
    show_.noClose = roll(faults_.no_close);
    show_.events = std::move(events);
    if (HouseAdViews* v = views.get()) v->showFullScreen(true);
    // Opened and the impression come at once, so no game time passes between the request
    // and the pause the ad brings.
    game::AdShowEvents ev = show_.events;
    if (ev.opened) ev.opened();
    if (ev.impression) ev.impression();
    paid(ev);
}

void HouseAdNetwork::paid(const game::AdShowEvents& ev) {
    long long micros = std::uniform_int_distribution<long long>(1500, 24000)(rng_);
    if (ev.paid) ev.paid(micros, "USD");
}

void HouseAdNetwork::destroy(AdHandle ad) { ads_.erase(ad); }

std::string HouseAdNetwork::responseInfo(AdHandle ad) const {
    return "house network " + name_ + ", ad " + std::to_string(ad);
}

double HouseAdNetwork::secondsLeft() const {
    if (!show_.active) return 0;
    return std::max(0.0, show_.closableAt - eng::Time::unscaledTime());
}

bool HouseAdNetwork::closable() const { return show_.active && eng::Time::unscaledTime() >= show_.closableAt; }

// The listener is copied because the repeat runs 0.05 s later, when show_ may already describe
// another ad.
void HouseAdNetwork::giveReward() {
    auto reward = show_.events.rewarded;
    if (!reward) return;
    reward(10, "coins");
    if (show_.duplicateReward) after(0.05, [reward] { reward(10, "coins"); });
}

void HouseAdNetwork::closeClicked() {
    if (!closable()) return;
    // The state is copied and active cleared before any report, since closed may start the next ad
    // at once and overwrite show_. From here on only the copy describes the ad that ended.
    ShowState was = show_;
    show_.active = false;
    if (HouseAdViews* v = views.get()) v->showFullScreen(false);
    if (was.noClose) eng::Log::debug("house network " + name_ + ": the close report is lost");
    else if (was.events.closed) was.events.closed();
    if (was.rewardDue && !was.rewardGiven && was.lateReward) {
        // The reward report comes after the close.
        auto reward = was.events.rewarded;
        bool twice = was.duplicateReward;
        double late = std::uniform_real_distribution<double>(0.1, 0.9)(rng_);
        after(late, [reward, twice] {
            if (!reward) return;
            reward(10, "coins");
            if (twice) reward(10, "coins");
        });
    }
}

void HouseAdNetwork::ctaClicked() {
    if (show_.active && show_.events.clicked) show_.events.clicked();
}

// ---- banners ---------------------------------------------------------------------------------

AdHandle HouseAdNetwork::createBanner(const std::string& unitId, game::BannerSize size, game::BannerPlace place) {
    AdHandle h = next_++;
    Banner b;
    b.unit = unitId;
    b.size = size;
    b.place = place;
    b.creative = std::uniform_int_distribution<int>(0, kCreatives - 1)(rng_);
    banners_[h] = b;
    return h;
}

// Each load replaces the events. A banner destroyed during the latency reports neither result, and
// a failed reload leaves loaded as it was, so a banner filled earlier can still be shown.
void HouseAdNetwork::loadBanner(AdHandle banner, const game::AdRequest& request, game::BannerEvents events) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    it->second.collapsible = request.hasExtra("collapsible", "bottom");
    it->second.events = std::move(events);
    bool fills = online() && roll(faults_.fill);
    eng::Ref<HouseAdNetwork> self(this);
    after(faults_.latency, [self, banner, fills] {
        HouseAdNetwork* n = self.get();
        if (!n) return;
        auto b = n->banners_.find(banner);
        if (b == n->banners_.end()) return;
        game::BannerEvents ev = b->second.events;
        if (!fills) {
            if (ev.failed) ev.failed("no banner fill");
            return;
        }
        b->second.loaded = true;
        if (ev.loaded) ev.loaded();
    });
}

void HouseAdNetwork::showBanner(AdHandle banner) {
    auto it = banners_.find(banner);
    if (it == banners_.end() || !it->second.loaded) return;
    bool was = it->second.visible;
    it->second.visible = true;
    if (HouseAdViews* v = views.get()) v->bannersChanged();
    // Payment is reported only on the change from hidden to visible. The function is copied so
    // that it outlives the record if the listener destroys the banner.
    if (!was && it->second.events.paid) {
        auto paidFn = it->second.events.paid;
        long long micros = std::uniform_int_distribution<long long>(100, 900)(rng_);
        paidFn(micros, "USD");
    }
}

void HouseAdNetwork::hideBanner(AdHandle banner) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    it->second.visible = false;
    if (HouseAdViews* v = views.get()) v->bannersChanged();
}

void HouseAdNetwork::setBannerPlace(AdHandle banner, game::BannerPlace place) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    it->second.place = place;
    if (HouseAdViews* v = views.get()) v->bannersChanged();
}

void HouseAdNetwork::collapseBanner(AdHandle banner) {
    auto it = banners_.find(banner);
    if (it == banners_.end() || !it->second.collapsible || it->second.collapsed) return;
    it->second.collapsed = true;
    if (HouseAdViews* v = views.get()) v->bannersChanged();
}

void HouseAdNetwork::destroyBanner(AdHandle banner) {
    if (banners_.erase(banner) == 0) return;
    if (HouseAdViews* v = views.get()) v->bannersChanged();
}

// ---- the clock -------------------------------------------------------------------------------

void HouseAdNetwork::update() {
    double now = eng::Time::unscaledTime();
    // The reward is paid when the countdown ends, without waiting for the close; a late one is
    // left to closeClicked(). Setting rewardGiven stops the next frame from paying again.
    if (show_.active && show_.rewardDue && !show_.rewardGiven && !show_.lateReward && now >= show_.closableAt) {
        show_.rewardGiven = true;
        giveReward();
    }
    if (timed_.empty()) return;
    std::vector<Timed> due;
    // Due entries leave timed_ before they run, because a callback may call after() and grow the
    // vector; what it adds waits for the next update(), even at 0 seconds. Due callbacks run in
    // the order queued, not by time: entries for 10.3 and then 10.1 both run at 10.35, the 10.3
    // one first.
    auto split = std::stable_partition(timed_.begin(), timed_.end(), [now](const Timed& t) { return t.at > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timed_.end()));
    timed_.erase(split, timed_.end());
    for (auto& t : due) t.fn();
}

}  // namespace content
