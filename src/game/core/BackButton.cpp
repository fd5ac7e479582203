#include "game/core/BackButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/RewardedVideoAdScript.h"
#include "game/core/SceneNames.h"
#include "game/settings/SettingsUI.h"

namespace game {

void BackButton::awake() {
    if (instance) return;
    instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
}

void BackButton::update() {
    if (eng::Input::get().backPressedThisFrame()) press();
}

void BackButton::press() {
    // The emoji games answer the back key with their own exit panel.
    const std::string& scene = eng::Engine::get().scenes().activeSceneName();
    if (scene != scenes::Hub && scene != scenes::Gameplay) return;
    SettingsUI* settings = SettingsUI::instance.get();
    // In the studio the back key asks before leaving the game (pressed again, it stays),
    // unless the settings panel is open: then it closes that, as below.
    if (auto* video = VideoPanals::instance.get(); video && scene == scenes::Hub) {
        if (video->exitShown()) {
            video->Eixtofff();
            return;
        }
        if (!settings || !settings->isOpen()) {
            video->onExit();
            return;
        }
    }
    if (!settings || !settings->gameObject().activeInHierarchy()) return;
    if (!settings->isOpen()) {
        settings->SettingpanalOpen();
        return;
    }
    // Back closes the panel as its close button would, and not before that button shows.
    eng::Image* close = settings->closeBtn.get();
    eng::Button* button = close ? close->gameObject().get<eng::Button>() : nullptr;
    if (button && button->enabled() && close->gameObject().activeInHierarchy()) settings->SettingPanalClose();
}

}  // namespace game
