// Play state in virtual time. Every test runs twice: on the silent output and on the
// SDL_mixer output (with SDL's dummy driver), which must behave the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/AudioDevice.h"

namespace {

using eng::AudioClip;
using eng::AudioDevice;
using eng::Voice;

// The test parameter: which output the device is opened with.
enum class Output { Silent, Mixer };

// The device is static state shared by the whole process, so each test opens it afresh and shuts
// it down again. Time moves only when a test calls advance(), which makes results independent of
// the real clock.
class AudioDeviceTest : public ::testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        // Must come before init, because SDL reads the variable when it opens audio. The last
        // argument 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the real speakers from a test
        AudioDevice::init(GetParam() == Output::Silent);
        // When the mixer cannot open, init leaves the device silent. Going on would only repeat
        // the silent run under the mixer's name, so the test is skipped.
        if (GetParam() == Output::Mixer && AudioDevice::isSilent()) GTEST_SKIP() << "SDL_mixer could not open";
    }
    void TearDown() override { AudioDevice::shutdown(); }

    eng::ClipPtr half = AudioClip::silence("half", 0.5f);
};

TEST_P(AudioDeviceTest, OneShotPlaysUntilItsTimeIsUp) {
    Voice v = AudioDevice::play(half);
    ASSERT_TRUE(v);
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    // The steps bracket the 0.5 s end: 0.3 + 0.19 = 0.49 still plays, and 0.02 more makes 0.51,
    // which is past it.
    AudioDevice::advance(0.3f);
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    EXPECT_NEAR(AudioDevice::position(v), 0.3f, 1e-5f);
    AudioDevice::advance(0.19f);
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    AudioDevice::advance(0.02f);
    EXPECT_FALSE(AudioDevice::isPlaying(v));
    EXPECT_EQ(AudioDevice::activeVoices(), 0);
}

TEST_P(AudioDeviceTest, LoopKeepsPlayingAndWrapsUntilStopped) {
    Voice v = AudioDevice::play(half, 1, true);
    for (int i = 0; i < 70; ++i) AudioDevice::advance(1.0f / 60);  // 1.1667 s
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    // Two whole passes of 0.5 s are taken off the 1.1667 s, leaving 0.1667. The tolerance is wider
    // than elsewhere because 70 float steps add up their rounding.
    EXPECT_NEAR(AudioDevice::position(v), 1.1667f - 1.0f, 1e-3f);
    AudioDevice::stop(v);
    EXPECT_FALSE(AudioDevice::isPlaying(v));
    EXPECT_EQ(AudioDevice::activeVoices(), 0);
}

TEST_P(AudioDeviceTest, EndedHandlesAreHarmlessAndNeverReused) {
    Voice a = AudioDevice::play(half);
    AudioDevice::stop(a);
    Voice b = AudioDevice::play(half, 0.5f);
    EXPECT_NE(a, b);
    // Calls on the old handle must not reach the new voice.
    AudioDevice::stop(a);
    AudioDevice::setVolume(a, 0.1f);
    AudioDevice::setMuted(a, true);
    AudioDevice::setPaused(a, true);
    EXPECT_TRUE(AudioDevice::isPlaying(b));
    // Had the stale calls reached b, this would read 0.1 or 0 instead of 0.5.
    EXPECT_FLOAT_EQ(AudioDevice::effectiveVolume(b), 0.5f);
    EXPECT_FALSE(AudioDevice::isPlaying(a));
    EXPECT_FALSE(AudioDevice::isPlaying(Voice{}));

    // No clip, no voice, nothing counted.
    EXPECT_FALSE(AudioDevice::play(nullptr));
    EXPECT_EQ(AudioDevice::activeVoices(), 1);
}

TEST_P(AudioDeviceTest, PausedVoiceHoldsItsPlace) {
    Voice v = AudioDevice::play(half);
    AudioDevice::advance(0.2f);
    AudioDevice::setPaused(v, true);
    // Ten times the clip's length, so a pause that let time through would end the voice. With 0.2
    // s played, 0.3 s remain: 0.29 keeps it alive and 0.02 more ends it.
    AudioDevice::advance(5.0f);
    EXPECT_FALSE(AudioDevice::isPlaying(v));
    EXPECT_TRUE(AudioDevice::isPaused(v));
    EXPECT_NEAR(AudioDevice::position(v), 0.2f, 1e-5f);
    AudioDevice::setPaused(v, false);
    AudioDevice::advance(0.29f);
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    AudioDevice::advance(0.02f);
    EXPECT_FALSE(AudioDevice::isPlaying(v));
}

TEST_P(AudioDeviceTest, MasterVolumeAndMuteShapeWhatIsHeard) {
    Voice v = AudioDevice::play(half, 0.8f, true);
    struct Case {
        float master, expected;
    };
    // Master volume is clamped to 0..1 and NaN counts as 0. At 0.5 the voice is heard at 0.8 * 0.5
    // = 0.4. The last case shows that the level recovers after a NaN.
    for (Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                   Case{1.0f, 1.0f}}) {
        AudioDevice::setMasterVolume(c.master);
        EXPECT_FLOAT_EQ(AudioDevice::masterVolume(), c.expected) << c.master;
        EXPECT_FLOAT_EQ(AudioDevice::effectiveVolume(v), 0.8f * c.expected) << c.master;
    }
    AudioDevice::setMasterVolume(0.5f);
    AudioDevice::setMuted(v, true);
    EXPECT_TRUE(AudioDevice::isPlaying(v)) << "muted voices keep playing";
    EXPECT_EQ(AudioDevice::effectiveVolume(v), 0.0f);
    AudioDevice::setMuted(v, false);
    AudioDevice::setVolume(v, 3.0f);
    EXPECT_FLOAT_EQ(AudioDevice::volume(v), 1.0f);
    // The 3.0 was clamped to 1 before the master was applied, so 1 * 0.5 = 0.5 is heard.
    EXPECT_FLOAT_EQ(AudioDevice::effectiveVolume(v), 0.5f);

    // TearDown shuts down once more after this, so shutdown() has to accept a device that is
    // already closed.
    AudioDevice::shutdown();
    EXPECT_FLOAT_EQ(AudioDevice::masterVolume(), 1.0f) << "a new run starts at full volume";
}

TEST_P(AudioDeviceTest, CountsPlaysPerClipName) {
    auto click = AudioClip::silence("click", 0.05f);
    for (int i = 0; i < 3; ++i) AudioDevice::play(click);
    AudioDevice::play(half);
    EXPECT_EQ(AudioDevice::playCount("click"), 3);
    EXPECT_EQ(AudioDevice::playCount("half"), 1);
    EXPECT_EQ(AudioDevice::playCount("coin"), 0);
    AudioDevice::resetCounters();
    EXPECT_EQ(AudioDevice::playCount("click"), 0);
}

TEST_P(AudioDeviceTest, TooManyVoicesStopTheOldestOneShotFirst) {
    Voice music = AudioDevice::play(half, 1, true);
    Voice firstShot = AudioDevice::play(half);
    // Together with the two voices above this asks for two more than the limit. The music is the
    // oldest voice but loops, so firstShot gives way first and the earliest shot of this loop
    // second.
    for (int i = 0; i < AudioDevice::kMaxVoices; ++i) AudioDevice::play(half);
    EXPECT_EQ(AudioDevice::activeVoices(), AudioDevice::kMaxVoices);
    EXPECT_TRUE(AudioDevice::isPlaying(music)) << "a loop outlives one-shots";
    EXPECT_FALSE(AudioDevice::isPlaying(firstShot));
}

TEST_P(AudioDeviceTest, BadTimeStepsChangeNothing) {
    Voice v = AudioDevice::play(half);
    AudioDevice::advance(-1.0f);
    // A NaN added to the position would stay there, and as comparisons with NaN are false, the
    // voice might never reach its end.
    AudioDevice::advance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    EXPECT_EQ(AudioDevice::position(v), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioDeviceTest, ::testing::Values(Output::Silent, Output::Mixer),
                         [](const auto& info) { return info.param == Output::Silent ? "Silent" : "Mixer"; });

// Before init (tests of game code, tools) the device simply runs silently.
TEST(AudioDeviceUninitialised, PlaysSilentlyWithoutInit) {
    // Another test in the same process may have opened the device, so the uninitialised state is
    // forced here.
    AudioDevice::shutdown();
    Voice v = AudioDevice::play(AudioClip::silence("x", 0.1f));
    EXPECT_TRUE(AudioDevice::isSilent());
    EXPECT_TRUE(AudioDevice::isPlaying(v));
    AudioDevice::advance(0.2f);
    EXPECT_FALSE(AudioDevice::isPlaying(v));
}

}  // namespace
