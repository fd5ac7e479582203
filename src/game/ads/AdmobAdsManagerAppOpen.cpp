// The direct network's app-open ad, its banner slot lists and the revenue reports.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"

namespace game {

// ---- app-open ad ----------------------------------------------------------------------------

void AdmobAdsManager::LoadOpenApp() {
    // Requests the app-open ad unless one was already asked for. Success stores the handle and its
    // expiry and may show it at once; failure lets the banners and videos load instead.
    if (Reviewbool || removeAdsOnly() || !UseAppOpen) return;
    AdNetworkSdk* s = sdk();
    if (!s || appOpenToken_) return;
    // The token is stored before load() is called, so even an answer given inside that call finds
    // a match. A callback carrying another token is ignored.
    int token = appOpenToken_ = nextToken_++;
    eng::Ref<AdmobAdsManager> self(this);
    s->load(AdFormat::AppOpen, AppOpenId, AdRequest{}, [self, token](AdHandle ad, const std::string& err) {
        AdmobAdsManager* m = self.get();
        if (!m || m->appOpenToken_ != token) return;
        if (!ad) {
            // The first failure uses up the start-up turn: firstAppopen is set, so
            // showAppOpenOnStart() will do nothing later, and the remaining ads start loading now.
            if (!firstAppopen) {
                firstAppopen = true;
                m->loadOtherAdNetworks_banners();
            }
            eng::Log::debug(err.empty() ? "Unexpected error: App open ad load event fired with  null ad and null error."
                                        : "Failed to load the ad with error : " + err);
            return;
        }
        AdNetworkSdk* sdk = m->sdk();
        eng::Log::debug("App open ad loaded with response : " + (sdk ? sdk->responseInfo(ad) : std::string()));
        m->appOpen_ = ad;
        // An ad loaded at 100 seconds of unscaled time counts as usable until 14500, four hours
        // later.
        m->expiretime = eng::Time::unscaledTime() + kAppOpenLifetime;
        if (m->isAppOpenShowOnStart) m->showAppOpenOnStart();
    });
}

void AdmobAdsManager::showAppOpenOnStart() {
    // The flag is shared by all instances and set before the attempt, so the start-up turn is
    // spent even if ShowAppOpenAdIfAvailable() then declines to show.
    if (firstAppopen) return;
    firstAppopen = true;
    ShowAppOpenAdIfAvailable();
}

// Returns true while the ad can still be shown, the reverse of what the name suggests: a handle is
// held, the network can show it and expiretime is not reached. The caller therefore gives up on a
// false result.
bool AdmobAdsManager::IsAppOpenAdTimedOut() const {
    AdNetworkSdk* s = sdk();
    return appOpen_ && s && s->canShow(appOpen_) && eng::Time::unscaledTime() < expiretime;
}

// Shows the loaded ad once. isShowingAd turns true only when the network reports the ad opened,
// and a close or a failure to present turns it false again.
void AdmobAdsManager::ShowAppOpenAdIfAvailable() {
    if (Reviewbool || removeAdsOnly() || blockAppOpen || !UseAppOpen || !appOpen_ || isShowingAd) return;
    if (!IsAppOpenAdTimedOut() || AdsManager::fullScreenAdOnScreen()) return;
    AdNetworkSdk* s = sdk();
    eng::Ref<AdmobAdsManager> self(this);
    AdHandle ad = appOpen_;
    AdShowEvents ev;
    // Shared ending for closed and failedToShow: destroys the ad, clears appOpen_ and returns the
    // manager. It returns null if the manager is gone or this ad was already dropped, so a second
    // ending callback for the same ad raises no event.
    auto drop = [self, ad] {
        AdmobAdsManager* m = self.get();
        if (!m || m->appOpen_ != ad) return (AdmobAdsManager*)nullptr;
        if (AdNetworkSdk* sdk = m->sdk()) sdk->destroy(ad);
        m->appOpen_ = 0;
        return m;
    };
    ev.closed = [drop] {
        AdmobAdsManager* m = drop();
        if (!m) return;
        eng::Log::debug("Closed app open ad");
        m->isShowingAd = false;
        // The block on app-open ads is lifted a second after the close, not at once.
        m->invoke("unblockAppOpen", 1.0f, [m] { m->unblockAppOpen(); });
        m->OnAppOpenHide.Invoke();
    };
    ev.opened = [self] {
        AdmobAdsManager* m = self.get();
        if (!m) return;
        eng::Log::debug("Displayed app open ad");
        m->isShowingAd = true;
        m->OnAppOpenShow.Invoke();
    };
    ev.failedToShow = [drop](const std::string& err) {
        AdmobAdsManager* m = drop();
        if (!m) return;
        eng::Log::debug("Failed to present the ad (reason: " + err + ")");
        eng::Log::debug("app open failed to load");
        m->isShowingAd = false;
        m->OnAppOpenFailed.Invoke();
    };
    ev.impression = [] { eng::Log::debug("Recorded ad impression"); };
    ev.paid = [self](long long micros, const std::string& currency) {
        if (AdmobAdsManager* m = self.get()) m->reportRevenue(micros, currency, "Admob_AppOpen", true);
    };
    s->show(ad, std::move(ev));
}

// ---- revenue --------------------------------------------------------------------------------

void AdmobAdsManager::reportRevenue(long long micros, const std::string& currency, const std::string& format,
                                    bool appOpen) {
    // Networks report millionths of a currency unit: 1250000 micros become 1.25.
    double value = std::stod(std::to_string(micros)) / 1000000.0;
    eng::Log::debug("Received paid event.");
    eng::Log::debug("Ad Value: " + std::to_string(value));
    bool interstitial = format == "Admob_Interstitial";
    if (UsePaidEvent && FirebaseInitialize::ready())
        FirebaseInitialize::appEvent("ad_impression", {{"ad_platform", "Admob"},
                                                       {"ad_source", "Simple Admob"},
                                                       {"ad_format", format},
                                                       {"value", value},
                                                       {"currency", currency}});
    // UsePaidEvent holds back this report for interstitials only. With it off, "Admob_AppOpen"
    // still gets here while "Admob_Interstitial" does not; the match on format is exact.
    if (!interstitial || UsePaidEvent) FirebaseInitialize::adRevenue("admob_sdk", value, "USD");
    if (appOpen)
        if (auto* f = FirebaseInitialize::instance.get())
            f->CustomAdEvent("AppOpen", eng::Engine::get().scenes().activeSceneName());
}

// ---- banner slot lists ----------------------------------------------------------------------

namespace {
// Calls f with each live banner and the position stored in its slot, skipping slots whose banner
// is unset or destroyed. f must not add or remove slots, since that would invalidate the loop over
// the list.
template <typename F>
void each(std::vector<MyBanner>& list, F f) {
    for (auto& b : list)
        if (AdmobBanner* s = b.Banner.get()) f(*s, b.BannerPosition);
}
}  // namespace

// The UseAdmobBanner switch is tested here; LoadBanner() itself requests every slot without
// looking at it.
void AdmobAdsManager::requestBanners_seperate() {
    if (UseAdmobBanner) LoadBanner();
}
void AdmobAdsManager::LoadBanner() {
    each(Banners, [](AdmobBanner& b, BannerPos) { b.RequestHighBanner(); });
}
void AdmobAdsManager::requestBanners_seperate_highBanner() {
    if (UseBigBanner) LoadBigBanner();
}
void AdmobAdsManager::LoadBigBanner() {
    each(BigBanners, [](AdmobBanner& b, BannerPos) { b.RequestHighBanner(); });
}
// Reaches every slot in Banners, unlike SHOW_SIMPLE_BANNER() and SHOW_COLLAPSIBLE_BANNER(), which
// address one slot by index.
void AdmobAdsManager::ShowBanner() {
    each(Banners, [](AdmobBanner& b, BannerPos) { b.ShowBanner(); });
}
void AdmobAdsManager::HideBanner() {
    each(Banners, [](AdmobBanner& b, BannerPos) { b.HideBanner(); });
}
void AdmobAdsManager::ShowBigBanner() {
    each(BigBanners, [](AdmobBanner& b, BannerPos) { b.ShowBanner(); });
}
void AdmobAdsManager::HideBigBanner() {
    each(BigBanners, [](AdmobBanner& b, BannerPos) { b.HideBanner(); });
}
// Picks banners by the position in their slot, so several can match. BigBanners are not touched,
// and the slots themselves stay in the list.
void AdmobAdsManager::DestoryBannerBottom() {
    if (!UseAdmobBanner) return;
    each(Banners, [](AdmobBanner& b, BannerPos p) {
        if (p == BannerPos::Bottom) b.DestoryBanner();
    });
}
void AdmobAdsManager::DestoryBannerTop() {
    if (!UseAdmobBanner) return;
    each(Banners, [](AdmobBanner& b, BannerPos p) {
        if (p == BannerPos::Top) b.DestoryBanner();
    });
}
// The order of Banners matters: slot 0 is treated as the simple banner and slot 1 as the
// collapsible one. An empty list or an unset slot makes the call do nothing.
void AdmobAdsManager::SHOW_SIMPLE_BANNER() {
    if (!Banners.empty())
        if (auto* b = Banners[0].Banner.get()) b->ShowBanner();
}
void AdmobAdsManager::HIDE_SIMPLE_BANNER() {
    if (!Banners.empty())
        if (auto* b = Banners[0].Banner.get()) b->HideBanner();
}
// Needs at least two slots; with only the simple banner set up, nothing happens.
void AdmobAdsManager::SHOW_COLLAPSIBLE_BANNER() {
    if (Banners.size() > 1)
        if (auto* b = Banners[1].Banner.get()) b->ShowBanner();
}
void AdmobAdsManager::HIDE_COLLAPSIBLE_BANNER() {
    if (Banners.size() > 1)
        if (auto* b = Banners[1].Banner.get()) b->HideBanner();
}

}  // namespace game
