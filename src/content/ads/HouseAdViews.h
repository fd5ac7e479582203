// What a house ad network draws: the full-screen ad (interstitial, rewarded video,
// app-open), its banners and big banners, the consent form, and a clear veil that holds
// input while a rewarded video's reward is on its way.
#pragma once

#include <map>

#include "content/ads/HouseAdNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetworkSdk.h"

namespace content {

struct HouseCreative;

class HouseAdViews : public eng::Component {
public:
    // Heights of an edge banner, in design units: the strip, and a collapsible banner
    // while it is open.
    static constexpr float kStripHeight = 150, kExpandedHeight = 300;
    // A big banner, and its gap from the top edge when it is shown there.
    static constexpr eng::Vec2 kBigBannerSize{600, 500};
    static constexpr float kBigBannerGap = 20;

    eng::Ref<HouseAdNetwork> network;
    eng::Ref<eng::GameObject> fullScreen, consent, closeBtn, veil, bannerLayer;
    eng::Ref<eng::Text> title, body, countdown, kind, sponsorLine;
    eng::Ref<eng::Image> creative, progress;
    // Banner colours and the line under the ad's title differ by network.
    eng::Color accent{0.48f, 0.36f, 1, 1};
    std::string sponsor = "Tattoo Studio";

    void showFullScreen(bool on);
    void showConsent(bool on);
    void bannersChanged();
    void update() override;
    void onDestroy() override;
    // The banner views on screen now (tests and the layout check).
    int visibleBanners() const;

private:
    void fill();
    void holdEdgeBands();
    eng::GameObject& edgeBanner(eng::GameObject& layer, game::AdHandle handle, const HouseAdNetwork::Banner& b,
                                const HouseCreative& c);
    std::map<game::AdHandle, eng::Ref<eng::GameObject>> bannerViews_;
};

// Builds a network's views under a persistent canvas and wires them to `net`.
HouseAdViews& buildHouseAdViews(eng::GameObject& canvasRoot, HouseAdNetwork& net, bool mediationStyle);

struct HouseCreative {
    const char* sprite;
    const char* title;
    const char* line;
};
const HouseCreative& houseCreative(int index);

}  // namespace content
