/*
 * Keeps the first loader alive across scenes and, when enabled on the splash scene, schedules a
 * fallback move to the hub.
 */
#include "game/services/RemoteSettingLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/core/SceneNames.h"

namespace game {

void RemoteSettingLoader::awake() {
    if (!Instance) {
        Instance = this;
        eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    }
}

void RemoteSettingLoader::onEnable() {
    if (gameObject().scene() && eng::Engine::get().scenes().activeSceneName() == scenes::Splash)
        invoke("loadNextScene", kSplashTimeout, [this] { loadNextScene(); });
}

void RemoteSettingLoader::loadNextScene() {
    auto& scenes = eng::Engine::get().scenes();
    // Another route may have left the splash while the timer ran; without this test the late call
    // would load the hub over the player's current scene.
    if (scenes.activeSceneName() != scenes::Splash) return;
    if (!AdmobAdsManager::isAppOpenHide)
        if (auto* ads = AdmobAdsManager::Instance.get()) ads->loadOtherAdNetworks_banners();
    scenes.loadScene(scenes::Hub);
}

}  // namespace game
