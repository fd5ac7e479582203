/*
 * Loads and shows one banner, falling from the High unit to Medium to Low as loads fail. Each
 * request first destroys the earlier view and raises generation_, so load answers meant for an old
 * view are dropped. A finished load can put a normal banner on screen right away, while a big one
 * stays hidden until a ShowBanner method is called. Requests and shows pass through blocked()
 * first, which also guarantees the manager and SDK that they then use without a check.
 */
#include "game/ads/AdmobBanner.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {
bool isBottom(BannerPos p) { return p == BannerPos::Bottom || p == BannerPos::BottomLeft || p == BannerPos::BottomRight; }
BannerSize sizeOf(BannerType t) {
    switch (t) {
    case BannerType::AdaptiveBanner: return BannerSize::Adaptive;
    case BannerType::NormalBanner: return BannerSize::Standard;
    case BannerType::SmartBanner: return BannerSize::Smart;
    case BannerType::MediumRectangle: return BannerSize::MediumRectangle;
    }
    return BannerSize::Adaptive;
}
}  // namespace

// With both test switches on, the adaptive id wins because it is assigned last.
void AdmobBanner::awake() {
    if (useTestId_normal) BannerIdHigh = BannerIdMedium = BannerId = bannerTestID_normal;
    if (useTestId_adaptive) BannerIdHigh = BannerIdMedium = BannerId = bannerTestID_adaptive;
}

// A big banner passes even with UseAdmobBanner off; that switch covers normal slots only.
bool AdmobBanner::blocked() const {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m || !m->sdk()) return true;
    if (eng::Prefs::getInt(keys::RemoveAdsOnly) == 1 || AdmobAdsManager::Reviewbool || !IsValidSDK()) return true;
    return !m->UseAdmobBanner && !isBig();
}

// With Use3Ids off the chain starts at Low, which has no further tier to fall to.
void AdmobBanner::RequestHighBanner() { request(Use3Ids ? High : Low); }
void AdmobBanner::RequestBannerMedium() { request(Medium); }
void AdmobBanner::RequestLowBanner() { request(Low); }

void AdmobBanner::request(Tier tier) {
    if (blocked()) return;
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    AdNetworkSdk* s = m->sdk();
    DestoryBanner();
    const std::string& unit = tier == High ? BannerIdHigh : tier == Medium ? BannerIdMedium : BannerId;
    AdHandle& v = view(tier);
    v = s->createBanner(unit, sizeOf(bannerType), BannerPosition);
    AdRequest req;
    if (m->FamilyAds) req.extras.push_back({"npa", "1"});
    if (tier == Low && m->isCollapsibleBannerLoad && isBottom(BannerPosition)) req.extras.push_back({"collapsible", "bottom"});
    eng::Ref<AdmobBanner> self(this);
    // Read after DestoryBanner has raised the counter. If it goes from 4 to 5, this load carries 5
    // and an answer still holding 4 is ignored; read any earlier, this load's own answers would be
    // ignored.
    int gen = generation_;
    BannerEvents ev;
    ev.loaded = [self, gen, tier] {
        if (AdmobBanner* b = self.get(); b && b->generation_ == gen) b->onLoaded(tier);
    };
    ev.failed = [self, gen, tier](const std::string& err) {
        AdmobBanner* b = self.get();
        if (!b || b->generation_ != gen) return;
        eng::Log::debug("banner failed to load: " + err);
        b->loaded(tier) = false;
        if (tier == High) b->RequestBannerMedium();
        else if (tier == Medium) b->RequestLowBanner();
    };
    // No generation check here: earnings count even when the view has since been replaced.
    ev.paid = [self](long long micros, const std::string& currency) {
        if (AdmobBanner* b = self.get()) b->onPaid(micros, currency);
    };
    s->loadBanner(v, req, std::move(ev));
}

void AdmobBanner::onLoaded(Tier tier) {
    loaded(tier) = true;
    if (isBig()) {
        HideBanner();
        return;
    }
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m || AdmobAdsManager::Reviewbool || eng::Prefs::getInt(keys::RemoveAdsOnly) == 1) return;
    if (tier == Low && eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1) return;
    // A false flag holds back one load only. It turns true here, so the next load that gets this
    // far is shown.
    if (!ShowBannerOnLoad) {
        ShowBannerOnLoad = true;
        return;
    }
    if (AdNetworkSdk* s = m->sdk()) s->showBanner(view(tier));
    m->OnBannerShow.Invoke();
    isShowing = true;
    m->OnBannerLoaded.Invoke(BannerPosition);
}

void AdmobBanner::onPaid(long long micros, const std::string& currency) {
    if (AdmobAdsManager* m = AdmobAdsManager::Instance.get()) m->reportRevenue(micros, currency, "Admob_Banner");
}

// Returns the handle of the highest loaded tier, or 0, which the show methods take as nothing to
// show.
AdHandle AdmobBanner::best() {
    if (Use3Ids) {
        for (Tier t : {High, Medium, Low})
            if (loaded(t) && view(t)) return view(t);
        return 0;
    }
    return LowBannerLoaded ? bannerView : 0;
}

void AdmobBanner::ShowBanner() {
    if (blocked()) return;
    AdHandle v = best();
    if (!v) return;
    AdNetworkSdk* s = AdmobAdsManager::Instance->sdk();
    if (isBig()) s->setBannerPlace(v, BannerPos::Top);
    s->showBanner(v);
    if (!isBig()) AdmobAdsManager::Instance->OnBannerShow.Invoke();
    isShowing = true;
}

void AdmobBanner::ShowBanner_CenterPosition() {
    if (blocked()) return;
    AdHandle v = best();
    if (!v) return;
    AdNetworkSdk* s = AdmobAdsManager::Instance->sdk();
    // Only a big banner is moved to the center; a normal one is hidden and shown again without a
    // new place.
    if (isBig()) s->setBannerPlace(v, BannerPos::Center);
    else s->hideBanner(v);
    s->showBanner(v);
    isShowing = true;
}

void AdmobBanner::ShowBanner_TOP_POS() {
    if (blocked()) return;
    AdHandle v = best();
    if (!v) return;
    AdNetworkSdk* s = AdmobAdsManager::Instance->sdk();
    if (isBig()) s->setBannerPlace(v, BannerPos::Top);
    else s->hideBanner(v);
    s->showBanner(v);
    isShowing = true;
}

// The position is not stored in BannerPosition, so the next request creates its banner at the
// configured place again.
void AdmobBanner::ShowBanner(BannerPos position) {
    if (blocked()) return;
    AdHandle v = best();
    if (!v) return;
    AdNetworkSdk* s = AdmobAdsManager::Instance->sdk();
    s->setBannerPlace(v, position);
    s->showBanner(v);
    isShowing = true;
    if (!isBig()) AdmobAdsManager::Instance->OnBannerLoaded.Invoke(position);
}

void AdmobBanner::HideBanner() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m || !(m->UseAdmobBanner || isBig())) return;
    if (AdNetworkSdk* s = m->sdk())
        for (Tier t : {Low, Medium, High})
            if (view(t)) s->hideBanner(view(t));
    if (!isBig()) m->OnBannerHide.Invoke();
    isShowing = false;
}

void AdmobBanner::DestoryBanner() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m || !(m->UseAdmobBanner || isBig())) return;
    // Raising the counter cuts off answers to loads in flight. Handles and flags are reset even
    // without an SDK, so best() cannot return a dead view.
    ++generation_;
    AdNetworkSdk* s = m->sdk();
    for (Tier t : {High, Medium, Low}) {
        if (view(t) && s) s->destroyBanner(view(t));
        view(t) = 0;
        loaded(t) = false;
    }
    if (!isBig()) m->OnBannerHide.Invoke();
}

}  // namespace game
