// What a house ad network draws: the full-screen ad (interstitial, rewarded video,
// app-open), its banners and big banners, the consent form, and a clear veil that holds
// input while a rewarded video's reward is on its way.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetworkSdk.h"

namespace content {

class HouseAdNetwork;

class HouseAdViews : public eng::Component {
public:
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
    // The banner views on screen now (tests and the layout check).
    int visibleBanners() const;

private:
    void fill();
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
