// The direct ad network's manager, as the rest of the game calls it. The network itself
// arrives with the advertising work; until a scene holds one, `Instance` stays empty and
// every guarded caller skips its ad call.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdmobAdsManager : public eng::Component {
public:
    static inline eng::Ref<AdmobAdsManager> Instance;
    // The app-open ad has closed (the splash then skips loading the other banners).
    static inline bool isAppOpenHide = false;
    bool isCollapsibleBannerLoad = false;

    virtual bool appopenad() const { return false; }
    virtual void showAppOpenOnStart() {}
    virtual void loadOtherAdNetworks_banners() {}
    virtual void requestBigBannerHigh() {}
    virtual void DestoryBannerBottom() {}
    virtual void requestBanners_seperate() {}
};

}  // namespace game
