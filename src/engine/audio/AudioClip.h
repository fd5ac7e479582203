// A sound held in memory: 44100 Hz, stereo, interleaved signed 16-bit PCM.
// Clips never change once built, so they are shared as shared_ptr<const AudioClip>
// between the sound bank, the device and every source that plays them.
//
// A deferred clip knows its length up front and makes its samples the first time they are
// read, which only a backend that plays sound does: a silent run keeps every clip's timing
// without ever synthesising it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // `interleaved` holds left, right, left, right, ...; an odd trailing sample is dropped.
    AudioClip(std::string name, std::vector<int16_t> interleaved);

    using Render = std::function<std::vector<int16_t>()>;
    // `frames` long; `render` makes the interleaved samples on first use. Samples of
    // another length are logged and cut or padded with silence, so the length stays true.
    AudioClip(std::string name, int frames, Render render);

    // A silent clip of the given length, for tests and placeholders.
    static std::shared_ptr<const AudioClip> silence(std::string name, float seconds);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const {
        if (render_) realise();
        return samples_;
    }
    // Whether the samples exist yet (false for a deferred clip nobody has played).
    bool rendered() const { return !render_; }
    int frameCount() const { return frames_; }
    float duration() const { return static_cast<float>(frameCount()) / kSampleRate; }
    int16_t left(int frame) const { return samples()[static_cast<size_t>(frame) * kChannels]; }
    int16_t right(int frame) const { return samples()[static_cast<size_t>(frame) * kChannels + 1]; }

private:
    void realise() const;

    std::string name_;
    int frames_ = 0;
    mutable std::vector<int16_t> samples_;
    mutable Render render_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
