// One banner slot of the direct network: three unit ids in priority tiers (High, Medium,
// Low) with the same fail-over as the full-screen ads; only one tier's banner exists at a
// time. Normal slots sit on a screen edge; a MediumRectangle slot is a big banner that
// panels show on request.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/ads/AdNetworkSdk.h"
#include "game/ads/AdmobBase.h"

namespace game {

enum class BannerType { AdaptiveBanner = 0, NormalBanner = 1, SmartBanner = 2, MediumRectangle = 3 };
using BannerPos = BannerPlace;

class AdmobBanner : public AdmobBase {
public:
    bool useTestId_normal = false, useTestId_adaptive = false;
    std::string bannerTestID_normal = "house-test-banner", bannerTestID_adaptive = "house-test-adaptive";
    bool ShowBannerOnLoad = true;
    bool Use3Ids = true;
    BannerPos BannerPosition = BannerPos::Bottom;
    BannerType bannerType = BannerType::AdaptiveBanner;
    std::string BannerIdHigh, BannerIdMedium, BannerId;
    AdHandle bannerViewHigh = 0, bannerViewMedium = 0, bannerView = 0;
    bool HighBannerLoaded = false, MediumBannerLoaded = false, LowBannerLoaded = false;
    bool isShowing = false;
    bool LastTimeActive = false;

    void awake() override;
    bool isBig() const { return bannerType == BannerType::MediumRectangle; }

    void RequestHighBanner();
    void RequestBannerMedium();
    void RequestLowBanner();
    void ShowBanner();
    void ShowBanner_CenterPosition();
    void ShowBanner_TOP_POS();
    void ShowBanner(BannerPos position);
    void HideBanner();
    void DestoryBanner();
    // Whether any tier has a loaded banner.
    bool anyLoaded() const { return HighBannerLoaded || MediumBannerLoaded || LowBannerLoaded; }

private:
    enum Tier { High, Medium, Low };
    void request(Tier tier);
    bool blocked() const;
    AdHandle& view(Tier t) { return t == High ? bannerViewHigh : t == Medium ? bannerViewMedium : bannerView; }
    bool& loaded(Tier t) { return t == High ? HighBannerLoaded : t == Medium ? MediumBannerLoaded : LowBannerLoaded; }
    AdHandle best();
    void onLoaded(Tier tier);
    void onPaid(long long micros, const std::string& currency);
    int generation_ = 0;  // callbacks of destroyed views are ignored
};

}  // namespace game
