// Sound output through SDL_mixer. Each voice gets a mixer channel of its own, reserved
// until the device says the voice is over, so a channel that finished a little early in
// real time is never handed to another voice while the first still counts as playing.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class MixerBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr (with a log line) when there is none.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;

    int start(const ClipPtr& clip, bool loop, float gain) override;
    void stop(int channel) override;
    void setGain(int channel, float gain) override;
    void setPaused(int channel, bool paused) override;
    void setOutputPaused(bool paused) override;
    void collect() override;

private:
    MixerBackend() = default;
    struct Chunk {
        ClipPtr clip;             // keeps the clip (and so the map key) alive
        std::vector<uint8_t> pcm; // in the device's own format
        Mix_Chunk* chunk = nullptr;
        int users = 0;
    };
    Chunk* chunkFor(const ClipPtr& clip);
    int freeChannel();

    bool ownsSubsystem_ = false;
    bool convert_ = false;  // the device opened in another format than our clips
    int deviceRate_ = 0, deviceChannels_ = 0;
    unsigned short deviceFormat_ = 0;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<Chunk*> channelChunk_;  // per channel: the chunk it holds, or null when free
};

}  // namespace eng
