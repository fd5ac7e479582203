/*
 * Plays clips through SDL_mixer, one mixer channel per voice. Starting a voice finds or builds the
 * clip's chunk in the device's format, picks a free channel, then records the chunk in
 * channelChunk_ and counts one more user. The channel stays reserved, even after the sound has run
 * out, until stop releases it; volume and pause calls for a free or out-of-range channel do
 * nothing. Chunks outlive their voices and serve later ones, until collect finds one with no user
 * and no outside owner.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 128;

// Gain 1 maps to SDL_mixer's top volume of 128, so 0.5 gives 64. Larger gains are held at 128, and
// a tiny one such as 0.003 rounds to silence.
int mixVolume(float gain) {
    if (!(gain > 0)) return 0;  // also NaN
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
    std::unique_ptr<MixerBackend> b(new MixerBackend());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logf(LogLevel::Warning, "audio: no audio device (", SDL_GetError(), "); sound is off");
            return nullptr;
        }
        b->ownsSubsystem_ = true;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
        logf(LogLevel::Warning, "audio: cannot open the mixer (", Mix_GetError(), "); sound is off");
        if (b->ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Returning destroys b, and its destructor would otherwise shut the subsystem down a
        // second time.
        b->ownsSubsystem_ = false;
        return nullptr;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&b->deviceRate_, &format, &b->deviceChannels_);
    b->deviceFormat_ = format;
    // The device may not have opened with the settings asked for, so its reported ones are
    // compared; a single difference is enough to need conversion.
    b->convert_ = b->deviceRate_ != AudioClip::kSampleRate || format != AUDIO_S16SYS ||
                  b->deviceChannels_ != AudioClip::kChannels;
    b->channelChunk_.assign(Mix_AllocateChannels(kFirstChannels), nullptr);
    logf(LogLevel::Info, "audio: mixer open at ", b->deviceRate_, " Hz, ", b->deviceChannels_, " channels",
         b->convert_ ? " (clips converted)" : "");
    return b;
}

MixerBackend::~MixerBackend() {
    // Playback stops first, then the chunks go, then the pcm vectors they point into, and the
    // mixer closes last.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerBackend::Chunk* MixerBackend::chunkFor(const ClipPtr& clip) {
    // Growing an unordered_map does not move its elements, so the pointers kept in channelChunk_
    // stay valid as chunks are added.
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return &it->second;
    Chunk c;
    c.clip = clip;
    const auto& s = clip->samples();
    size_t bytes = s.size() * sizeof(int16_t);
    if (!convert_) {
        c.pcm.resize(bytes);
        std::memcpy(c.pcm.data(), s.data(), bytes);
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, AudioClip::kChannels, AudioClip::kSampleRate, deviceFormat_,
                              static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
            logf(LogLevel::Warning, "audio: cannot convert '", clip->name(), "' (", SDL_GetError(), ")");
            return nullptr;
        }
        cvt.len = static_cast<int>(bytes);
        // SDL converts in place and may need len_mult times the input size on the way, so the
        // buffer starts that large and is cut to len_cvt afterwards.
        c.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(c.pcm.data(), s.data(), bytes);
        cvt.buf = c.pcm.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            logf(LogLevel::Warning, "audio: cannot convert '", clip->name(), "' (", SDL_GetError(), ")");
            return nullptr;
        }
        c.pcm.resize(static_cast<size_t>(cvt.len_cvt));
    }
    // The chunk points into our buffer; Mix_FreeChunk leaves the buffer to us.
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) {
        logf(LogLevel::Warning, "audio: cannot load '", clip->name(), "' (", Mix_GetError(), ")");
        return nullptr;
    }
    // Moving c leaves the pcm storage where it is, so the address given to the mixer chunk still
    // holds.
    return &chunks_.emplace(clip.get(), std::move(c)).first->second;
}

int MixerBackend::freeChannel() {
    for (size_t i = 0; i < channelChunk_.size(); ++i)
        if (!channelChunk_[i]) return static_cast<int>(i);
    if (channelChunk_.size() >= static_cast<size_t>(kMaxChannels)) return -1;
    size_t before = channelChunk_.size();
    // Doubling takes 16 channels to 32, 64 and then 128. The first new index equals the old size:
    // with all 16 busy the caller gets channel 16. If the mixer grants no more, the result is -1.
    int now = Mix_AllocateChannels(static_cast<int>(std::min<size_t>(before * 2, kMaxChannels)));
    channelChunk_.resize(static_cast<size_t>(std::max(now, static_cast<int>(before))), nullptr);
    return channelChunk_.size() > before ? static_cast<int>(before) : -1;
}

int MixerBackend::start(const ClipPtr& clip, bool loop, float gain) {
    if (!clip || clip->frameCount() == 0) return -1;
    Chunk* c = chunkFor(clip);
    if (!c) return -1;
    int ch = freeChannel();
    if (ch < 0) {
        logf(LogLevel::Debug, "audio: all ", channelChunk_.size(), " channels busy; '", clip->name(), "' is silent");
        return -1;
    }
    // A channel keeps the volume of its previous voice, so this one's is set before the sound
    // begins.
    Mix_Volume(ch, mixVolume(gain));
    if (Mix_PlayChannel(ch, c->chunk, loop ? -1 : 0) < 0) {
        logf(LogLevel::Debug, "audio: cannot play '", clip->name(), "' (", Mix_GetError(), ")");
        return -1;
    }
    // Reserved only once playback has begun: after a failure above, the channel is still free and
    // the chunk stays cached with its count unchanged.
    channelChunk_[ch] = c;
    ++c->users;
    return ch;
}

void MixerBackend::stop(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channelChunk_.size()) || !channelChunk_[channel]) return;
    Mix_HaltChannel(channel);
    --channelChunk_[channel]->users;
    channelChunk_[channel] = nullptr;
}

void MixerBackend::setGain(int channel, float gain) {
    if (channel < 0 || channel >= static_cast<int>(channelChunk_.size()) || !channelChunk_[channel]) return;
    Mix_Volume(channel, mixVolume(gain));
}

void MixerBackend::setOutputPaused(bool paused) { SDL_PauseAudio(paused ? 1 : 0); }

void MixerBackend::setPaused(int channel, bool paused) {
    if (channel < 0 || channel >= static_cast<int>(channelChunk_.size()) || !channelChunk_[channel]) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void MixerBackend::collect() {
    // Drop converted copies of clips nobody else holds any more.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A use count of 1 is this map's own reference. The users test is needed as well, because
        // a voice may still hold a clip that everyone else has dropped.
        if (it->second.users == 0 && it->second.clip.use_count() == 1) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
