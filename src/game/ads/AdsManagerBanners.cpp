// The facade's banner operations by screen edge, over the direct network's slots and the
// mediation banner.
#include "engine/platform/Prefs.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MediationNetwork.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {
bool removedAds() { return eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1; }
bool isBottom(BannerPos p) { return p == BannerPos::Bottom || p == BannerPos::BottomLeft || p == BannerPos::BottomRight; }
bool isTop(BannerPos p) { return p == BannerPos::Top || p == BannerPos::TopLeft || p == BannerPos::TopRight; }
// Takes the first slot in list order that matches the edge and still has a live banner. A matching
// slot whose banner is gone is passed over, so null means that edge has nothing to act on, and
// callers must test for it.
AdmobBanner* firstSlot(AdmobAdsManager& m, bool (*where)(BannerPos)) {
    for (auto& b : m.Banners)
        if (where(b.BannerPosition))
            if (AdmobBanner* s = b.Banner.get()) return s;
    return nullptr;
}
}  // namespace

void AdsManager::ShowBigBannnerAll() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    // The manager is tested first because UseBigBanner is read through it.
    if (!m || removedAds() || hideBigBannerBool || !m->UseBigBanner) return;
    m->ShowBigBanner();
}

void AdsManager::ShowBigBannnerAll_CenterPosition() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m || hideBigBannerBool || !m->UseBigBanner) return;
    for (auto& b : m->BigBanners)
        if (AdmobBanner* s = b.Banner.get()) s->ShowBanner_CenterPosition();
}

// Hiding looks at neither removedAds() nor hideBigBannerBool, so a big banner already on screen
// can still be taken down after either one turns true.
void AdsManager::HideBigBannnerAll() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (m && m->UseBigBanner) m->HideBigBanner();
}

void AdsManager::ShowBannerBottom() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m || removedAds()) return;
    // With UseMediationBanner on, the mediation banner serves a single edge:
    // IsMediationBottomBanner true sends bottom calls to it and leaves the top to the direct
    // slots, and false does the reverse.
    if (m->UseMediationBanner && IsMediationBottomBanner) {
        if (auto* med = MediationInitialization::Instance.get()) med->ShowBanner();
        // Returns even when there is no mediation object, so this edge does not fall back to a
        // direct slot.
        return;
    }
    if (AdmobBanner* s = firstSlot(*m, isBottom)) s->ShowBanner();
}

void AdsManager::HideBannerBottom() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;
    // Must stay the same test as in ShowBannerBottom, or the hide would go to a different banner
    // from the one shown.
    if (m->UseMediationBanner && IsMediationBottomBanner) {
        if (auto* med = MediationInitialization::Instance.get()) med->HideBanner();
        return;
    }
    if (AdmobBanner* s = firstSlot(*m, isBottom)) s->HideBanner();
}

void AdsManager::ShowBannerTop() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;
    if (m->UseMediationBanner && !IsMediationBottomBanner) {
        if (auto* med = MediationInitialization::Instance.get()) med->ShowBanner();
        return;
    }
    // This switch covers the direct slot alone, as the mediation route has already returned. It
    // starts true, so a direct top banner stays off until the switch is set to false.
    if (!hideTopBannerRemote)
        if (AdmobBanner* s = firstSlot(*m, isTop)) s->ShowBanner();
}

void AdsManager::HideBannerTop() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;
    if (m->UseMediationBanner && !IsMediationBottomBanner) {
        if (auto* med = MediationInitialization::Instance.get()) med->HideBanner();
        return;
    }
    if (AdmobBanner* s = firstSlot(*m, isTop)) s->HideBanner();
}

void AdsManager::HideBannerAll() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;
    if (m->UseAdmobBanner) m->HideBanner();
    // Tested apart from UseAdmobBanner, so one call can hide the banners of both networks.
    if (m->UseMediationBanner)
        if (auto* med = MediationInitialization::Instance.get()) med->HideBanner();
}

void AdsManager::ShowLastActiveBanners() {
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;
    for (auto* list : {&m->Banners, &m->BigBanners})
        for (auto& b : *list)
            if (AdmobBanner* s = b.Banner.get(); s && s->LastTimeActive) s->ShowBanner();
}

void AdsManager::ShowAllLastActiveBanner() {
    ShowLastActiveBanners();
    if (MediationInitialization::LastTimeActive)
        if (auto* med = MediationInitialization::Instance.get()) med->ShowBanner();
}

void AdsManager::showAdCounter() {
    if (eng::GameObject* o = adCounterObj.get()) o->setActive(true);
}

}  // namespace game
