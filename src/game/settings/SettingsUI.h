// The settings panel: sound, music and vibration toggles, privacy-policy and store links,
// and (in the drawing scene) home and replay.
//
// Toggle states are stored inverted: 0 = on. A toggle's knob shows the on or off sprite and
// sits at x = +32 (on) or -32 (off). The close button appears 1 s after opening, fades in
// over 0.5 s and only then takes presses, so the panel cannot be closed in its first 1.5 s.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Animator.h"

namespace eng {
class Image;
}

namespace game {

class SettingsUI : public eng::Component {
public:
    static inline eng::Ref<SettingsUI> instance;
    static constexpr float kKnobX = 32;

    std::string SONSp, SOffSp, MONSp, MOffSp, ONSpV, OffSpV;  // on/off sprites of the knobs
    eng::Ref<eng::Image> soundImage, MusicImage, VibarationImage;
    eng::Ref<eng::Animator> settingPanal;
    eng::Ref<eng::GameObject> privacypolicyBtn, homeBtn, replayBtn;
    eng::Ref<eng::Image> closeBtn;
    std::string sceneName;
    std::string Link, url;

    // Configuration: where the two pages live (settings, not code).
    static inline std::string privacyPolicyAddress = "https://tattoo-studio.example/privacy";
    static inline std::string storePagePattern = "https://store.example/app?id=%s";
    static inline std::string applicationId = "studio.tattoo.game";

    void awake() override;
    void start() override;

    void SettingpanalOpen();
    void SettingPanalClose();
    void closeSettingsPanel_Ad();
    void onSoundButton();
    void onMusicButton();
    void onVibButton();
    void homeBtnFun();
    void replayBtnFun();
    void RateUsFun();
    void PrivacyPolicyFun();
    void privacyPolicyLink();
    void onBackBtnClick();
    void onBackBtnClickFun() { onBackBtnClick(); }
    void LoadMakeUpScene() { loadLoadingScene(); }
    void LoadDressUpSene() { loadLoadingScene(); }
    void LoadMagazineLayout() { loadLoadingScene(); }
    void LoadStudioRoom() { loadLoadingScene(); }
    void LoadRatingScreen() { loadLoadingScene(); }
    void loadSelectionScen() { loadLoadingScene(); }
    void loadSceneSelectionScene() { loadLoadingScene(); }
    void loadSelectionScenBackToDressupDirect();
    void onExit();

    bool isOpen() const { return open_; }

private:
    void showToggle(eng::Image* knob, bool on, const std::string& onSprite, const std::string& offSprite, bool animate);
    void toggle(const char* key, eng::Image* knob, const std::string& onSprite, const std::string& offSprite);
    void showCloseButton();
    void hideCloseButton();
    void loadLoadingScene();
    void clickSound();

    bool open_ = false;
};

}  // namespace game
