// The synthesiser's working buffer: two float channels at 44100 Hz. Sounds are mixed
// into it, shaped (fades, filters, loudness) and finally turned into an AudioClip.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class SignalBuffer {
public:
    explicit SignalBuffer(int frames);
    static SignalBuffer ofSeconds(float seconds);

    int frames() const { return static_cast<int>(left_.size()); }
    float seconds() const;
    std::vector<float>& channel(int c) { return c == 0 ? left_ : right_; }
    const std::vector<float>& channel(int c) const { return c == 0 ? left_ : right_; }

    // Adds one frame; out-of-range frames are ignored, so notes may run past the end.
    void add(int frame, float l, float r) {
        if (frame < 0 || frame >= frames()) return;
        left_[frame] += l;
        right_[frame] += r;
    }
    // Adds a mono sample placed with an equal-power pan (-1 left .. +1 right).
    void addPanned(int frame, float v, float pan);
    // Like add, but a frame past either end wraps round, for sounds that loop: a note
    // that rings over the loop point carries on at the start.
    void addWrapped(int frame, float l, float r);
    void addPannedWrapped(int frame, float v, float pan);

    // Runs a stateful per-sample filter over one channel. When `circular`, the filter first
    // runs once through the whole buffer to settle, so its output at the start continues
    // its output at the end and a loop stays seamless.
    template <class Fn>
    void filter(int c, Fn&& fn, bool circular = false) {
        auto& ch = channel(c);
        if (circular)
            for (float x : ch) (void)fn(x);
        for (float& x : ch) x = fn(x);
    }

    void scale(float gain);
    // Raised-cosine fades over the first or last `seconds`.
    void fadeIn(float seconds);
    void fadeOut(float seconds);

    // Turns a seamless loop into one that also starts and ends at silence: moves the loop
    // point to the quietest moment within `searchSeconds` of the start (any moment when
    // negative), then dips the level to zero over `fadeSeconds` either side of it.
    void closeLoop(float fadeSeconds, float searchSeconds);

    // Scales so the loudest 50 ms window has the given RMS level, keeping the peak at or
    // below `ceiling` (full scale is 1). Silent buffers are left alone.
    void normalize(float loudness, float ceiling = 0.89f);

    float peak() const;
    // Any NaN or infinity is replaced by silence; returns how many were found.
    int sanitize();

    std::shared_ptr<const AudioClip> toClip(std::string name);

    // The two usual endings. A one-shot gets short fades against clicks; a loop (which
    // must already be seamless) gets closeLoop with a 1.5 ms dip. Both are then brought
    // to `loudness`.
    std::shared_ptr<const AudioClip> finishOneShot(std::string name, float loudness, float fadeInSeconds,
                                                   float fadeOutSeconds);
    std::shared_ptr<const AudioClip> finishLoop(std::string name, float loudness, float searchSeconds);

private:
    std::vector<float> left_, right_;
};

}  // namespace eng
