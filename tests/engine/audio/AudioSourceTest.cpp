// The AudioSource component inside a running engine: delayed play in game time, levels
// applied every frame, one-shots, and silence when its object goes away.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using eng::AudioDevice;
using eng::AudioSource;

// Runs sources in a real engine on the silent output. hookInto ties the device to the engine, so
// the tests move sound time with step() and runFor() and never call advance() themselves. The
// scene is empty and loaded at once, which gives scene() something to return. The engine is a
// member, so it is destroyed after TearDown has shut the device down.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioDevice::init(true);
        AudioDevice::hookInto(engine);
        eng::SceneManager::registerScene("audio", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("audio");
    }
    void TearDown() override { AudioDevice::shutdown(); }

    eng::Scene& scene() { return *engine.scenes().activeScene(); }
    // Adds a source to obj and returns a reference that is good only while the component lives.
    // The clip is set after add(), when the source may already be awake, so this helper does not
    // suit playOnAwake.
    AudioSource& speaker(eng::GameObject& obj, float seconds = 0.5f, bool loop = false) {
        auto& s = obj.add<AudioSource>();
        s.clip = eng::AudioClip::silence("beep", seconds);
        s.loop = loop;
        return s;
    }

    eng::Engine engine;  // steps of 1/60 s
};

TEST_F(AudioSourceTest, DelayedPlayWaitsInGameTimeAndCanBeCalledOff) {
    auto& obj = scene().create("speaker");
    auto& s = speaker(obj);
    s.playDelayed(0.5f);
    EXPECT_TRUE(s.isPlaying()) << "a waiting source counts as playing";
    EXPECT_EQ(AudioDevice::playCount("beep"), 0);

    // Game time stands still while the game is paused, so the delay does too.
    eng::Time::setTimeScale(0);
    engine.runFor(2.0f);
    EXPECT_EQ(AudioDevice::playCount("beep"), 0);
    eng::Time::setTimeScale(1);
    // Just short of the 0.5 s delay; the next 0.1 s crosses it. The clip then has at most about
    // 0.05 s behind it, and 0.55 s more carries it past its 0.5 s length.
    engine.runFor(0.45f);
    EXPECT_EQ(AudioDevice::playCount("beep"), 0);
    engine.runFor(0.1f);
    EXPECT_EQ(AudioDevice::playCount("beep"), 1);
    EXPECT_TRUE(AudioDevice::isPlaying(s.voice()));
    engine.runFor(0.55f);
    EXPECT_FALSE(s.isPlaying()) << "the 0.5 s clip has ended";

    s.playDelayed(0.2f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    engine.runFor(0.5f);
    EXPECT_EQ(AudioDevice::playCount("beep"), 1) << "stop() called the delayed play off";
}

TEST_F(AudioSourceTest, SoundStopsWhenItsObjectGoesAway) {
    // Every way of taking a source away is tried twice, once sounding and once still waiting for a
    // delayed play. The handlers get parent, object and source so each can act on its own level.
    struct Case {
        const char* what;
        std::function<void(eng::GameObject& parent, eng::GameObject& obj, AudioSource& s)> act;
    };
    const Case cases[] = {
        {"destroy object", [](auto&, auto& obj, auto&) { eng::destroy(obj); }},
        {"destroy component", [](auto&, auto&, auto& s) { eng::destroy(s); }},
        {"disable component", [](auto&, auto&, auto& s) { s.setEnabled(false); }},
        {"deactivate object", [](auto&, auto& obj, auto&) { obj.setActive(false); }},
        {"deactivate parent", [](auto& parent, auto&, auto&) { parent.setActive(false); }},
    };
    for (const Case& c : cases) {
        for (bool waiting : {false, true}) {
            auto& parent = scene().create("parent");
            auto& obj = parent.addChild("speaker");
            // The main clip loops and the extra shot lasts 1 s, longer than the time run below, so
            // neither can fall silent by itself. Zero voices must then come from the act.
            auto& s = speaker(obj, 0.5f, true);
            if (waiting) {
                s.playDelayed(0.1f);
            } else {
                s.play();
                s.playOneShot(eng::AudioClip::silence("shot", 1.0f));
                // Without two voices at this point, the zero expected later would prove nothing.
                ASSERT_EQ(AudioDevice::activeVoices(), 2) << c.what;
            }
            c.act(parent, obj, s);
            // The check waits for a frame and 0.2 s more, so an act may take until the next frame
            // to have its effect, and a 0.1 s delay that was not called off would have started its
            // loop by then.
            engine.step();
            engine.runFor(0.2f);  // past the delay
            EXPECT_EQ(AudioDevice::activeVoices(), 0) << c.what << (waiting ? " (delayed play)" : "");
            // The parent is still there in every case, and removing it clears the scene before the
            // next round.
            eng::destroy(parent);
            engine.step();
        }
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteAreAppliedEveryFrame) {
    auto& s = speaker(scene().create("speaker"), 1.0f, true);
    s.volume = 0.6f;
    s.play();
    engine.step();
    // Fields are plain values that reach the voice when the engine steps, which is why the mute
    // shows only after the next step().
    s.mute = true;
    EXPECT_FALSE(AudioDevice::isMuted(s.voice())) << "takes effect with the frame";
    engine.step();
    EXPECT_TRUE(AudioDevice::isMuted(s.voice()));
    EXPECT_TRUE(s.isPlaying()) << "muted sources keep playing";
    EXPECT_EQ(AudioDevice::effectiveVolume(s.voice()), 0.0f);
    s.mute = false;
    s.volume = 0.3f;
    engine.step();
    EXPECT_FLOAT_EQ(AudioDevice::effectiveVolume(s.voice()), 0.3f);

    // Muted before it starts: silent from its very first sample.
    auto& quiet = speaker(scene().create("quiet"));
    quiet.mute = true;
    quiet.play();
    // No step has run since play(), so the mute must be handed over at the start and not wait for
    // the frame update.
    EXPECT_TRUE(AudioDevice::isMuted(quiet.voice()));
}

TEST_F(AudioSourceTest, OneShotsLayerFollowTheSourceAndStopWithIt) {
    auto& s = speaker(scene().create("speaker"), 2.0f, true);
    auto coin = eng::AudioClip::silence("coin", 1.0f);
    s.volume = 0.5f;
    s.play();
    s.playOneShot(coin, 0.5f);
    s.playOneShot(coin);
    // One looping main voice plus two layered coins; a new one-shot does not replace the one
    // before.
    EXPECT_EQ(AudioDevice::activeVoices(), 3);
    EXPECT_EQ(AudioDevice::playCount("coin"), 2);

    s.play();  // restarting the main sound leaves the one-shots alone
    // The restart swaps the main voice for a new one: four would mean the old one was left
    // running, one that the coins were cut.
    EXPECT_EQ(AudioDevice::activeVoices(), 3);

    s.mute = true;
    engine.step();
    // One call ends the main voice and both coins, although all of them are muted at the time.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(AudioDevice::activeVoices(), 0);

    // A one-shot alone makes the source count as playing until it ends.
    s.mute = false;
    s.playOneShot(coin, 0.5f);
    engine.step();
    EXPECT_TRUE(s.isPlaying());
    // The coin lasts 1 s, so one step and 1.1 s take it past its end.
    engine.runFor(1.1f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnable) {
    auto& obj = scene().create("speaker");
    {
        eng::BuildScope scope;  // fields are set before the source wakes, as in a scene
        auto& s = obj.add<AudioSource>();
        s.clip = eng::AudioClip::silence("beep", 0.2f);
        s.playOnAwake = true;
    }
    // The source wakes when the scope closes at the brace above, so the play is counted without an
    // engine step. Added outside a scope, it could wake before its clip and flag were set.
    EXPECT_EQ(AudioDevice::playCount("beep"), 1);
    obj.setActive(false);
    obj.setActive(true);
    EXPECT_EQ(AudioDevice::playCount("beep"), 2);
}

TEST_F(AudioSourceTest, PauseHoldsUnpauseResumesPlayRestarts) {
    auto& s = speaker(scene().create("speaker"), 1.0f);
    s.play();
    engine.runFor(0.3f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // Long enough to finish the 1 s clip if the pause let time through.
    engine.runFor(1.0f);
    // The tolerance of 0.02 is a little over one frame (1/60 s = 0.0167), as runFor moves in whole
    // steps.
    EXPECT_NEAR(s.time(), 0.3f, 0.02f);
    s.unPause();
    engine.runFor(0.2f);
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    s.play();
    // Exactly zero, because play() starts again from the beginning and no frame has run since.
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    auto& obj = scene().create("speaker");
    auto& empty = obj.add<AudioSource>();
    empty.play();
    empty.playDelayed(0.1f);
    empty.playOneShot(nullptr);
    // Runs past the 0.1 s delay, so a delayed play without a clip would have had its chance to
    // start.
    engine.runFor(0.2f);
    EXPECT_FALSE(empty.isPlaying());

    auto& off = scene().create("off");
    auto& s = speaker(off);
    off.setActive(false);
    s.play();
    s.playDelayed(0.1f);
    // A waiting source counts as playing, so false right after playDelayed() shows that an
    // inactive object does not even take up the wait.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(AudioDevice::activeVoices(), 0);
}

}  // namespace
