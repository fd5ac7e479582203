#include "content/ads/AdServices.h"

#include "content/ads/HouseAdNetwork.h"
#include "content/ads/HouseAdViews.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/ads/AdFaults.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/ads/MediationNetwork.h"
#include "game/services/StoreServices.h"

namespace content {

namespace {
// Above every scene canvas, the wallet and the settings: an ad covers the whole game.
constexpr int kDirectAdsOrder = 5000, kMediationAdsOrder = 4990;

HouseAdNetwork& buildNetwork(eng::Scene& scene, const char* name, int order, bool direct) {
    const game::AdsConfig& cfg = game::AdsConfig::current();
    eng::GameObject& root = ui::canvas(scene, name, order);
    auto& net = root.add<HouseAdNetwork>();
    net.configure(direct ? "direct" : "mediation", cfg.faults, cfg.seed, direct);
    buildHouseAdViews(root, net, !direct);
    eng::Engine::get().scenes().dontDestroyOnLoad(root);
    return net;
}

game::AdmobBanner& slot(eng::GameObject& parent, const char* name, game::BannerPos pos, game::BannerType type,
                        bool showOnLoad, const std::string& unit) {
    auto& b = parent.addChild(name).add<game::AdmobBanner>();
    b.BannerPosition = pos;
    b.bannerType = type;
    b.ShowBannerOnLoad = showOnLoad;
    b.BannerIdHigh = unit + "-high";
    b.BannerIdMedium = unit + "-medium";
    b.BannerId = unit + "-low";
    return b;
}
}  // namespace

void ensureAdServices(eng::Scene& scene) {
    auto& sm = eng::Engine::get().scenes();
    if (!game::FirebaseInitialize::instance) {
        eng::GameObject& o = scene.create("FirebaseInitialize");
        o.add<game::FirebaseInitialize>();
        sm.dontDestroyOnLoad(o);
    }
    if (!game::AdsConfig::current().enabled || game::AdmobAdsManager::Instance) return;

    HouseAdNetwork& direct = buildNetwork(scene, "HouseAdsDirect", kDirectAdsOrder, true);
    HouseAdNetwork& mediation = buildNetwork(scene, "HouseAdsMediation", kMediationAdsOrder, false);

    eng::GameObject& mo = scene.create("AdmobAdsManager");
    auto& manager = mo.add<game::AdmobAdsManager>();
    manager.setSdk(direct, direct);
    manager.UsePaidEvent = true;
    manager.UseAppOpen = true;
    // The normal slots: the bottom banner first (the simple banner, which a bottom-banner
    // refresh asks for as a collapsible banner where a screen wants one), then the top one.
    // The bottom slot asks its one unit only: the collapsible extra rides on the last tier
    // of the chain, so a slot that began at High would never get a collapsible banner.
    auto& bottom = slot(mo, "bottomBanner", game::BannerPos::Bottom, game::BannerType::AdaptiveBanner, true,
                        "house-banner");
    bottom.Use3Ids = false;
    manager.Banners.push_back({game::BannerPos::Bottom, &bottom});
    manager.Banners.push_back({game::BannerPos::Top, &slot(mo, "topBanner", game::BannerPos::Top,
                                                           game::BannerType::NormalBanner, true, "house-top-banner")});
    manager.BigBanners.push_back({game::BannerPos::Center, &slot(mo, "bigBanner", game::BannerPos::Center,
                                                                 game::BannerType::MediumRectangle, false, "house-mrec")});
    // No video because there is no network: say so, with the way to the network settings.
    manager.NoVideoAvailble.AddListener([] {
        if (auto* c = game::InternetConnectionChecker::instance.get()) c->IsInternetAvailable();
    });
    sm.dontDestroyOnLoad(mo);

    eng::GameObject& med = scene.create("MediationManager");
    med.add<game::MediationInitialization>().setSdk(mediation, mediation);
    med.add<game::MediationInterstitial>();
    med.add<game::MediationRewardedVideo>();
    med.add<game::InternetConnectivity>();
    sm.dontDestroyOnLoad(med);

    eng::GameObject& facade = scene.create("AdsManager");
    facade.add<game::AdsManager>();
    sm.dontDestroyOnLoad(facade);
}

}  // namespace content
