// Sounds of the tattoo tools: machine, spray, sponge, laser and razor.
//
// The hums are 1 s loops. Every periodic part (pitch, wobble, pulse) completes a whole
// number of cycles in that second and every filter runs circularly, so the end of the
// loop flows straight into its start.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Dsp.h"
#include "engine/audio/SignalBuffer.h"
#include "engine/audio/Synth.h"

namespace eng {

namespace {

constexpr float kLoopSeconds = 1.0f;

// Runs a fresh copy of `proto` circularly over each channel.
template <class Filter, class Fn>
void filterBoth(SignalBuffer& b, const Filter& proto, Fn&& step) {
    for (int c = 0; c < 2; ++c) {
        Filter f = proto;
        b.filter(c, [&](float x) { return step(f, x); }, true);
    }
}

void lowpass(SignalBuffer& b, float hz) {
    filterBoth(b, dsp::OnePoleLowpass(hz), [](dsp::OnePoleLowpass& f, float x) { return f.process(x); });
}

void highpass(SignalBuffer& b, float hz) {
    filterBoth(b, dsp::OnePoleHighpass(hz), [](dsp::OnePoleHighpass& f, float x) { return f.process(x); });
}

// A buffer of noise already shaped by a circular filter, for mixing into a loop.
template <class Shape>
std::vector<float> loopNoise(int frames, uint32_t seed, Shape&& shape) {
    dsp::Rng rng(seed);
    std::vector<float> v(frames);
    for (float& x : v) x = rng.bipolar();
    for (float x : v) (void)shape(x);  // settle the filter on the looped signal
    for (float& x : v) x = shape(x);
    return v;
}

}  // namespace

ClipPtr Synth::tattooMachine(int variant) {
    int v = ((variant % kMachineVariants) + kMachineVariants) % kMachineVariants;
    // Whole hertz, so the buzz fits the 1 s loop exactly.
    const float f0 = std::round(100.0f * std::pow(2.0f, 2.0f * v / 12.0f));
    SignalBuffer b = SignalBuffer::ofSeconds(kLoopSeconds);
    const int n = b.frames();

    // The armature slaps the coil once per cycle: a short bright tick...
    dsp::Svf tickBand(2300, 2.0f);
    std::vector<float> rattle = loopNoise(n, 100 + v, [&](float x) { return tickBand.process(x).band; });

    // ...over a square-ish buzz: odd harmonics stronger, falling a little faster than 1/k.
    std::vector<float> harmonic;
    for (int k = 1; f0 * k < 3800.0f; ++k) harmonic.push_back((k % 2 ? 1.0f : 0.45f) / std::pow(float(k), 1.15f));
    for (int i = 0; i < n; ++i) {
        float t = i * dsp::kDt;
        // A slight motor waver: 3 Hz, 1.5 Hz deep.
        double phase = f0 * t + 1.5 / (dsp::kTwoPi * 3.0) * (1.0 - std::cos(dsp::kTwoPi * 3.0 * t));
        uint32_t p = dsp::toPhase(phase);
        float buzz = 0;
        for (size_t k = 0; k < harmonic.size(); ++k) buzz += harmonic[k] * dsp::sineAt(p * static_cast<uint32_t>(k + 1));
        float cyclePos = static_cast<float>(phase - std::floor(phase)) / f0;
        float tick = std::exp(-cyclePos / 0.0012f) * rattle[i] * 2.5f;
        float wobble = 1.0f + 0.07f * dsp::sine(3.0f * t) + 0.04f * dsp::sine(11.0f * t);
        float s = wobble * (0.55f * buzz + tick);
        b.add(i, s, s);
    }
    lowpass(b, 4200);
    highpass(b, 45);
    return b.finishLoop("tattoo_machine_" + std::to_string(variant), kBackgroundLoudness, -1);
}

ClipPtr Synth::spray() {
    SignalBuffer b = SignalBuffer::ofSeconds(kLoopSeconds);
    const int n = b.frames();
    // A shared hiss plus a little per-side noise gives width without a hole in the middle.
    dsp::Svf h0(1500, 0.7f), h1(1500, 0.7f), h2(1500, 0.7f), low(650, 1.2f);
    auto common = loopNoise(n, 31, [&](float x) { return h0.process(x).high; });
    auto left = loopNoise(n, 32, [&](float x) { return h1.process(x).high; });
    auto right = loopNoise(n, 33, [&](float x) { return h2.process(x).high; });
    auto hollow = loopNoise(n, 34, [&](float x) { return low.process(x).band; });
    for (int i = 0; i < n; ++i) {
        float t = i * dsp::kDt;
        float flutter = 1.0f + 0.06f * dsp::sine(7.0f * t) + 0.03f * dsp::sine(13.0f * t + 0.3f);
        float c = common[i] + 0.25f * hollow[i];
        b.add(i, flutter * (c + 0.35f * left[i]), flutter * (c + 0.35f * right[i]));
    }
    lowpass(b, 7500);
    lowpass(b, 9000);
    return b.finishLoop("spray", kBackgroundLoudness, -1);
}

ClipPtr Synth::sponge() {
    const float length = 0.4f;
    SignalBuffer b = SignalBuffer::ofSeconds(length);
    dsp::Rng rng(57);
    dsp::Svf wet, thick(900, 0.8f);
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        // A falling, fairly narrow resonance over soft noise: the squelch of a wet sponge.
        float hz = 1500.0f * std::exp(-t / 0.16f) + 260.0f;
        if (i % 8 == 0) wet.set(hz, 3.0f);
        float noise = rng.bipolar();
        float v = wet.process(noise).band + 0.4f * thick.process(noise).low;
        float env = dsp::strike(t, 0.025f, 0.11f);
        b.addPanned(i, env * v, 0.0f);
    }
    // A few tiny bubbles popping in the foam.
    for (int k = 0; k < 5; ++k) {
        float start = rng.range(0.03f, 0.28f);
        float base = rng.range(700, 1300);
        float pan = rng.bipolar() * 0.5f;
        double phase = 0;
        int first = static_cast<int>(start * dsp::kRate);
        for (int i = 0; i < static_cast<int>(0.03f * dsp::kRate); ++i) {
            float t = i * dsp::kDt;
            phase += base * (1.0f + 0.8f * t / 0.03f) * dsp::kDt;
            b.addPanned(first + i, 0.12f * dsp::strike(t, 0.002f, 0.007f) * dsp::sine(phase), pan);
        }
    }
    return b.finishOneShot("sponge", kEffectLoudness, 0.004f, 0.05f);
}

ClipPtr Synth::laser() {
    SignalBuffer b = SignalBuffer::ofSeconds(kLoopSeconds);
    const int n = b.frames();
    dsp::Svf crackleBand(3500, 1.0f);
    auto crackle = loopNoise(n, 77, [&](float x) { return crackleBand.process(x).band; });
    const float pulsesPerSecond = 8;
    for (int i = 0; i < n; ++i) {
        float t = i * dsp::kDt;
        // Eight zaps a second: each brightens the FM hum and snaps a little crackle.
        float since = std::fmod(t, 1.0f / pulsesPerSecond);
        float pulse = std::exp(-since / 0.03f) * dsp::smoothRamp(since / 0.002f);
        float index = 0.8f + 2.2f * pulse;
        float hum = dsp::sine(220.0f * t + index * dsp::sine(110.0f * t) / dsp::kTwoPi);
        float whine = 0.04f * (0.7f + 0.3f * dsp::sine(pulsesPerSecond * t)) * dsp::sine(3520.0f * t);
        float snap = 0.6f * std::exp(-since / 0.004f) * dsp::smoothRamp(since / 0.0005f) * crackle[i];
        float s = (0.75f + 0.25f * pulse) * 0.5f * hum + whine + snap;
        b.add(i, s, s);
    }
    lowpass(b, 6000);
    return b.finishLoop("laser", kBackgroundLoudness, -1);
}

ClipPtr Synth::razor() {
    SignalBuffer b = SignalBuffer::ofSeconds(kLoopSeconds);
    const int n = b.frames();
    const float f0 = 120;
    dsp::Svf bladeBand(3800, 0.8f);
    auto blade = loopNoise(n, 91, [&](float x) { return bladeBand.process(x).band; });
    std::vector<float> motor(n);
    for (int i = 0; i < n; ++i) {
        float t = i * dsp::kDt;
        float buzz = 0;
        for (int k = 1; f0 * k < 4000.0f; k += 2) buzz += dsp::sine(f0 * k * t) / k;  // odd harmonics: square-ish
        motor[i] = buzz;
    }
    // The casing rings around 1.2 kHz; run it circularly so the loop stays seamless.
    dsp::Svf casing(1200, 1.6f);
    for (float x : motor) (void)casing.process(x);
    for (int i = 0; i < n; ++i) {
        float t = i * dsp::kDt;
        float ring = casing.process(motor[i]).band;
        float chop = 0.6f + 0.4f * std::fabs(dsp::sine(f0 * 0.5f * t));  // blades hiss in time with the motor
        float flutter = 1.0f + 0.05f * dsp::sine(5.0f * t);
        float s = flutter * (0.35f * motor[i] + 0.8f * ring + 0.35f * chop * blade[i]);
        b.add(i, s, s);
    }
    lowpass(b, 5000);
    highpass(b, 60);
    return b.finishLoop("razor", kBackgroundLoudness, -1);
}

}  // namespace eng
