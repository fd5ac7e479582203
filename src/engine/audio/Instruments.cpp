#include "engine/audio/Instruments.h"

#include <cmath>

#include "engine/audio/Dsp.h"

namespace eng {

namespace {

// Calls fn(frameIndexFromNoteStart, t) for each frame of a note lasting `seconds`, and
// places the returned mono sample.
template <class Fn>
void render(SignalBuffer& out, const NoteSpec& n, float seconds, Fn&& fn) {
    int first = static_cast<int>(std::lround(n.start * dsp::kRate));
    int count = static_cast<int>(seconds * dsp::kRate);
    for (int i = 0; i < count; ++i) {
        float v = fn(i, i * dsp::kDt);
        if (n.wrap)
            out.addPannedWrapped(first + i, v, n.pan);
        else
            out.addPanned(first + i, v, n.pan);
    }
}

}  // namespace

void Instruments::bell(SignalBuffer& out, const NoteSpec& n, float decay) {
    struct Partial {
        float ratio, amp, decayScale;
    };
    // Mostly harmonic, with one stretched partial for the glassy shimmer.
    static constexpr Partial kPartials[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.42f, 0.55f}, {3.0f, 0.16f, 0.35f}, {5.43f, 0.07f, 0.2f}};
    float length = 0.002f + decay * 7.0f;
    render(out, n, length, [&](int, float t) {
        float v = 0;
        for (const auto& p : kPartials) {
            if (n.hz * p.ratio > dsp::kRate * 0.45f) continue;
            v += p.amp * dsp::strike(t, 0.0015f, decay * p.decayScale) * dsp::sine(n.hz * p.ratio * t);
        }
        // The last stretch of the tail goes to zero so the note ends cleanly.
        return n.amp * v * (1.0f - dsp::smoothRamp((t - length * 0.85f) / (length * 0.15f)));
    });
}

void Instruments::mallet(SignalBuffer& out, const NoteSpec& n, float decay) {
    float length = 0.003f + decay * 6.0f;
    render(out, n, length, [&](int, float t) {
        float body = dsp::strike(t, 0.002f, decay) * dsp::sine(n.hz * t);
        float knock = 0.3f * dsp::strike(t, 0.001f, decay * 0.12f) * dsp::sine(n.hz * 3.98f * t);
        float tick = 0.08f * dsp::strike(t, 0.0008f, 0.006f) * dsp::sine(n.hz * 9.9f * t);
        return n.amp * (body + knock + tick) * (1.0f - dsp::smoothRamp((t - length * 0.85f) / (length * 0.15f)));
    });
}

void Instruments::electricPiano(SignalBuffer& out, const NoteSpec& n, float length) {
    // Two-operator FM: the modulation index falls after the strike, so the tone starts
    // bell-like and settles into a round, warm sine.
    render(out, n, length, [&](int, float t) {
        float index = 1.3f * std::exp(-t / 0.22f) + 0.12f;
        float mod = index * dsp::sine(n.hz * t);
        float carrier = dsp::sine(n.hz * t + mod / dsp::kTwoPi);
        float tine = 0.05f * dsp::strike(t, 0.001f, 0.04f) * dsp::sine(n.hz * 7.0f * t);
        float env = dsp::held(t, length, 0.004f, 1.0f, 0.3f, std::min(0.12f, length * 0.4f));
        return n.amp * env * (carrier + tine);
    });
}

void Instruments::bass(SignalBuffer& out, const NoteSpec& n, float length) {
    render(out, n, length, [&](int, float t) {
        float fundamental = dsp::sine(n.hz * t);
        float second = 0.22f * dsp::sine(2.0f * n.hz * t) * std::exp(-t / 0.3f);
        float third = 0.08f * dsp::sine(3.0f * n.hz * t) * std::exp(-t / 0.15f);
        float env = dsp::held(t, length, 0.008f, 0.6f, 0.55f, std::min(0.07f, length * 0.4f));
        // A touch of saturation rounds the peaks and adds harmonics small speakers can play.
        return n.amp * env * 1.15f * dsp::soft(1.3f * (fundamental + second + third));
    });
}

void Instruments::horn(SignalBuffer& out, const NoteSpec& n, float length) {
    double phase = 0;
    render(out, n, length, [&](int, float t) {
        // Vibrato fades in after the swell, as a player would add it.
        float vib = 1.0f + 0.006f * dsp::smoothRamp((t - 0.15f) / 0.2f) * dsp::sine(5.5f * t);
        phase += n.hz * vib * dsp::kDt;
        float bright = 0.25f + 0.4f * dsp::strike(t, 0.06f, 0.35f);
        float v = 0, weight = 1;
        for (int k = 1; k <= 8 && n.hz * k < dsp::kRate * 0.4f; ++k) {
            v += weight / k * dsp::sine(phase * k);
            weight *= bright;
        }
        float env = dsp::held(t, length, 0.05f, 0.5f, 0.6f, std::min(0.25f, length * 0.4f));
        return n.amp * env * v;
    });
}

}  // namespace eng
