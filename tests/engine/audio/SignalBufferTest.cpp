// The synthesiser's building blocks: the table sine, the noise source and the buffer
// operations every sound ends with (loop closing, loudness, conversion to PCM).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioTestSupport.h"
#include "engine/audio/Dsp.h"
#include "engine/audio/SignalBuffer.h"

namespace {

using eng::SignalBuffer;

TEST(Dsp, TableSineMatchesStdSinForAnyPhaseAndHarmonicPhasesStayExact) {
    for (int i = -3000; i <= 3000; ++i) {
        double cycles = i * 0.001237;
        ASSERT_NEAR(eng::dsp::sine(cycles), std::sin(2 * M_PI * cycles), 1e-4) << cycles;
    }
    // A 32-bit phase times k is the k-th harmonic even after the accumulator wrapped.
    eng::dsp::Osc osc(441.0f);
    for (int i = 0; i < 44100 * 3; ++i) osc.step();
    double cycles = 441.0 * 3;  // whole cycles: the phase is back near zero
    EXPECT_NEAR(eng::dsp::sineAt(osc.phase() * 3u), std::sin(2 * M_PI * 3 * cycles), 1e-3);
}

TEST(Dsp, NoiseIsRepeatableInRangeAndAliveForEverySeed) {
    for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        eng::dsp::Rng a(seed), b(seed);
        float lo = 1, hi = -1;
        for (int i = 0; i < 1000; ++i) {
            float x = a.bipolar();
            ASSERT_EQ(x, b.bipolar());
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        EXPECT_GE(lo, -1.0f);
        EXPECT_LT(hi, 1.0f);
        EXPECT_GT(hi - lo, 1.8f) << "seed " << seed << " gives a stuck generator";
    }
    EXPECT_NE(eng::dsp::Rng(1).next(), eng::dsp::Rng(2).next());
}

TEST(SignalBuffer, WrappedWritesCarryOnAtTheStart) {
    SignalBuffer b(10);
    b.addWrapped(-1, 1, 0);
    b.addWrapped(10, 0, 2);
    EXPECT_EQ(b.channel(0)[9], 1);
    EXPECT_EQ(b.channel(1)[0], 2);

    SignalBuffer w(10);
    w.write(8.0f / 44100, 4, 0, 1, true, [] { return 1.0f; });  // frames 8, 9, 0, 1
    SignalBuffer d(10);
    d.write(8.0f / 44100, 4, 0, 1, false, [] { return 1.0f; });  // frames 8, 9 only
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(w.channel(0)[i], (i >= 8 || i <= 1) ? 1.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(d.channel(0)[i], i >= 8 ? 1.0f : 0.0f) << i;
    }
}

TEST(SignalBuffer, CloseLoopMovesTheLoopPointToAQuietMomentAndEndsAtSilence) {
    // A 20 Hz cosine of whole cycles is seamless but starts at its peak: playing it clicks.
    SignalBuffer b(44100);
    for (int i = 0; i < b.frames(); ++i) {
        float v = static_cast<float>(std::cos(2 * M_PI * 20 * i / 44100.0));
        b.add(i, 0.8f * v, 0.5f * v);
    }
    b.closeLoop(0.0015f, -1);
    const auto& l = b.channel(0);
    EXPECT_NEAR(l.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(l.back(), 0.0f, 1e-3f);
    // Around the seam the tone itself is near a zero crossing, so the short dip there
    // takes almost nothing away; left at the peak, these would be near 0.8.
    float nearSeam = 0;
    for (int i = 0; i < 88; ++i) nearSeam = std::max({nearSeam, std::fabs(l[i]), std::fabs(l[l.size() - 1 - i])});
    EXPECT_LT(nearSeam, 0.2f);
    float worst = std::fabs(l.front() - l.back());
    for (size_t i = 1; i < l.size(); ++i) worst = std::max(worst, std::fabs(l[i] - l[i - 1]));
    EXPECT_LT(worst, 0.01f) << "a step anywhere in the loop, the seam included";
    EXPECT_NEAR(b.peak(), 0.8f, 1e-3f) << "the tone itself is kept";
}

TEST(SignalBuffer, NormalizeReachesTheLoudnessUnlessThePeakWouldClip) {
    SignalBuffer quiet(4410);
    for (int i = 0; i < quiet.frames(); ++i) quiet.add(i, 0.01f * std::sin(i * 0.1f), 0.01f * std::sin(i * 0.1f));
    quiet.normalize(0.2f);
    EXPECT_NEAR(quiet.peak(), 0.2f * std::sqrt(2.0f), 0.01f);  // a sine's peak is RMS x sqrt 2

    SignalBuffer spike(4410);
    spike.add(100, 0.05f, 0.0f);  // tiny RMS, so reaching the loudness would need a huge gain
    spike.normalize(0.2f, 0.89f);
    EXPECT_FLOAT_EQ(spike.peak(), 0.89f);

    SignalBuffer silent(4410);
    silent.normalize(0.2f);
    EXPECT_EQ(silent.peak(), 0.0f);
}

TEST(SignalBuffer, ToClipSilencesInvalidSamplesAndClampsOverload) {
    audio_test::LogCatcher log;
    SignalBuffer b(4);
    b.add(0, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    b.add(1, 2.0f, -2.0f);
    b.add(2, 0.5f, -0.25f);
    auto clip = b.toClip("test");
    EXPECT_EQ(clip->name(), "test");
    EXPECT_EQ(clip->frameCount(), 4);
    EXPECT_EQ(clip->left(0), 0);
    EXPECT_EQ(clip->right(0), 0);
    EXPECT_EQ(clip->left(1), 32767);
    EXPECT_EQ(clip->right(1), -32767);
    EXPECT_EQ(clip->left(2), 16384);
    EXPECT_EQ(clip->right(2), -8192);
    EXPECT_EQ(log.count("2 invalid samples"), 1);
}

}  // namespace
