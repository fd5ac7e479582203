// The settings panel played through its controls, the sound manager's muting and the
// button animations.
#include <gtest/gtest.h>

#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/settings/HeartBeatAnimationEffect.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"
#include "support/SceneTestFixture.h"

namespace {

using testsupport::SceneTest;
namespace keys = game::keys;
namespace scenes = game::scenes;

class SettingsTest : public SceneTest {
protected:
    // Loads the scene, gives it two frames to start, opens the panel through its button and waits
    // half a second before handing it over. The instance is looked up after each load, so a test
    // that changes scene should call this again and use the new reference.
    game::SettingsUI& openIn(const char* scene) {
        load(scene);
        frames(2);
        auto* s = game::SettingsUI::instance.get();
        EXPECT_TRUE(s);
        tapNamed("settingsBtn");
        run(0.5f);
        return *s;
    }
    // A knob rests at x = 32 when its setting is on and at -32 when it is off.
    float knobX(eng::Image* knob) { return knob->transform().localPosition().x; }
};

TEST_F(SettingsTest, FreshInstallShowsEverythingOnAndTogglesFlipAndSlide) {
    auto& s = openIn(scenes::Hub);
    EXPECT_FLOAT_EQ(knobX(s.soundImage.get()), 32);
    EXPECT_FLOAT_EQ(knobX(s.MusicImage.get()), 32);
    EXPECT_FLOAT_EQ(knobX(s.VibarationImage.get()), 32);

    tap(s.soundImage->gameObject());
    // The stored flag is inverted: 1 means switched off and 0 means on.
    EXPECT_EQ(eng::Prefs::getInt(keys::soundSfx), 1);
    run(0.4f);
    EXPECT_FLOAT_EQ(knobX(s.soundImage.get()), -32);
    EXPECT_TRUE(game::SoundManager::Instance->ButtonClikcAudioSource->mute) << "muted from the next frame on";
    tap(s.soundImage->gameObject());
    EXPECT_EQ(eng::Prefs::getInt(keys::soundSfx), 0);
    // The pref changes with the tap, but the audio source follows on a later frame, so one frame
    // is needed before reading mute.
    frames(1);
    EXPECT_FALSE(game::SoundManager::Instance->ButtonClikcAudioSource->mute);

    tap(s.MusicImage->gameObject());
    frames(1);
    EXPECT_TRUE(game::SoundManager::Instance->inGameLoopAudioSource->mute);
}

TEST_F(SettingsTest, VibrationToggleVibratesOnlyWhenSwitchedOn) {
    auto& s = openIn(scenes::Hub);
    tap(s.VibarationImage->gameObject());  // off
    // Still zero here, so neither opening the panel nor switching vibration off may vibrate.
    EXPECT_EQ(eng::Vibrator::vibrateCount(), 0);
    tap(s.VibarationImage->gameObject());  // on again
    EXPECT_EQ(eng::Vibrator::vibrateCount(), 1);
    EXPECT_EQ(eng::Vibrator::lastDurationMs(), 50);
}

TEST_F(SettingsTest, ButtonsShownDependOnTheScene) {
    auto& hub = openIn(scenes::Hub);
    EXPECT_TRUE(hub.privacypolicyBtn->activeInHierarchy());
    // activeSelf shows that the button itself is switched off, not merely hidden by a parent;
    // activeInHierarchy, used for the visible ones, also needs every parent to be active.
    EXPECT_FALSE(hub.homeBtn->activeSelf());
    auto& play = openIn(scenes::Gameplay);
    EXPECT_FALSE(play.privacypolicyBtn->activeSelf());
    EXPECT_TRUE(play.homeBtn->activeInHierarchy());
    EXPECT_TRUE(play.replayBtn->activeInHierarchy());
}

TEST_F(SettingsTest, CloseButtonTakesNoPressInTheFirstSecondAndAHalf) {
    // openIn is not used because its half second would count towards the delay under test. The
    // first press comes 1.0 s after opening and is ignored, the panel is still open at 1.6 s, and
    // the press at about 2.1 s is accepted.
    load(scenes::Hub);
    frames(2);
    auto& s = *game::SettingsUI::instance.get();
    tapNamed("settingsBtn");
    run(1.0f);
    tap(s.closeBtn->gameObject());
    run(0.6f);
    EXPECT_TRUE(s.isOpen()) << "too early: the close button is not live yet";
    run(0.5f);
    tap(s.closeBtn->gameObject());
    run(0.7f);
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(s.settingPanal->gameObject().activeSelf());
}

TEST_F(SettingsTest, HomeDestroysTheCarriedDrawingAndGoesToTheStudio) {
    auto& s = openIn(scenes::Gameplay);
    // The drawing scene's own carrier of the drawing.
    ASSERT_TRUE(game::dontDestroyLevelScript::instance);
    // These flags are static and would survive the scene change, so going home has to clear them
    // itself.
    game::GameManager::isFlagsLevel = true;
    game::GameManager::isPlayBtnClicked = true;
    s.homeBtnFun();
    frames(2);
    EXPECT_EQ(active(), scenes::Hub);
    EXPECT_FALSE(game::dontDestroyLevelScript::instance);
    EXPECT_FALSE(game::GameManager::isFlagsLevel);
    EXPECT_FALSE(game::GameManager::isPlayBtnClicked);
}

class PulseTest : public SceneTest {};

TEST_F(PulseTest, FollowsTheButtonAndStopsMidBeat) {
    load(scenes::Hub);
    auto& obj = scene().create("pulse", eng::TransformKind::Rect);
    auto& button = obj.add<eng::Button>();
    auto& pulse = obj.add<game::HeartBeatAnimationEffect>();
    pulse.BtnIndux = 1;
    pulse.mybtn = button;
    run(2.0f);
    EXPECT_TRUE(pulse.animationFlag2);
    // Long enough to be part-way through a beat, so switching the button off must interrupt it
    // rather than fall between two beats.
    run(0.17f);  // into a beat
    button.setInteractable(false);
    // The pulse gets one frame to notice the button before the scale is sampled; from then on it
    // may not move.
    frames(1);
    float frozen = obj.transform().localScale().x;
    run(1.0f);
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, frozen) << "stopped where it was";
    button.setInteractable(true);
    // Only about 0.02 s of growth has passed, so the scale must be near 1 whatever size it was
    // frozen at.
    run(0.12f);  // the new beat waits 0.1 s, then grows from (1, 1)
    EXPECT_NEAR(obj.transform().localScale().x, 1.0f, 0.03f) << "restarts from (1, 1)";
}

TEST_F(PulseTest, BeatOverriddenFromOutsideEndsWithoutANextBeat) {
    load(scenes::Hub);
    auto& obj = scene().create("pulse2", eng::TransformKind::Rect);
    struct Shrinker : eng::Component {
        // Puts the scale back to 1 every frame, so a beat never keeps the size it wrote.
        void lateUpdate() override { transform().setLocalScale(1.0f); }
    };
    obj.add<game::HeartBeatAnimationEffect2>();
    auto& sh = obj.add<Shrinker>();
    run(1.0f);
    // Nothing holds the scale down any more, so a beat still running or newly started would show
    // during the next two seconds.
    sh.setEnabled(false);
    run(2.0f);
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, 1.0f) << "no further beat was started";
}

TEST_F(PulseTest, ButtonsBounceOnClickAroundTheSizeTheyAreShownAt) {
    load(scenes::Hub);
    eng::GameObject& canvas = content::ui::canvas(scene(), "bounceCanvas", 900);
    struct Case {
        const char* what;
        float startScale;  // the scale when the button first runs
    };
    for (Case c : {Case{"a button shown at its size", 1.0f}, Case{"a button that pops in from 0", 0.0f}}) {
        SCOPED_TRACE(c.what);
        auto& b = content::ui::button(canvas, c.what, "ui/btn_pink", {0, 0}, {300, 120}, nullptr, "Go");
        // Set before the first frame, so the button starts running at this scale. In the second
        // case that is 0, and a bounce measured from the starting size instead of the size at the
        // click would never get above 1.02.
        b.transform().setLocalScale(c.startScale);
        frames(2);
        b.transform().setLocalScale(1.0f);  // its pop-in has ended
        tap(b.gameObject());
        // Samples the bounce while it is still up; 0.4 s later it has to be over.
        run(0.15f);
        EXPECT_GT(b.transform().localScale().x, 1.02f) << "bounces up";
        run(0.4f);
        EXPECT_NEAR(b.transform().localScale().x, 1.0f, 0.01f) << "and back to its size";
    }
}

}  // namespace
