/*
 * Holds the stereo mix while a sound is built and turns it into 16-bit samples. Makers add notes
 * and noise, then call one of the finish methods, which clean out invalid values, shape the ends,
 * set the loudness and convert, in that order. Both channels have the same length and each
 * operation here treats them alike, so the stereo image stays aligned. A per-thread flag lets
 * lengthOf run a maker only as far as its first buffer, whose constructor throws the length back.
 */
#include "engine/audio/SignalBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/Dsp.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Per thread, so measuring on one thread does not interrupt a buffer being made on another.
thread_local bool tMeasuring = false;
// Thrown by the first buffer made while measuring; carries its length out of the maker.
struct Measured {
    int frames;
};
int checkedFrames(int frames) {
    if (tMeasuring) {
        tMeasuring = false;
        throw Measured{std::max(frames, 0)};
    }
    return std::max(frames, 0);
}
}  // namespace

// left_ is declared first and so initialised first: while measuring, the throw comes before either
// channel is allocated. A negative length gives an empty buffer.
SignalBuffer::SignalBuffer(int frames) : left_(checkedFrames(frames), 0.0f), right_(std::max(frames, 0), 0.0f) {}

std::optional<int> SignalBuffer::lengthOf(const std::function<void()>& make) {
    tMeasuring = true;
    try {
        make();
    } catch (const Measured& m) {
        return m.frames;
    } catch (...) {
        // Without this reset, the next buffer made on this thread would throw Measured with no one
        // expecting it.
        tMeasuring = false;
        throw;
    }
    tMeasuring = false;
    return std::nullopt;
}

SignalBuffer SignalBuffer::ofSeconds(float seconds) {
    return SignalBuffer(static_cast<int>(std::lround(std::max(seconds, 0.0f) * dsp::kRate)));
}

float SignalBuffer::seconds() const { return static_cast<float>(frames()) / dsp::kRate; }

void SignalBuffer::panGains(float pan, float& left, float& right) {
    // Maps pan to an angle from 0 to a quarter turn. Centre gives 45 degrees, where cosine and
    // sine are both 0.707 and the factor 1.414 brings them to 1; hard left gives 1.414 and 0.
    float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * dsp::kPi;
    left = std::cos(a) * 1.41421356f;
    right = std::sin(a) * 1.41421356f;
}

void SignalBuffer::addPanned(int frame, float v, float pan) {
    float l, r;
    panGains(pan, l, r);
    add(frame, v * l, v * r);
}

void SignalBuffer::addWrapped(int frame, float l, float r) {
    int n = frames();
    if (n == 0) return;
    frame %= n;
    // The remainder keeps the sign of frame: with 100 frames, -30 stays -30 and becomes 70 here,
    // while 250 is already 50.
    if (frame < 0) frame += n;
    left_[frame] += l;
    right_[frame] += r;
}

void SignalBuffer::scale(float gain) {
    for (float& x : left_) x *= gain;
    for (float& x : right_) x *= gain;
}

void SignalBuffer::fadeIn(float seconds) {
    int n = std::min(frames(), static_cast<int>(seconds * dsp::kRate));
    for (int i = 0; i < n; ++i) {
        float g = dsp::smoothRamp(static_cast<float>(i) / n);
        left_[i] *= g;
        right_[i] *= g;
    }
}

void SignalBuffer::fadeOut(float seconds) {
    int total = frames();
    int n = std::min(total, static_cast<int>(seconds * dsp::kRate));
    for (int i = 0; i < n; ++i) {
        // The last frame reaches exactly zero.
        float g = dsp::smoothRamp(static_cast<float>(i) / std::max(n - 1, 1));
        left_[total - 1 - i] *= g;
        right_[total - 1 - i] *= g;
    }
}

void SignalBuffer::closeLoop(float fadeSeconds, float searchSeconds) {
    int n = frames();
    // Below four frames n / 4 would be 0, and the clamp of the fade length needs an upper limit of
    // at least 1.
    if (n < 4) return;
    // Loudness of the two frames either side of a candidate loop point.
    auto energy = [&](int i) {
        int p = (i - 1 + n) % n;
        return std::fabs(left_[i]) + std::fabs(right_[i]) + std::fabs(left_[p]) + std::fabs(right_[p]);
    };
    int best = 0;
    float bestEnergy = energy(0);
    int reach = searchSeconds < 0 ? n / 2 : std::min(n / 2, static_cast<int>(searchSeconds * dsp::kRate));
    for (int d = 1; d <= reach; ++d) {
        // Tries points after and before the start, nearest first. Only a strictly quieter one
        // replaces the best, so among equals the loop point moves least.
        for (int i : {d, n - d}) {
            float e = energy(i);
            if (e < bestEnergy) {
                bestEnergy = e;
                best = i;
            }
        }
    }
    if (best != 0) {
        std::rotate(left_.begin(), left_.begin() + best, left_.end());
        std::rotate(right_.begin(), right_.begin() + best, right_.end());
    }
    // At most a quarter of the buffer at each end, so the two dips never overlap. A fade of 0.0015
    // s comes to 66 frames.
    int fade = std::clamp(static_cast<int>(fadeSeconds * dsp::kRate), 1, n / 4);
    for (int i = 0; i < fade; ++i) {
        float g = dsp::smoothRamp(static_cast<float>(i) / fade);
        left_[i] *= g;
        right_[i] *= g;
        left_[n - 1 - i] *= g;
        right_[n - 1 - i] *= g;
    }
}

void SignalBuffer::normalize(float loudness, float ceiling) {
    const int window = dsp::kRate / 20;
    double loudest = 0;
    // Windows of 2205 frames overlap by about half, so a loud moment on the border of one falls
    // well inside the next.
    for (int start = 0; start < frames(); start += window / 2) {
        int end = std::min(frames(), start + window);
        double sum = 0;
        for (int i = start; i < end; ++i) sum += 0.5 * (left_[i] * left_[i] + right_[i] * right_[i]);
        loudest = std::max(loudest, sum / window);  // short tails count as quieter, not louder
        if (end == frames()) break;
    }
    float rms = static_cast<float>(std::sqrt(loudest));
    float top = peak();
    if (rms < 1e-7f || top < 1e-7f) return;
    // The stricter limit wins. With RMS 0.1, peak 0.6, loudness 0.2 and ceiling 0.89, the gains
    // are 2 and 1.48; 1.48 is used and the sound ends up below the requested loudness.
    float gain = std::min(loudness / rms, ceiling / top);
    scale(gain);
}

float SignalBuffer::peak() const {
    float p = 0;
    for (float x : left_) p = std::max(p, std::fabs(x));
    for (float x : right_) p = std::max(p, std::fabs(x));
    return p;
}

int SignalBuffer::sanitize() {
    int bad = 0;
    for (auto* ch : {&left_, &right_})
        for (float& x : *ch)
            if (!std::isfinite(x)) {
                x = 0;
                ++bad;
            }
    return bad;
}

std::shared_ptr<const AudioClip> SignalBuffer::toClip(std::string name) {
    if (int bad = sanitize())
        logf(LogLevel::Warning, "synth: ", bad, " invalid samples silenced in '", name, "'");
    std::vector<int16_t> pcm(left_.size() * 2);
    for (size_t i = 0; i < left_.size(); ++i) {
        // Samples are interleaved, left first: frame 3 lands in pcm[6] and pcm[7]. The clamp keeps
        // the product within int16_t.
        pcm[2 * i] = static_cast<int16_t>(std::lrint(std::clamp(left_[i], -1.0f, 1.0f) * 32767.0f));
        pcm[2 * i + 1] = static_cast<int16_t>(std::lrint(std::clamp(right_[i], -1.0f, 1.0f) * 32767.0f));
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm));
}

std::shared_ptr<const AudioClip> SignalBuffer::finishOneShot(std::string name, float loudness, float fadeInSeconds,
                                                           float fadeOutSeconds) {
    // Comes first because one infinite sample would make normalize's gain zero and silence the
    // whole sound.
    sanitize();
    fadeIn(fadeInSeconds);
    fadeOut(fadeOutSeconds);
    normalize(loudness);
    return toClip(std::move(name));
}

std::shared_ptr<const AudioClip> SignalBuffer::finishLoop(std::string name, float loudness, float searchSeconds) {
    sanitize();
    // Done before normalize, so that loudness is measured on the dipped signal; scaling afterwards
    // leaves the silent ends silent.
    closeLoop(0.0015f, searchSeconds);
    normalize(loudness);
    return toClip(std::move(name));
}

}  // namespace eng
