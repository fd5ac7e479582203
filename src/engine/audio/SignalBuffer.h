// The synthesiser's working buffer: two float channels at 44100 Hz. Sounds are mixed
// into it, shaped (fades, filters, loudness) and finally turned into an AudioClip.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class SignalBuffer {
public:
    explicit SignalBuffer(int frames);
    static SignalBuffer ofSeconds(float seconds);

    // The length in frames of the sound `make` would build, without building it: every
    // synthesiser starts by making the buffer it returns, so while measuring, the first
    // buffer made reports its size and stops the maker there. nullopt when `make` ends
    // without making a buffer.
    static std::optional<int> lengthOf(const std::function<void()>& make);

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
    // Equal-power pan law (-1 left .. +1 right); unity on both sides at the centre.
    static void panGains(float pan, float& left, float& right);
    // Adds a mono sample placed with panGains.
    void addPanned(int frame, float v, float pan);
    // Like add, but a frame past either end wraps round, for sounds that loop: a note
    // that rings over the loop point carries on at the start.
    void addWrapped(int frame, float l, float r);

    // Writes `count` mono samples from fn() starting at `start` seconds, scaled by `amp` and
    // placed at `pan`. With `wrap` the sound carries on at the start after the end;
    // otherwise what falls outside the buffer is dropped. fn is called once per frame
    // either way, so running envelopes stay in step.
    template <class Fn>
    void write(float start, int count, float pan, float amp, bool wrap, Fn&& fn) {
        const int size = frames();
        if (size == 0) return;
        float gl, gr;
        panGains(pan, gl, gr);
        gl *= amp;
        gr *= amp;
        int idx = static_cast<int>(std::lround(start * AudioClip::kSampleRate));
        if (wrap) idx = ((idx % size) + size) % size;
        for (int i = 0; i < count; ++i, ++idx) {
            float v = fn();
            if (wrap) {
                if (idx == size) idx = 0;
            } else if (idx < 0) {
                continue;
            } else if (idx >= size) {
                break;
            }
            left_[idx] += v * gl;
            right_[idx] += v * gr;
        }
    }

    // Runs a stateful per-sample filter over one channel. When `circular`, the filter first
    // runs over the end of the buffer to settle, so its output at the start continues its
    // output at the end and a loop stays seamless. The run-in is 8192 frames, ample for
    // filters whose memory is shorter than about 50 ms (anything above 10 Hz).
    template <class Fn>
    void filter(int c, Fn&& fn, bool circular = false) {
        auto& ch = channel(c);
        if (circular) {
            size_t runIn = std::min<size_t>(ch.size(), 8192);
            for (size_t i = ch.size() - runIn; i < ch.size(); ++i) (void)fn(ch[i]);
        }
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
