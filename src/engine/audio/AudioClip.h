// A sound held in memory: 44100 Hz, stereo, interleaved signed 16-bit PCM.
// Clips never change once built, so they are shared as shared_ptr<const AudioClip>
// between the sound bank, the device and every source that plays them.
#pragma once

#include <cstdint>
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

    // A silent clip of the given length, for tests and placeholders.
    static std::shared_ptr<const AudioClip> silence(std::string name, float seconds);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    int frameCount() const { return static_cast<int>(samples_.size() / kChannels); }
    float duration() const { return static_cast<float>(frameCount()) / kSampleRate; }
    int16_t left(int frame) const { return samples_[static_cast<size_t>(frame) * kChannels]; }
    int16_t right(int frame) const { return samples_[static_cast<size_t>(frame) * kChannels + 1]; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
