/*
 * Runs the settings panel on top of stored preferences. The toggle buttons flip a preference and
 * slide the knob to match; the sound code reads the same keys by itself. Opening activates the
 * panel and the buttons that suit the current scene, while closing plays an animation and leaves
 * the final switching off to a delayed onExit. Home and replay also drop the kept level object
 * before loading a scene.
 */
#include "game/settings/SettingsUI.h"

#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/settings/SoundManager.h"

namespace game {

void SettingsUI::awake() {
    if (!instance) instance = this;
}

void SettingsUI::start() {
    eng::Time::setTimeScale(1);
    Link = privacyPolicyAddress;
    char buf[512];
    // storePagePattern serves as the printf format, so it must hold exactly one %s and no other
    // conversion. Results over 511 characters are cut to fit buf.
    std::snprintf(buf, sizeof buf, storePagePattern.c_str(), applicationId.c_str());
    url = buf;
    // These calls place the knobs directly, without a slide, since they only reflect the stored
    // state.
    showToggle(soundImage.get(), eng::Prefs::getInt(keys::soundSfx) == 0, SONSp, SOffSp, false);
    showToggle(MusicImage.get(), eng::Prefs::getInt(keys::soundBgSfx) == 0, MONSp, MOffSp, false);
    showToggle(VibarationImage.get(), eng::Prefs::getInt(keys::vibration) == 0, ONSpV, OffSpV, false);
    eng::AudioDevice::setMasterVolume(1);
}

void SettingsUI::showToggle(eng::Image* knob, bool on, const std::string& onSprite, const std::string& offSprite,
                            bool animate) {
    if (!knob) return;
    knob->setSprite(on ? onSprite : offSprite);
    eng::Vec3 target{on ? kKnobX : -kKnobX, 0, 0};
    if (animate) eng::tween::moveLocal(knob->transform(), target, 0.3f);
    else knob->transform().setLocalPosition(target);
}

void SettingsUI::clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}

// Any non-zero value counts as off and flips to 0; 0 flips to 1, which sends the knob to x = -32.
// Storing the value is enough to change the sound, because SoundManager::update() polls the sound
// keys.
void SettingsUI::toggle(const char* key, eng::Image* knob, const std::string& onSprite, const std::string& offSprite) {
    int now = eng::Prefs::getInt(key) == 0 ? 1 : 0;
    eng::Prefs::setInt(key, now);
    showToggle(knob, now == 0, onSprite, offSprite, true);
    clickSound();
}

void SettingsUI::onSoundButton() { toggle(keys::soundSfx, soundImage.get(), SONSp, SOffSp); }
void SettingsUI::onMusicButton() { toggle(keys::soundBgSfx, MusicImage.get(), MONSp, MOffSp); }

void SettingsUI::onVibButton() {
    toggle(keys::vibration, VibarationImage.get(), ONSpV, OffSpV);
    // Checked after the flip, so the 50 ms buzz comes only when vibration has just been switched
    // on.
    if (Vibration::allowed()) Vibration::Vibrate(50);
}

// Only turns the scene-dependent buttons on; onExit() turns them off again, so a later opening in
// another scene starts without them.
void SettingsUI::SettingpanalOpen() {
    auto& scenes = eng::Engine::get().scenes();
    sceneName = scenes.activeSceneName();
    if (sceneName == scenes::Hub)
        if (auto* b = privacypolicyBtn.get()) b->setActive(true);
    if (sceneName == scenes::Gameplay) {
        if (auto* b = homeBtn.get()) b->setActive(true);
        if (auto* b = replayBtn.get()) b->setActive(true);
    }
    if (auto* ads = AdsManager::Instance.get(); ads && !ads->hideBigBannerBool) {
        ads->hideTopBanner();
        ads->showBigBanner();
    }
    showCloseButton();
    if (auto* anim = settingPanal.get()) {
        // onExit() left the object inactive, so it is activated before the animation is started.
        anim->gameObject().setActive(true);
        anim->setEnabled(true);
        anim->play("openPanel");
    }
    open_ = true;
}

void SettingsUI::SettingPanalClose() {
    clickSound();
    if (auto* ads = AdsManager::Instance.get(); ads && !ads->hideBigBannerBool) ads->hideBigBanner();
    hideCloseButton();
    if (auto* anim = settingPanal.get()) anim->play("closePanel");
    // The panel stays active for 0.5 s while the closing animation plays, and isOpen() remains
    // true until onExit() runs.
    invoke("onExit", 0.5f, [this] { onExit(); });
}

// Ends the closing at once, without animation. It is reached through the timer above and directly
// from home and replay.
void SettingsUI::onExit() {
    if (auto* anim = settingPanal.get()) anim->gameObject().setActive(false);
    if (auto* b = privacypolicyBtn.get()) b->setActive(false);
    if (auto* b = homeBtn.get()) b->setActive(false);
    if (auto* b = replayBtn.get()) b->setActive(false);
    eng::Time::setTimeScale(1);
    open_ = false;
}

void SettingsUI::showCloseButton() {
    eng::Image* img = closeBtn.get();
    if (!img) return;
    // A fade-out from an earlier close may still be running; its completion would deactivate the
    // image just shown.
    eng::tween::kill(img->gameObject());
    img->gameObject().setActive(true);
    img->setAlpha(0);
    auto* button = img->gameObject().get<eng::Button>();
    if (button) button->setEnabled(false);
    eng::Ref<eng::Button> b(button);
    eng::tween::fade(*img, 1, 0.5f).setDelay(1.0f).onComplete([b] {
        if (auto* bb = b.get()) bb->setEnabled(true);
    });
}

void SettingsUI::hideCloseButton() {
    eng::Image* img = closeBtn.get();
    if (!img) return;
    // Presses stop counting as soon as the fade starts. Killing the pending fade-in matters too,
    // since its completion would enable the button again.
    if (auto* button = img->gameObject().get<eng::Button>()) button->setEnabled(false);
    eng::tween::kill(img->gameObject());
    eng::Ref<eng::Image> ref(img);
    eng::tween::fade(*img, 0, 0.5f).onComplete([ref] {
        if (auto* i = ref.get()) i->gameObject().setActive(false);
    });
}

// Does not close the panel: it records the press and, if ShowAd() agrees, requests the
// interstitial. Closing is SettingPanalClose()'s work.
void SettingsUI::closeSettingsPanel_Ad() {
    FirebaseInitialize::designEvent("setting_btn_cross_click");
    if (auto* ads = AdsManager::Instance.get(); ads && ads->ShowAd()) ads->ShowInterstitial_ADMOB_TIMER("setting_btn");
}

// Puts the static GameManager flags back to the main-level state; being static, they would
// otherwise carry over into the hub.
void SettingsUI::homeBtnFun() {
    GameManager::isSmallLevelStart = false;
    GameManager::isMainLevelStart = true;
    GameManager::isFlagsLevel = false;
    if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("home_btn_click");
    dontDestroyLevelScript::destroyInstance();
    FirebaseInitialize::designEvent("home_btn_click");
    GameManager::isPlayBtnClicked = false;
    // Called directly so that the time scale and open_ are reset before the scene load, not half a
    // second later.
    onExit();
    SettingPanalClose();
    eng::Engine::get().scenes().loadScene(scenes::Hub);
}

// Unlike homeBtnFun(), leaves the GameManager flags as they are before loading the drawing scene
// again.
void SettingsUI::replayBtnFun() {
    if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("home_btn_click");
    dontDestroyLevelScript::destroyInstance();
    FirebaseInitialize::designEvent("replay_btn_click");
    onExit();
    SettingPanalClose();
    eng::Engine::get().scenes().loadScene(scenes::Gameplay);
}

void SettingsUI::RateUsFun() {
    clickSound();
    eng::Device::openURL(url);
}

void SettingsUI::PrivacyPolicyFun() {
    clickSound();
    eng::Device::openURL(Link);
}

// Closes the panel as well, unlike PrivacyPolicyFun(). The click sound comes from
// SettingPanalClose().
void SettingsUI::privacyPolicyLink() {
    SettingPanalClose();
    eng::Device::openURL(Link);
}

// Loads after 0.1 s and does not stop running sounds, unlike loadLoadingScene().
void SettingsUI::onBackBtnClick() {
    clickSound();
    invoke("loadLoading", 0.1f, [] { eng::Engine::get().scenes().loadScene(scenes::Loading); });
}

void SettingsUI::loadLoadingScene() {
    // Stopping comes first because stopAllSound() also stops the click source; the other way round
    // would cut off the new click.
    if (auto* s = SoundManager::Instance.get()) s->stopAllSound();
    clickSound();
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

void SettingsUI::loadSelectionScenBackToDressupDirect() {
    if (auto* s = SoundManager::Instance.get()) s->stopAllSound();
    clickSound();
}

}  // namespace game
