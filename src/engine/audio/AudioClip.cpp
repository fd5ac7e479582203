/*
 * Builds clips either from finished samples or from a function that runs on the first read, and
 * keeps the frame count equal to half the sample count once samples exist.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleaved)
    : name_(std::move(name)), samples_(std::move(interleaved)) {
    if (samples_.size() % kChannels != 0) {
        logf(LogLevel::Warning, "audio clip '", name_, "' has an odd sample count; last sample dropped");
        samples_.pop_back();
    }
    frames_ = static_cast<int>(samples_.size() / kChannels);
}

AudioClip::AudioClip(std::string name, int frames, Render render)
    : name_(std::move(name)), frames_(std::max(frames, 0)), render_(std::move(render)) {}

void AudioClip::realise() const {
    // The function is taken out and the member cleared, so samples() will not run it again and
    // whatever it captured is freed on return.
    Render render = std::move(render_);
    render_ = nullptr;
    samples_ = render ? render() : std::vector<int16_t>{};
    size_t want = static_cast<size_t>(frames_) * kChannels;
    if (samples_.size() != want) {
        logf(LogLevel::Warning, "audio clip '", name_, "' was made ", samples_.size() / kChannels,
             " frames long instead of ", frames_, "; fitted to its length");
        samples_.resize(want, 0);
    }
}

std::shared_ptr<const AudioClip> AudioClip::silence(std::string name, float seconds) {
    if (!(seconds > 0)) seconds = 0;  // also catches NaN
    seconds = std::min(seconds, 600.0f);
    // Half a second gives 22050 frames, so 44100 zero samples across both channels.
    size_t frames = static_cast<size_t>(std::lround(seconds * kSampleRate));
    return std::make_shared<const AudioClip>(std::move(name), std::vector<int16_t>(frames * kChannels, 0));
}

}  // namespace eng
