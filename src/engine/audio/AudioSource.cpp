/*
 * Drives one main voice and any number of one-shots on the audio device for a component. A play
 * request passes through play or playDelayed to startNow, which replaces the main voice, while
 * one-shots are kept in their own list. Each lateUpdate sends the current volume and mute to all
 * of them and then drops the one-shots that have ended. Handles may outlive their voices, since
 * the device ignores ids it no longer knows.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr const char* kDelayedPlay = "AudioSource.playDelayed";
}

AudioSource::~AudioSource() {
    // Also covers a source freed without its hooks running (engine teardown).
    AudioDevice::stop(voice_);
    for (auto& s : oneShots_) AudioDevice::stop(s.voice);
}

void AudioSource::play() {
    // Comes before the active check, so even a refused play cancels an earlier delayed one.
    cancelDelay();
    if (!isActiveAndEnabled()) {
        logf(LogLevel::Debug, "audio: source on inactive \"", name(), "\" cannot play");
        return;
    }
    startNow();
}

void AudioSource::playDelayed(float seconds) {
    cancelDelay();
    if (!(seconds > 0)) return play();  // also NaN
    if (!isActiveAndEnabled()) {
        logf(LogLevel::Debug, "audio: source on inactive \"", name(), "\" cannot play");
        return;
    }
    // Like play(), a delayed play replaces the current sound, now rather than later.
    AudioDevice::stop(voice_);
    voice_ = {};
    waiting_ = true;
    // The callback clears the flag before starting, so a later cancelDelay does not try to cancel
    // a call that has already run.
    invoke(kDelayedPlay, seconds, [this] {
        waiting_ = false;
        startNow();
    });
}

void AudioSource::startNow() {
    AudioDevice::stop(voice_);
    voice_ = {};
    if (!clip) return;
    voice_ = AudioDevice::play(clip, volume, loop);
    // play takes no mute setting, so it is applied straight after; otherwise a muted source would
    // be heard until the next lateUpdate.
    AudioDevice::setMuted(voice_, mute);
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        logf(LogLevel::Debug, "audio: source on inactive \"", name(), "\" cannot play");
        return;
    }
    pruneOneShots();
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    Voice v = AudioDevice::play(oneShot, volume * scale, false);
    AudioDevice::setMuted(v, mute);
    // The scale is stored so the level can be worked out again when the source's volume changes:
    // at scale 0.4, volume 0.5 gives 0.2 and volume 1 gives 0.4.
    oneShots_.push_back({v, scale});
}

void AudioSource::stop() {
    cancelDelay();
    AudioDevice::stop(voice_);
    voice_ = {};
    for (auto& s : oneShots_) AudioDevice::stop(s.voice);
    oneShots_.clear();
}

// Acts on the main voice alone. One-shots play on, and a waiting delayed play keeps counting
// because it has no voice yet.
void AudioSource::pause() { AudioDevice::setPaused(voice_, true); }
void AudioSource::unPause() { AudioDevice::setPaused(voice_, false); }

bool AudioSource::isPlaying() const {
    if (waiting_ || AudioDevice::isPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return AudioDevice::isPlaying(s.voice); });
}

bool AudioSource::isPaused() const { return AudioDevice::isPaused(voice_); }

float AudioSource::time() const { return AudioDevice::position(voice_); }

void AudioSource::cancelDelay() {
    if (!waiting_) return;
    waiting_ = false;
    cancelInvoke(kDelayedPlay);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

// May be followed by the stop in onDestroy; a second stop does nothing, as the first one cleared
// the handles and the list.
void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

void AudioSource::lateUpdate() {
    applyLevels();
    pruneOneShots();
}

void AudioSource::applyLevels() {
    AudioDevice::setVolume(voice_, volume);
    AudioDevice::setMuted(voice_, mute);
    for (auto& s : oneShots_) {
        AudioDevice::setVolume(s.voice, volume * s.scale);
        AudioDevice::setMuted(s.voice, mute);
    }
}

void AudioSource::pruneOneShots() {
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return !AudioDevice::isPlaying(s.voice) && !AudioDevice::isPaused(s.voice); }),
                    oneShots_.end());
}

}  // namespace eng
