// The customers' cartoon babble: a buzzy voice source shaped by two moving vowel
// resonances, chopped into syllables with a little melody. The seed picks the voice's
// pitch, its syllables and whether the phrase ends like a question.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Dsp.h"
#include "engine/audio/SignalBuffer.h"
#include "engine/audio/Synth.h"

namespace eng {

namespace {

struct Vowel {
    float f1, f2;
};
// Roughly "ah", "eh", "ee", "oh", "oo", "uh", raised a little for a small cartoon mouth.
constexpr Vowel kVowels[] = {{900, 1350}, {560, 2050}, {340, 2500}, {560, 1000}, {400, 900}, {700, 1400}};

struct Syllable {
    float start, length, pitch, amp;
    Vowel vowel;
    bool hiss;  // starts with a "s"/"t"-like burst of noise
};

}  // namespace

ClipPtr Synth::mumble(int seed) {
    const float total = 1.5f;
    SignalBuffer b = SignalBuffer::ofSeconds(total);
    dsp::Rng rng(static_cast<uint32_t>(seed) * 2654435761u + 17u);

    const float basePitch = rng.range(200.0f, 320.0f);
    const bool question = rng.below(2) == 1;
    const float steps[] = {-2, 0, 0, 2, 3, 5};

    std::vector<Syllable> syllables;
    for (float t = 0.03f; t < 1.25f;) {
        Syllable s;
        s.start = t;
        s.length = rng.range(0.09f, 0.17f);
        s.pitch = basePitch * std::pow(2.0f, steps[rng.below(6)] / 12.0f);
        s.amp = rng.range(0.7f, 1.0f);
        s.vowel = kVowels[rng.below(6)];
        s.hiss = rng.uniform() < 0.35f;
        syllables.push_back(s);
        // Every few syllables a longer pause, like a word break.
        t += s.length + (syllables.size() % 3 == 0 ? rng.range(0.06f, 0.1f) : rng.range(0.015f, 0.04f));
    }
    // The last syllable carries the phrase's tune: up for a question, down otherwise.
    Syllable& last = syllables.back();
    last.length = std::min(std::max(last.length, 0.16f), total - 0.05f - last.start);
    const float endBend = question ? 5.0f : -4.0f;

    dsp::Svf f1, f2, hissBand(4200, 1.5f);
    float pitch = syllables.front().pitch, form1 = syllables.front().vowel.f1, form2 = syllables.front().vowel.f2;
    double phase = 0;
    size_t current = 0;
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        while (current + 1 < syllables.size() && t >= syllables[current + 1].start) ++current;
        const Syllable& s = syllables[current];
        float local = t - s.start;
        float progress = std::clamp(local / s.length, 0.0f, 1.0f);

        // Pitch glides between syllables and sags a little within each one.
        float target = s.pitch * std::pow(2.0f, -0.8f * progress / 12.0f);
        if (current + 1 == syllables.size()) target *= std::pow(2.0f, endBend * progress * progress / 12.0f);
        pitch += (target - pitch) * (1.0f - std::exp(-dsp::kDt / 0.015f));
        float vibrato = 1.0f + 0.012f * dsp::sine(6.0f * t);
        phase += pitch * vibrato * dsp::kDt;

        // Band-limited sawtooth, the buzz of the vocal folds. Top harmonics fade out
        // smoothly so a pitch change never switches one on abruptly.
        float source = 0;
        float f = pitch * vibrato;
        for (int k = 1; f * k < 4500.0f; ++k) source += std::clamp((4500.0f - f * k) / 600.0f, 0.0f, 1.0f) / k * dsp::sine(phase * k);

        float glide = 1.0f - std::exp(-dsp::kDt / 0.025f);
        form1 += (s.vowel.f1 - form1) * glide;
        form2 += (s.vowel.f2 - form2) * glide;
        if (i % 16 == 0) {
            f1.set(form1, 5.0f);
            f2.set(form2, 7.0f);
        }
        float voiced = f1.process(source).band + 0.6f * f2.process(source).band;

        float env = s.amp * dsp::held(local, s.length, 0.018f, 0.3f, 0.75f, 0.035f);
        float noise = hissBand.process(rng.bipolar()).band;
        float hiss = s.hiss ? 0.5f * dsp::strike(local, 0.003f, 0.012f) * (1.0f - dsp::smoothRamp((local - 0.02f) / 0.02f)) : 0.0f;
        float v = dsp::soft(1.5f * env * voiced) + hiss * noise;
        b.add(i, v, v);
    }
    return b.finishOneShot("mumble_" + std::to_string(seed), kEffectLoudness, 0.003f, 0.06f);
}

}  // namespace eng
