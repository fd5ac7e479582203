// Interface and reward sounds: click, coin, celebration, whoosh, pop, sparkle.
// Tool hums live in SynthTools.cpp, the voice in SynthVoice.cpp, music in SynthMusic.cpp.
#include "engine/audio/Synth.h"

#include <cmath>

#include "engine/audio/Dsp.h"
#include "engine/audio/Instruments.h"
#include "engine/audio/SignalBuffer.h"

namespace eng {

ClipPtr Synth::click() {
    SignalBuffer b = SignalBuffer::ofSeconds(0.09f);
    dsp::Rng rng(11);
    dsp::OnePoleLowpass lp(2800);
    double phase = 0;
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        // A quick downward chirp reads as a soft "pop" rather than a hard tick.
        float hz = 650.0f + 900.0f * std::exp(-t / 0.008f);
        phase += hz * dsp::kDt;
        float tone = dsp::strike(t, 0.0015f, 0.016f) * dsp::sine(phase);
        float body = 0.35f * dsp::strike(t, 0.001f, 0.012f) * dsp::sine(280.0f * t);
        float tap = 0.25f * dsp::strike(t, 0.0005f, 0.003f) * lp.process(rng.bipolar());
        b.add(i, tone + body + tap, tone + body + tap);
    }
    return b.finishOneShot("click", kEffectLoudness, 0.001f, 0.02f);
}

ClipPtr Synth::coin() {
    SignalBuffer b = SignalBuffer::ofSeconds(0.6f);
    // B5 then E6, a fourth up: the classic bright "ding-ding".
    Instruments::bell(b, {0.0f, dsp::midiHz(83), 0.45f, -0.1f}, 0.03f);
    Instruments::bell(b, {0.07f, dsp::midiHz(88), 0.55f, 0.1f}, 0.075f);
    // A quiet octave on top adds sparkle without getting shrill.
    Instruments::bell(b, {0.07f, dsp::midiHz(100), 0.08f, 0.2f}, 0.04f);
    return b.finishOneShot("coin", kEffectLoudness, 0.001f, 0.05f);
}

ClipPtr Synth::celebration() {
    SignalBuffer b = SignalBuffer::ofSeconds(1.2f);
    // Rising C major arpeggio, growing and moving left to right...
    const float arp[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        float pan = -0.5f + 0.25f * i;
        Instruments::mallet(b, {0.075f * i, dsp::midiHz(arp[i]), 0.2f + 0.05f * i, pan}, 0.12f);
        Instruments::bell(b, {0.075f * i, dsp::midiHz(arp[i] + 12), 0.08f, pan}, 0.05f);
    }
    // ...landing on a held chord with a short pickup, fanfare style.
    const float chord[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) {
        float pan = -0.3f + 0.2f * i;
        Instruments::horn(b, {0.33f, dsp::midiHz(chord[i] + 12), 0.10f, pan}, 0.1f);
        Instruments::horn(b, {0.45f, dsp::midiHz(chord[i]), 0.16f, pan}, 0.75f);
    }
    Instruments::bass(b, {0.45f, dsp::midiHz(48), 0.35f, 0}, 0.72f);
    // Glitter over the chord.
    dsp::Rng rng(7);
    const float glitter[] = {96, 100, 103, 108, 105, 100, 103, 108};
    for (int i = 0; i < 8; ++i)
        Instruments::bell(b, {0.5f + 0.07f * i + rng.range(0, 0.02f), dsp::midiHz(glitter[i]), 0.05f, rng.bipolar() * 0.7f}, 0.04f);
    return b.finishOneShot("celebration", kEffectLoudness, 0.002f, 0.08f);
}

ClipPtr Synth::whoosh() {
    const float length = 0.55f;
    SignalBuffer b = SignalBuffer::ofSeconds(length);
    dsp::Rng rng(23);
    dsp::Svf band;
    dsp::OnePoleLowpass body(500);
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        float x = t / length;
        // The centre frequency rises to a peak just before the middle and falls again,
        // like air rushing past.
        float hz = 350.0f * std::pow(8.0f, std::sin(dsp::kPi * std::pow(x, 0.8f)));
        if (i % 8 == 0) band.set(hz, 1.4f);
        float noise = rng.bipolar();
        float v = band.process(noise).band + 0.3f * body.process(noise);
        float env = std::pow(std::sin(dsp::kPi * std::pow(x, 0.75f)), 2.0f);
        b.addPanned(i, env * v, -0.7f + 1.4f * x);
    }
    return b.finishOneShot("whoosh", kEffectLoudness, 0.005f, 0.03f);
}

ClipPtr Synth::pop() {
    SignalBuffer b = SignalBuffer::ofSeconds(0.15f);
    dsp::Rng rng(5);
    dsp::OnePoleLowpass lp(4000);
    double phase = 0;
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        // Bubbles pop with an upward chirp.
        float hz = 380.0f + 900.0f * (1.0f - std::exp(-t / 0.018f));
        phase += hz * dsp::kDt;
        float v = dsp::strike(t, 0.001f, 0.03f) * dsp::sine(phase);
        v += 0.2f * dsp::strike(t, 0.0004f, 0.002f) * lp.process(rng.bipolar());
        b.add(i, v, v);
    }
    return b.finishOneShot("pop", kEffectLoudness, 0.0008f, 0.03f);
}

ClipPtr Synth::sparkle() {
    SignalBuffer b = SignalBuffer::ofSeconds(0.9f);
    dsp::Rng rng(41);
    // High pentatonic notes mostly rising, spread across the stereo field.
    const float notes[] = {93, 96, 98, 100, 103, 105, 108, 110};
    for (int i = 0; i < 12; ++i) {
        float start = 0.045f * i + rng.range(0.0f, 0.02f);
        int pick = std::min(7, i * 8 / 12 + rng.below(2));
        float amp = 0.22f * (1.0f - 0.04f * i);
        Instruments::bell(b, {start, dsp::midiHz(notes[pick]), amp, rng.bipolar() * 0.8f}, rng.range(0.05f, 0.09f));
    }
    // A breath of airy noise underneath.
    dsp::Svf air(9000, 0.7f);
    for (int i = 0; i < b.frames(); ++i) {
        float t = i * dsp::kDt;
        float v = 0.03f * dsp::strike(t, 0.08f, 0.2f) * air.process(rng.bipolar()).high;
        b.add(i, v, v * 0.8f);
    }
    return b.finishOneShot("sparkle", kEffectLoudness, 0.001f, 0.1f);
}

}  // namespace eng
