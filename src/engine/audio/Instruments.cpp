#include "engine/audio/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Dsp.h"

namespace eng {

namespace {

// Writes `seconds` of a note, one mono sample per call of fn().
template <class Fn>
void render(SignalBuffer& out, const NoteSpec& n, float seconds, Fn&& fn) {
    out.write(n.start, static_cast<int>(seconds * dsp::kRate), n.pan, n.amp, n.wrap, fn);
}

// The last 15 % of a decaying note fades to zero so it ends cleanly.
class TailFade {
public:
    explicit TailFade(float length) : total_(static_cast<int>(length * dsp::kRate)), fade_(std::max(1, total_ * 15 / 100)) {}
    float next() {
        int left = total_ - i_++;
        return left < fade_ ? dsp::smoothRamp(static_cast<float>(left) / fade_) : 1.0f;
    }

private:
    int total_, fade_, i_ = 0;
};

}  // namespace

void Instruments::bell(SignalBuffer& out, const NoteSpec& n, float decay) {
    struct Partial {
        float ratio, amp, decayScale;
    };
    // Mostly harmonic, with one stretched partial for the glassy shimmer.
    static constexpr Partial kPartials[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.42f, 0.55f}, {3.0f, 0.16f, 0.35f}, {5.43f, 0.07f, 0.2f}};
    struct Running {
        dsp::Osc osc;
        dsp::StrikeEnv env;
        float amp;
    };
    std::vector<Running> parts;
    parts.reserve(4);
    for (const Partial& p : kPartials)
        if (n.hz * p.ratio < dsp::kRate * 0.45f)
            parts.push_back({dsp::Osc(n.hz * p.ratio), dsp::StrikeEnv(0.0015f, decay * p.decayScale), p.amp});
    float length = 0.002f + decay * 7.0f;
    TailFade tail(length);
    render(out, n, length, [&] {
        float v = 0;
        for (auto& p : parts) v += p.amp * p.env.next() * p.osc.next();
        return v * tail.next();
    });
}

void Instruments::mallet(SignalBuffer& out, const NoteSpec& n, float decay) {
    float length = 0.003f + decay * 6.0f;
    dsp::Osc body(n.hz), knock(n.hz * 3.98f), tick(n.hz * 9.9f);
    dsp::StrikeEnv bodyEnv(0.002f, decay), knockEnv(0.001f, decay * 0.12f), tickEnv(0.0008f, 0.006f);
    bool tickAudible = n.hz * 9.9f < dsp::kRate * 0.45f;
    TailFade tail(length);
    render(out, n, length, [&] {
        float v = bodyEnv.next() * body.next() + 0.3f * knockEnv.next() * knock.next();
        float t = tickEnv.next() * tick.next();
        if (tickAudible) v += 0.08f * t;
        return v * tail.next();
    });
}

void Instruments::electricPiano(SignalBuffer& out, const NoteSpec& n, float length) {
    // Two-operator FM: the modulation index falls after the strike, so the tone starts
    // bell-like and settles into a round, warm sine.
    dsp::Osc carrier(n.hz), tine(n.hz * 7.0f);
    dsp::Decay index(0.22f);
    dsp::StrikeEnv tineEnv(0.001f, 0.04f);
    dsp::HeldEnv env(length, 0.004f, 1.0f, 0.3f, std::min(0.12f, length * 0.4f));
    render(out, n, length, [&] {
        float mod = (1.3f * index.next() + 0.12f) * dsp::sineAt(carrier.phase());  // radians
        float v = dsp::sineAt(carrier.phase() + dsp::phaseShift(mod / dsp::kTwoPi));
        carrier.step();
        v += 0.05f * tineEnv.next() * tine.next();
        return env.next() * v;
    });
}

void Instruments::bass(SignalBuffer& out, const NoteSpec& n, float length) {
    dsp::Osc osc(n.hz);
    dsp::Decay second(0.3f), third(0.15f);
    dsp::HeldEnv env(length, 0.008f, 0.6f, 0.55f, std::min(0.07f, length * 0.4f));
    render(out, n, length, [&] {
        uint32_t p = osc.phase();
        osc.step();
        float v = dsp::sineAt(p) + 0.22f * second.next() * dsp::sineAt(2 * p) + 0.08f * third.next() * dsp::sineAt(3 * p);
        // A touch of saturation rounds the peaks and adds harmonics small speakers can play.
        return env.next() * 1.15f * dsp::soft(1.3f * v);
    });
}

void Instruments::horn(SignalBuffer& out, const NoteSpec& n, float length) {
    dsp::Osc osc(n.hz), vibrato(5.5f);
    dsp::StrikeEnv swell(0.06f, 0.35f);
    dsp::HeldEnv env(length, 0.05f, 0.5f, 0.6f, std::min(0.25f, length * 0.4f));
    const int harmonics = std::clamp(static_cast<int>(dsp::kRate * 0.4f / std::max(n.hz, 1.0f)), 1, 8);
    const int vibratoIn = static_cast<int>(0.15f * dsp::kRate), vibratoRamp = static_cast<int>(0.2f * dsp::kRate);
    int i = 0;
    render(out, n, length, [&] {
        // Vibrato fades in after the swell, as a player would add it.
        float depth = 0.006f * dsp::smoothRamp(static_cast<float>(i++ - vibratoIn) / vibratoRamp);
        osc.setHz(n.hz * (1.0f + depth * vibrato.next()));
        uint32_t p = osc.phase();
        osc.step();
        float bright = 0.25f + 0.4f * swell.next();
        float v = 0, weight = 1;
        // Upper harmonics fall off geometrically; stop once they no longer matter.
        for (int k = 1; k <= harmonics && weight > 0.02f; ++k) {
            v += weight / k * dsp::sineAt(p * static_cast<uint32_t>(k));
            weight *= bright;
        }
        return env.next() * v;
    });
}

}  // namespace eng
