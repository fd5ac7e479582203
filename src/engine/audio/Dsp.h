// Small signal-processing building blocks used by the synthesiser: a seeded noise
// source, a table sine, envelopes and a few filters. Header-only, allocation-free,
// and deterministic: the same inputs give the same samples on every machine.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace eng::dsp {

constexpr int kRate = 44100;
constexpr float kDt = 1.0f / kRate;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// xorshift32: our own generator so sounds do not depend on the standard library's
// distributions, which differ between implementations.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(mix(seed)) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }                                 // [-1, 1)
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint32_t>(n)) : 0; }

private:
    // Spreads nearby seeds apart and keeps the state non-zero.
    static uint32_t mix(uint32_t x) {
        x += 0x9E3779B9u;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        x ^= x >> 16;
        return x ? x : 0x6D2B79F5u;
    }
    uint32_t s_;
};

// One cycle of sine in a table, read with linear interpolation. Far cheaper than
// std::sin and accurate to about -90 dB, plenty for 16-bit output. Built at compile time,
// so reading it needs no initialisation check.
namespace detail {
constexpr int kSineBits = 12;
constexpr int kSineSize = 1 << kSineBits;
constexpr double taylorSin(double x) {  // |x| <= pi/2
    double term = x, sum = x;
    for (int n = 1; n < 12; ++n) {
        term *= -x * x / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
constexpr std::array<float, kSineSize + 1> makeSineTable() {
    std::array<float, kSineSize + 1> t{};
    const double pi = 3.14159265358979323846;
    for (int i = 0; i <= kSineSize; ++i) {
        double x = 2.0 * pi * i / kSineSize;  // fold into [-pi/2, pi/2] by symmetry
        if (x > 1.5 * pi) x -= 2.0 * pi;
        else if (x > 0.5 * pi) x = pi - x;
        t[i] = static_cast<float>(taylorSin(x));
    }
    return t;
}
inline constexpr std::array<float, kSineSize + 1> kSineTable = makeSineTable();
}  // namespace detail

// Sine of a phase held as a 32-bit fraction of a cycle: overflow is the wrap, for free.
inline float sineAt(uint32_t phase) {
    const float* t = detail::kSineTable.data();
    constexpr int kFracBits = 32 - detail::kSineBits;
    uint32_t i = phase >> kFracBits;
    float f = static_cast<float>(phase & ((1u << kFracBits) - 1)) * (1.0f / (1u << kFracBits));
    return t[i] + (t[i + 1] - t[i]) * f;
}

// A small phase shift (|cycles| < 0.5) as a 32-bit phase; cheaper than toPhase.
inline uint32_t phaseShift(float cycles) {
    return static_cast<uint32_t>(static_cast<int32_t>(cycles * 4294967296.0f));
}

// Cycles to the 32-bit phase above (any value, negative ones too, wraps correctly).
inline uint32_t toPhase(double cycles) {
    double frac = cycles - std::floor(cycles);
    return static_cast<uint32_t>(static_cast<uint64_t>(frac * 4294967296.0));
}

// Sine of a phase given in cycles.
inline float sine(double phaseCycles) { return sineAt(toPhase(phaseCycles)); }

// A phase accumulator. phase() times k is the phase of the k-th harmonic, exactly.
class Osc {
public:
    explicit Osc(float hz = 0) { setHz(hz); }
    void setHz(float hz) { inc_ = static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(hz) * 4294967296.0 / kRate)); }
    uint32_t phase() const { return phase_; }
    void step() { phase_ += inc_; }
    // The current sample, then one step on.
    float next() {
        float v = sineAt(phase_);
        phase_ += inc_;
        return v;
    }

private:
    uint32_t phase_ = 0, inc_ = 0;
};

// Exponential decay by multiplication: exp() once per note instead of once per sample.
class Decay {
public:
    explicit Decay(float seconds) : k_(std::exp(-kDt / std::max(seconds, 1e-5f))) {}
    float next() {
        float v = v_;
        v_ *= k_;
        return v;
    }

private:
    float v_ = 1, k_;
};

inline float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Raised-cosine ramp from 0 at x <= 0 to 1 at x >= 1: a fade that never clicks.
inline float smoothRamp(float x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5f - 0.5f * std::cos(kPi * x);
}

// Attack then exponential decay: the shape of a struck or plucked note.
inline float strike(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return smoothRamp(t / attack);
    return std::exp(-(t - attack) / decay);
}

// A held note: attack, exponential decay towards `sustain`, and a release that ends at
// `length` seconds, so the note is silent from there on.
inline float held(float t, float length, float attack, float decay, float sustain, float release) {
    if (t < 0 || t >= length) return 0;
    float a = t < attack ? smoothRamp(t / attack) : 1.0f;
    float d = t < attack ? 1.0f : sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    float r = 1.0f - smoothRamp((t - (length - release)) / release);
    return a * d * r;
}

// strike() as a running envelope, one value per frame.
class StrikeEnv {
public:
    StrikeEnv(float attack, float decay) : attack_(std::max(1, static_cast<int>(attack * kRate))), decay_(decay) {}
    float next() {
        if (i_ < attack_) return smoothRamp(static_cast<float>(i_++) / attack_);
        return decay_.next();
    }

private:
    int attack_, i_ = 0;
    Decay decay_;
};

// held() as a running envelope, one value per frame.
class HeldEnv {
public:
    HeldEnv(float length, float attack, float decay, float sustain, float release)
        : frames_(static_cast<int>(length * kRate)),
          attack_(std::max(1, static_cast<int>(attack * kRate))),
          release_(std::max(1, static_cast<int>(release * kRate))),
          sustain_(sustain),
          decay_(decay) {}
    float next() {
        int i = i_++;
        if (i >= frames_) return 0;
        float a = i < attack_ ? smoothRamp(static_cast<float>(i) / attack_) : 1.0f;
        float d = i < attack_ ? 1.0f : sustain_ + (1.0f - sustain_) * decay_.next();
        int left = frames_ - i;
        float r = left < release_ ? smoothRamp(static_cast<float>(left) / release_) : 1.0f;
        return a * d * r;
    }

private:
    int frames_, attack_, release_, i_ = 0;
    float sustain_;
    Decay decay_;
};

// Gentle saturation for warmth; unity gain near zero.
inline float soft(float x) { return x / (1.0f + std::fabs(x)); }

class OnePoleLowpass {
public:
    explicit OnePoleLowpass(float hz = 1000) { setCutoff(hz); }
    void setCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * std::clamp(hz, 1.0f, kRate * 0.45f) / kRate); }
    float process(float x) { return z_ += a_ * (x - z_); }

private:
    float a_ = 0, z_ = 0;
};

class OnePoleHighpass {
public:
    explicit OnePoleHighpass(float hz = 20) : lp_(hz) {}
    void setCutoff(float hz) { lp_.setCutoff(hz); }
    float process(float x) { return x - lp_.process(x); }

private:
    OnePoleLowpass lp_;
};

// State-variable filter (trapezoidal form): stable when its cutoff moves every sample,
// which the sweeps of the whoosh and the vowels of the voice need.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Svf(float hz = 1000, float q = 0.707f) { set(hz, q); }
    void set(float hz, float q) {
        float g = std::tan(kPi * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate);
        k_ = 1.0f / std::max(q, 0.05f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    Out process(float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

}  // namespace eng::dsp
