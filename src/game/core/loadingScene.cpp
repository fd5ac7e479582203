/*
 * Runs the loading screen: it handles the big banner, plays the logo, enables the loading
 * animation and asks for a timed video ad half a second later. Loading the next scene is a
 * separate step in loadTheScene. Set sceneToBeLoaded before this screen starts, since both the ad
 * call and the load read it.
 */
#include "game/core/loadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"

namespace game {

void loadingScene::start() {
    eng::Time::setTimeScale(1);
    // The first pass requests the banner and later passes show it, until SplashScene::awake clears
    // the flag.
    if (!GameManager::bigBannerAlreadyLoaded) {
        GameManager::bigBannerAlreadyLoaded = true;
        if (auto* ads = AdmobAdsManager::Instance.get()) ads->requestBigBannerHigh();
    } else if (auto* facade = AdsManager::Instance.get()) {
        facade->showBigBanner();
    }
    invoke("animateTheLogo", 0.05f, [this] { animateTheLogo(); });
}

void loadingScene::animateTheLogo() {
    eng::Ref<loadingScene> self(this);
    animateLogo(logo, nullptr, [self] {
        loadingScene* me = self.get();
        if (!me) return;
        if (me->logo.loadingCanvasGroup)
            if (auto* anim = me->logo.loadingCanvasGroup->gameObject().get<eng::Animator>()) anim->setEnabled(true);
        me->invoke("showTheAd", 0.5f, [me] { me->showTheAd(); });
    });
}

void loadingScene::showTheAd() {
    if (auto* facade = AdsManager::Instance.get()) facade->ShowVideoAdOnTimer(sceneToBeLoaded);
}

void loadingScene::loadTheScene() {
    // With no scene chosen, the player lands in the hub.
    std::string target = sceneToBeLoaded.empty() ? std::string(scenes::Hub) : sceneToBeLoaded;
    eng::Engine::get().scenes().loadScene(target);
}

}  // namespace game
