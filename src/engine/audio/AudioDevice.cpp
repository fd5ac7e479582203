/*
 * Keeps a list of playing voices in virtual time and mirrors each change to an optional backend.
 * Public calls look a voice up by id, change its entry, then pass the result on if the voice holds
 * a backend channel. Playing appends an entry, and stopping, running out or being displaced by a
 * newer sound removes it. The per-frame advance moves positions on by itself and never asks the
 * backend where a sound is.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

struct VoiceState {
    uint32_t id = 0;
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool muted = false;
    bool paused = false;
    double position = 0;  // seconds
    int channel = -1;     // backend channel, -1 when silent
};

struct DeviceState {
    std::unique_ptr<AudioBackend> backend;
    std::vector<VoiceState> voices;  // in start order
    std::unordered_map<std::string, int> playCounts;
    uint32_t nextId = 1;
    float master = 1;
    bool suspended = false;
};

// Never destroyed: a game that forgets shutdown() must not close the mixer during static
// destruction, after SDL itself may be gone.
DeviceState& state() {
    static DeviceState* s = new DeviceState;
    return *s;
}

float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN -> 0

// The pointer leads into the voices vector, so it is good only until a voice is added or erased.
VoiceState* find(Voice v) {
    if (!v) return nullptr;
    for (auto& s : state().voices)
        if (s.id == v.id) return &s;
    return nullptr;
}

// Volume 0.5 under master 0.5 gives 0.25. Muting leaves the stored volume alone, so unmuting
// brings back the same level.
float gainOf(const VoiceState& s) { return s.muted ? 0.0f : s.volume * state().master; }

// Ends only the backend side; the caller removes the entry from the list.
void release(VoiceState& s) {
    if (s.channel >= 0 && state().backend) state().backend->stop(s.channel);
    s.channel = -1;
}

}  // namespace

void AudioDevice::init(bool silent) {
    // Makes a repeated init start from a clean state, which also means a master volume set earlier
    // goes back to 1.
    shutdown();
    if (!silent) state().backend = MixerBackend::open();
    if (!state().backend) Log::info("audio: silent output, play state kept in virtual time");
}

void AudioDevice::shutdown() {
    DeviceState& s = state();
    // Has to run before the backend is reset, since stopping a channel needs it. The id counter is
    // not reset, so handles from before a shutdown do not match the voices started next.
    stopAll();
    s.backend.reset();
    s.playCounts.clear();
    s.master = 1;
    s.suspended = false;
}

bool AudioDevice::isSilent() { return !state().backend; }

Voice AudioDevice::play(const ClipPtr& clip, float volume, bool loop) {
    if (!clip) return {};
    DeviceState& s = state();
    // Counted before the backend is involved, so silent runs report the same numbers.
    ++s.playCounts[clip->name()];
    if (static_cast<int>(s.voices.size()) >= kMaxVoices) {
        // The list is in start order, so the first entry that does not loop is the oldest
        // one-shot; if everything loops, the oldest loop goes.
        auto victim = std::find_if(s.voices.begin(), s.voices.end(), [](const VoiceState& v) { return !v.loop; });
        if (victim == s.voices.end()) victim = s.voices.begin();
        logf(LogLevel::Debug, "audio: too many voices, stopping '", victim->clip->name(), "'");
        release(*victim);
        s.voices.erase(victim);
    }
    VoiceState v;
    v.id = s.nextId++;
    // Id 0 marks an empty Voice, so the counter steps over it when it wraps.
    if (s.nextId == 0) s.nextId = 1;
    v.clip = clip;
    v.volume = clamp01(volume);
    v.loop = loop;
    // A result of -1 is stored like any other, and the voice then runs on without sound.
    if (s.backend) v.channel = s.backend->start(clip, loop, gainOf(v));
    s.voices.push_back(std::move(v));
    return {s.voices.back().id};
}

void AudioDevice::stop(Voice v) {
    auto& voices = state().voices;
    auto it = std::find_if(voices.begin(), voices.end(), [&](const VoiceState& s) { return v && s.id == v.id; });
    if (it == voices.end()) return;
    release(*it);
    voices.erase(it);
}

void AudioDevice::stopAll() {
    for (auto& s : state().voices) release(s);
    state().voices.clear();
}

void AudioDevice::setVolume(Voice v, float volume) {
    if (VoiceState* s = find(v)) {
        s->volume = clamp01(volume);
        // A channel of 0 or more implies a backend: only start() hands channels out, and shutdown
        // drops the voices before the backend. For a muted voice the gain sent stays 0 while the
        // new volume is remembered.
        if (s->channel >= 0) state().backend->setGain(s->channel, gainOf(*s));
    }
}

void AudioDevice::setMuted(Voice v, bool muted) {
    VoiceState* s = find(v);
    if (!s || s->muted == muted) return;
    s->muted = muted;
    if (s->channel >= 0) state().backend->setGain(s->channel, gainOf(*s));
}

void AudioDevice::setPaused(Voice v, bool paused) {
    VoiceState* s = find(v);
    if (!s || s->paused == paused) return;
    s->paused = paused;
    if (s->channel >= 0) state().backend->setPaused(s->channel, paused);
}

bool AudioDevice::isPlaying(Voice v) {
    const VoiceState* s = find(v);
    return s && !s->paused;
}

bool AudioDevice::isPaused(Voice v) {
    const VoiceState* s = find(v);
    return s && s->paused;
}

bool AudioDevice::isMuted(Voice v) {
    const VoiceState* s = find(v);
    return s && s->muted;
}

float AudioDevice::volume(Voice v) {
    const VoiceState* s = find(v);
    return s ? s->volume : 0.0f;
}

float AudioDevice::position(Voice v) {
    const VoiceState* s = find(v);
    return s ? static_cast<float>(s->position) : 0.0f;
}

float AudioDevice::effectiveVolume(Voice v) {
    const VoiceState* s = find(v);
    return s ? gainOf(*s) : 0.0f;
}

void AudioDevice::setMasterVolume(float volume) {
    DeviceState& s = state();
    float m = clamp01(volume);
    if (m == s.master) return;
    s.master = m;
    // The new master is already stored, and gainOf reads it on each call, so without a backend
    // there is nothing to update.
    if (!s.backend) return;
    for (auto& v : s.voices)
        if (v.channel >= 0) s.backend->setGain(v.channel, gainOf(v));
}

float AudioDevice::masterVolume() { return state().master; }

void AudioDevice::setSuspended(bool suspended) {
    DeviceState& s = state();
    if (s.suspended == suspended) return;
    s.suspended = suspended;
    // The voices' own paused flags are untouched, so a voice paused before suspending is still
    // paused after resuming.
    if (s.backend) s.backend->setOutputPaused(suspended);
}

bool AudioDevice::isSuspended() { return state().suspended; }

void AudioDevice::advance(float unscaledDt) {
    DeviceState& s = state();
    // A zero step still walks the list, so a zero-length one-shot ends even then, and collect()
    // below still runs.
    if (!(unscaledDt > 0) || s.suspended) unscaledDt = 0;  // also NaN
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        if (!it->paused) {
            it->position += unscaledDt;
            double length = it->clip->duration();
            if (it->position >= length) {
                if (!it->loop) {
                    release(*it);
                    it = s.voices.erase(it);
                    // erase() already returned the next voice, so the increment at the bottom must
                    // be skipped.
                    continue;
                }
                // Keeps the overshoot so loops stay in time: a 2 s clip reaching 2.2 s continues
                // at 0.2 s, and a step spanning several rounds also lands correctly. An empty clip
                // stays at 0, because fmod by zero would give NaN.
                it->position = length > 0 ? std::fmod(it->position, length) : 0.0;
            }
        }
        ++it;
    }
    if (s.backend) s.backend->collect();
}

int AudioDevice::hookInto(Engine& engine) {
    return engine.addHook(Phase::Input, [] { advance(Time::unscaledDeltaTime()); });
}

int AudioDevice::playCount(const std::string& clipName) {
    auto it = state().playCounts.find(clipName);
    return it == state().playCounts.end() ? 0 : it->second;
}

int AudioDevice::activeVoices() { return static_cast<int>(state().voices.size()); }

void AudioDevice::resetCounters() { state().playCounts.clear(); }

}  // namespace eng
