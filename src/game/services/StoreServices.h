// The store and network services around the game: the in-app store review, the rate-us
// panel that the level complete screen opens every few levels, and the two no-internet
// components (a panel behind the blocking checks, and a periodic popup).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace eng {
class Animator;
}

namespace game {

// What the game needs of a store review service. Both steps answer later with an error
// code (0 = success).
class StoreReviewService {
public:
    virtual ~StoreReviewService() = default;
    virtual void requestReviewFlow(std::function<void(int error)> done) = 0;
    virtual void launchReviewFlow(std::function<void(int error)> done) = 0;
};

class InAppReview : public eng::Component {
public:
    static inline eng::Ref<InAppReview> Instance;
    void setService(eng::Component& owner, StoreReviewService& service);

    void awake() override;
    void onDestroy() override;
    void ShowInGameRating();
    void UnblockAppOpen();
    bool reviewing() const { return running_; }

private:
    eng::Routine review();
    eng::Ref<eng::Component> owner_;
    StoreReviewService* service_ = nullptr;
    bool running_ = false;
};

class rateusPanel : public eng::Component {
public:
    static inline eng::Ref<rateusPanel> instance;
    // The game's store page (a setting).
    static inline std::string storeUrl = "https://play.example.com/store/apps/tattoo-studio";
    eng::Ref<eng::Animator> panelParent;  // states "openPanel" and "closePanel"
    // The object shown and hidden (this component's own object when unset).
    eng::Ref<eng::GameObject> panelObject;
    eng::Ref<eng::Image> closeBtn;

    void awake() override;
    void onDestroy() override;
    void showRateUsPanel();
    void closeRateUsPanel();
    void rateUsBtnFun();
    // The rate control of our panel: the in-app review, then the panel closes.
    void rateInAppFun();
    void showCloseBtn();
    void disbaleRateUsPanel();
};

class InternetConnectionChecker : public eng::Component {
public:
    static inline eng::Ref<InternetConnectionChecker> instance;
    static inline std::string pingHost = "8.8.8.8";
    eng::Ref<eng::GameObject> noInternetPanel;

    void awake() override;
    void onDestroy() override;
    bool IsInternetAvailable();
    static bool CheckInternetConnection();
    void OpenWifiSettings();
    void closePanel();
};

class NoInernetCheckScripts : public eng::Component {
public:
    eng::Ref<eng::GameObject> internetPopup;
    float checkInterval = 3.0f;
    bool checkingInternet = false;

    void start() override;
    void onEnable() override;
    void OpenWifiSettingsPanel();

private:
    eng::Routine watch();
    bool started_ = false;
};

}  // namespace game
