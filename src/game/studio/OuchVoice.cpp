/*
 * Synthesises a short cry sample by sample and hands it out through the sound bank. get() looks
 * the clip up by name and calls build() only when the bank has none under that name. build() sends
 * a stack of harmonics through two band filters whose centres glide over the cry, then applies an
 * envelope and soft clipping. Clip name and voice both go through wrap(), so equal wrapped
 * variants share one clip.
 */
#include "game/studio/OuchVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Dsp.h"
#include "engine/audio/SignalBuffer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"

namespace game {
namespace {

// The remainder of a negative int is negative in C++, hence the added kVariants and second modulo:
// -1 gives -1, then 2, then 2.
int wrap(int v) { return ((v % OuchVoice::kVariants) + OuchVoice::kVariants) % OuchVoice::kVariants; }

struct Voice {
    float pitch;     // Hz at the start of the cry
    float drop;      // semitones it falls by the end
    float length;    // seconds
    float wobble;    // vibrato depth
};
constexpr Voice kVoices[OuchVoice::kVariants] = {{430, 7, 0.42f, 0.02f}, {330, 5, 0.48f, 0.015f}, {510, 9, 0.38f, 0.04f}};

}  // namespace

std::string OuchVoice::clipName(int variant) { return "ouch_" + std::to_string(wrap(variant)); }

eng::ClipPtr OuchVoice::get(int variant) {
    std::string name = clipName(variant);
    if (!eng::SoundBank::has(name)) eng::SoundBank::put(name, build(variant));
    return eng::SoundBank::get(name);
}

eng::ClipPtr OuchVoice::build(int variant) {
    namespace dsp = eng::dsp;
    const Voice v = kVoices[wrap(variant)];
    eng::SignalBuffer b = eng::SignalBuffer::ofSeconds(v.length + 0.05f);
    dsp::Svf f1, f2;
    double phase = 0;
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        float p = std::clamp(t / v.length, 0.0f, 1.0f);
        // A sharp rise at the start ("o-"), then the pitch sags as the cry trails off.
        float bend = p < 0.12f ? 2.0f * p / 0.12f : 2.0f - (v.drop + 2.0f) * (p - 0.12f) / 0.88f;
        // The bend is in semitones: up 2 by p = 0.12, then down to -drop at p = 1. Voice 0 thus
        // ends near 430 * 2^(-7/12), about 287 Hz, before vibrato.
        float pitch = v.pitch * std::pow(2.0f, bend / 12.0f) * (1.0f + v.wobble * dsp::sine(7.5f * t));
        // Phase is summed step by step because the pitch changes each frame; computing it as pitch
        // times t would make the waveform jump.
        phase += pitch * dsp::kDt;
        float source = 0;
        // Harmonics weaken as 1/k and fade out over the last 600 Hz below the limit, so one that
        // crosses 4500 Hz as the pitch moves does not switch on or off abruptly.
        for (int k = 1; pitch * k < 4500.0f; ++k)
            source += std::clamp((4500.0f - pitch * k) / 600.0f, 0.0f, 1.0f) / k * dsp::sine(phase * k);
        // "ah" (900, 1350) gliding into "oo" (400, 900).
        float glide = dsp::smoothRamp((p - 0.15f) / 0.6f);
        // Retuning every 16th frame saves work, and frame 0 is included, so both filters are set
        // before they first process a sample.
        if (i % 16 == 0) {
            f1.set(900.0f + (400.0f - 900.0f) * glide, 5.0f);
            f2.set(1350.0f + (900.0f - 1350.0f) * glide, 7.0f);
        }
        float voiced = f1.process(source).band + 0.6f * f2.process(source).band;
        float env = dsp::held(t, v.length, 0.015f, 0.25f, 0.7f, 0.12f);
        float s = dsp::soft(1.8f * env * voiced);
        b.add(i, s, s);
    }
    return b.finishOneShot(clipName(variant), eng::Synth::kEffectLoudness, 0.003f, 0.05f);
}

}  // namespace game
