// The SDL_mixer output follows the device's play state: channel started, its volume,
// pause and halt. Runs on SDL's dummy driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"

namespace {

using eng::AudioDevice;

class MixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        AudioDevice::init(false);
        if (AudioDevice::isSilent()) GTEST_SKIP() << "SDL_mixer could not open";
    }
    void TearDown() override { AudioDevice::shutdown(); }
};

TEST_F(MixerBackendTest, ChannelFollowsVolumeMuteMasterPauseAndStop) {
    // The only voice gets the first channel.
    auto v = AudioDevice::play(eng::AudioClip::silence("hum", 1.0f), 0.8f, true);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), 102);  // 0.8 of 128
    AudioDevice::setMasterVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), 51);
    AudioDevice::setMuted(v, true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    AudioDevice::setMuted(v, false);
    AudioDevice::setVolume(v, 1.0f);
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    // SDL_mixer marks a pause with the tick count, so a pause in SDL's first millisecond
    // would not register; a real game is never that quick.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    AudioDevice::setPaused(v, true);
    EXPECT_EQ(Mix_Paused(0), 1);
    AudioDevice::setPaused(v, false);
    EXPECT_EQ(Mix_Paused(0), 0);
    AudioDevice::stop(v);
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(MixerBackendTest, OneShotChannelIsFreedWhenItsVirtualTimeEnds) {
    auto clip = eng::AudioClip::silence("tick", 0.1f);
    AudioDevice::play(clip);
    AudioDevice::advance(0.2f);
    // The channel is free again: the next sound takes it, and nothing else is playing.
    AudioDevice::play(clip);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Playing(0), 1);
}

TEST_F(MixerBackendTest, EmptyClipPlaysSilentlyWithoutAChannel) {
    auto v = AudioDevice::play(eng::AudioClip::silence("nothing", 0.0f));
    EXPECT_TRUE(AudioDevice::isPlaying(v)) << "same state as the silent output";
    EXPECT_EQ(Mix_Playing(-1), 0);
    AudioDevice::advance(0.01f);
    EXPECT_FALSE(AudioDevice::isPlaying(v));
}

}  // namespace
