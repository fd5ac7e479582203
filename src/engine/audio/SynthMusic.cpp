// The two music loops.
//
//   Hub       90 BPM, 4 bars: Fmaj7 Em7 Dm7 Cmaj7 on a mellow electric piano with a
//             ping-pong echo, round bass, a swung boom-bap beat and soft vinyl crackle.
//   Gameplay  100 BPM, 4 bars: C Am F G as rolling mallet arpeggios over a quiet pad,
//             light bass, shaker and rim clicks. Thinner, so it stays out of the way.
//
// Every note is written with wrap-around, filters and echoes run circularly, and each
// loop is exactly 16 beats long in whole frames, so the end flows into the start.
#include <cmath>
#include <vector>

#include "engine/audio/Dsp.h"
#include "engine/audio/Instruments.h"
#include "engine/audio/SignalBuffer.h"
#include "engine/audio/Synth.h"

namespace eng {

namespace {

constexpr int kBeatsPerLoop = 16;

struct Groove {
    float beatSeconds;
    float swing;  // how late the off-beat eighths fall, in beats
    // Time of a beat position (in beats), with swing applied to off-beat eighths.
    float at(float beat) const {
        float frac = beat - std::floor(beat);
        bool offEighth = std::fabs(frac - 0.5f) < 1e-3f;
        return (beat + (offEighth ? swing : 0.0f)) * beatSeconds;
    }
};

void addBus(SignalBuffer& mix, const SignalBuffer& bus, float gain) {
    for (int c = 0; c < 2; ++c) {
        auto& dst = mix.channel(c);
        const auto& src = bus.channel(c);
        for (size_t i = 0; i < dst.size(); ++i) dst[i] += gain * src[i];
    }
}

void lowpassCircular(SignalBuffer& b, float hz) {
    for (int c = 0; c < 2; ++c) {
        dsp::OnePoleLowpass f(hz);
        b.filter(c, [&](float x) { return f.process(x); }, true);
    }
}

// Stereo ping-pong echo on a loop: each repeat jumps sides. Run twice round the loop so
// echoes of the last notes land at the start as they would in a longer recording.
void pingPong(SignalBuffer& b, int delayFrames, float feedback, float mix) {
    const int n = b.frames();
    if (n == 0) return;
    std::vector<float> wl(n, 0.0f), wr(n, 0.0f);
    auto& l = b.channel(0);
    auto& r = b.channel(1);
    const int d = delayFrames % n;
    dsp::OnePoleLowpass dark(2500);  // each repeat a little duller
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            int j = (i - d + n) % n;
            wl[i] = dark.process(0.5f * (l[i] + r[i]) + feedback * wr[j]);
            wr[i] = wl[j];
        }
    for (int i = 0; i < n; ++i) {
        int j = (i - d + n) % n;
        l[i] += mix * wl[j];
        r[i] += mix * wr[j];
    }
}

// ---- drums ----

void kick(SignalBuffer& out, float start, float amp) {
    dsp::Osc osc;
    dsp::Decay drop(0.035f);
    dsp::StrikeEnv env(0.0015f, 0.17f);
    out.write(start, static_cast<int>(0.45f * dsp::kRate), 0, amp, true, [&] {
        osc.setHz(48.0f + 70.0f * drop.next());  // the pitch falls fast: the "boom"
        return env.next() * osc.next();
    });
}

void snare(SignalBuffer& out, float start, float amp, dsp::Rng& rng) {
    dsp::Svf band(1900, 0.8f);
    dsp::Osc body(185);
    dsp::StrikeEnv noiseEnv(0.001f, 0.07f), bodyEnv(0.001f, 0.04f);
    out.write(start, static_cast<int>(0.3f * dsp::kRate), 0.05f, amp, true, [&] {
        return band.process(rng.bipolar()).band * noiseEnv.next() + 0.5f * bodyEnv.next() * body.next();
    });
}

void hat(SignalBuffer& out, float start, float amp, float decay, float pan, float hz, dsp::Rng& rng) {
    dsp::Svf hp(hz, 0.9f);
    dsp::StrikeEnv env(0.001f, decay);
    out.write(start, static_cast<int>(decay * 7.0f * dsp::kRate), pan, amp, true,
              [&] { return env.next() * hp.process(rng.bipolar()).high; });
}

void rim(SignalBuffer& out, float start, float amp, dsp::Rng& rng) {
    dsp::Svf band(2500, 2.0f);
    dsp::Osc tone(1650);
    dsp::StrikeEnv env(0.0008f, 0.012f);
    out.write(start, static_cast<int>(0.08f * dsp::kRate), 0.15f, amp, true,
              [&] { return env.next() * (0.6f * tone.next() + band.process(rng.bipolar()).band); });
}

// Dust on the record: a faint hiss and sparse soft crackles.
void vinyl(SignalBuffer& out, dsp::Rng& rng) {
    const int n = out.frames();
    dsp::OnePoleLowpass hissTone(3500);
    for (int i = 0; i < n; ++i) {
        float v = 0.004f * hissTone.process(rng.bipolar());
        out.add(i, v, v);
    }
    int crackles = static_cast<int>(out.seconds() * 12);
    for (int k = 0; k < crackles; ++k) {
        int at = rng.below(n);
        float amp = rng.range(0.01f, 0.05f);
        float pan = rng.bipolar() * 0.6f;
        dsp::OnePoleLowpass tone(rng.range(1500, 5000));
        int i = 0;
        out.write(static_cast<float>(at) / dsp::kRate, 60, pan, amp * 4, true,
                  [&] { return tone.process(i++ < 3 ? rng.bipolar() : 0.0f); });
    }
}

// ---- the two tracks ----

ClipPtr hubLoop() {
    const Groove g{60.0f / 90.0f, 0.08f};
    const int frames = static_cast<int>(std::lround(kBeatsPerLoop * g.beatSeconds * dsp::kRate));
    SignalBuffer keys(frames), low(frames), drums(frames), mix(frames);
    dsp::Rng rng(2024);

    struct Bar {
        float chord[4];
        float root;
    };
    const Bar bars[4] = {{{53, 57, 60, 64}, 41}, {{52, 55, 59, 62}, 40}, {{50, 53, 57, 60}, 38}, {{52, 55, 59, 62}, 36}};
    for (int bar = 0; bar < 4; ++bar) {
        float b0 = bar * 4.0f;
        const Bar& b = bars[bar];
        // Two hits per bar, the second pushed onto the "and" of two; each note strummed
        // slightly later than the one below.
        for (int k = 0; k < 4; ++k) {
            float pan = -0.35f + 0.23f * k;
            float strum = 0.014f * k;
            Instruments::electricPiano(keys, {g.at(b0) + strum, dsp::midiHz(b.chord[k]), 0.16f, pan, true}, 1.45f * g.beatSeconds);
            Instruments::electricPiano(keys, {g.at(b0 + 1.5f) + strum, dsp::midiHz(b.chord[k]), 0.11f, pan, true},
                                       2.35f * g.beatSeconds);
        }
        Instruments::bass(low, {g.at(b0), dsp::midiHz(b.root), 0.42f, 0, true}, 1.8f * g.beatSeconds);
        Instruments::bass(low, {g.at(b0 + 2.5f), dsp::midiHz(b.root + 7), 0.32f, 0, true}, 0.9f * g.beatSeconds);
        Instruments::bass(low, {g.at(b0 + 3.5f), dsp::midiHz(b.root + 12), 0.22f, 0, true}, 0.4f * g.beatSeconds);

        kick(drums, g.at(b0), 0.7f);
        kick(drums, g.at(b0 + 2.5f), 0.55f);
        snare(drums, g.at(b0 + 1), 0.28f, rng);
        snare(drums, g.at(b0 + 3), 0.28f, rng);
        for (int e = 0; e < 8; ++e) {
            bool onBeat = e % 2 == 0;
            hat(drums, g.at(b0 + e * 0.5f), onBeat ? 0.09f : 0.06f, onBeat ? 0.025f : 0.018f, 0.25f, 7500, rng);
        }
    }
    // A lazy two-note answer every other bar, up high on the bell.
    const float answer[2][2] = {{81, 79}, {77, 76}};
    for (int k = 0; k < 2; ++k) {
        float b0 = k * 8.0f;
        Instruments::bell(keys, {g.at(b0 + 2.5f), dsp::midiHz(answer[k][0]), 0.06f, 0.3f, true}, 0.35f);
        Instruments::bell(keys, {g.at(b0 + 3.0f), dsp::midiHz(answer[k][1]), 0.06f, 0.35f, true}, 0.5f);
    }

    lowpassCircular(keys, 3200);
    pingPong(keys, static_cast<int>(0.75f * g.beatSeconds * dsp::kRate), 0.35f, 0.3f);
    lowpassCircular(drums, 8000);
    vinyl(mix, rng);
    addBus(mix, keys, 1.0f);
    addBus(mix, low, 0.9f);
    addBus(mix, drums, 0.8f);
    lowpassCircular(mix, 10000);
    // Look only a few milliseconds for the loop point, so the downbeat stays on time.
    return mix.finishLoop("music_hub", Synth::kBackgroundLoudness, 0.004f);
}

ClipPtr gameplayLoop() {
    const Groove g{60.0f / 100.0f, 0.0f};
    const int frames = static_cast<int>(std::lround(kBeatsPerLoop * g.beatSeconds * dsp::kRate));
    SignalBuffer tune(frames), pad(frames), low(frames), drums(frames), mix(frames);
    dsp::Rng rng(77);

    struct Bar {
        float arp[5];  // root, third, fifth, octave, tenth
        float pad[3];
        float root;
    };
    const Bar bars[4] = {{{72, 76, 79, 84, 88}, {60, 64, 67}, 48},
                         {{69, 72, 76, 81, 84}, {57, 60, 64}, 45},
                         {{65, 69, 72, 77, 81}, {57, 60, 65}, 41},
                         {{67, 71, 74, 79, 83}, {55, 59, 62}, 43}};
    const int pattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int bar = 0; bar < 4; ++bar) {
        float b0 = bar * 4.0f;
        const Bar& b = bars[bar];
        for (int e = 0; e < 8; ++e) {
            float amp = e % 2 == 0 ? 0.2f : 0.14f;
            float pan = e % 2 == 0 ? -0.3f : 0.3f;
            Instruments::mallet(tune, {g.at(b0 + e * 0.5f), dsp::midiHz(b.arp[pattern[e]]), amp, pan, true}, 0.2f);
        }
        for (int k = 0; k < 3; ++k)
            Instruments::horn(pad, {g.at(b0), dsp::midiHz(b.pad[k]), 0.035f, -0.4f + 0.4f * k, true}, 3.9f * g.beatSeconds);
        Instruments::bass(low, {g.at(b0), dsp::midiHz(b.root), 0.3f, 0, true}, 0.9f * g.beatSeconds);
        Instruments::bass(low, {g.at(b0 + 2), dsp::midiHz(b.root + 7), 0.24f, 0, true}, 0.9f * g.beatSeconds);

        kick(drums, g.at(b0), 0.35f);
        rim(drums, g.at(b0 + 1), 0.16f, rng);
        rim(drums, g.at(b0 + 3), 0.16f, rng);
        for (int s = 0; s < 16; ++s)
            hat(drums, g.at(b0 + s * 0.25f), s % 2 == 0 ? 0.05f : 0.03f, 0.02f, -0.2f, 5500, rng);
    }
    // A bell sings the top of each chord on the last beat of the bar.
    for (int bar = 0; bar < 4; ++bar)
        Instruments::bell(tune, {g.at(bar * 4.0f + 3.0f), dsp::midiHz(bars[bar].arp[4] + 12), 0.05f, 0.4f, true}, 0.3f);

    lowpassCircular(pad, 2500);
    lowpassCircular(drums, 10000);
    addBus(mix, tune, 1.0f);
    addBus(mix, pad, 1.0f);
    addBus(mix, low, 0.8f);
    addBus(mix, drums, 0.8f);
    lowpassCircular(mix, 11000);
    return mix.finishLoop("music_gameplay", Synth::kBackgroundLoudness, 0.004f);
}

}  // namespace

ClipPtr Synth::musicLoop(MusicKind kind) { return kind == MusicKind::Hub ? hubLoop() : gameplayLoop(); }

}  // namespace eng
