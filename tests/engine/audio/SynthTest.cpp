// Every synthesised sound: length, level, clean edges, seamless loops, determinism and
// the differences its arguments are meant to make.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/Synth.h"

namespace {

using eng::ClipPtr;
using eng::MusicKind;
using eng::Synth;
using namespace audio_test;

struct SoundCase {
    std::string name;
    std::function<ClipPtr()> make;
    float minSeconds, maxSeconds;
    bool loop;
};

std::vector<SoundCase> allSounds() {
    return {
        {"click", Synth::click, 0.03f, 0.2f, false},
        {"coin", Synth::coin, 0.3f, 1.0f, false},
        {"celebration", Synth::celebration, 1.0f, 1.5f, false},
        {"whoosh", Synth::whoosh, 0.3f, 1.0f, false},
        {"pop", Synth::pop, 0.05f, 0.3f, false},
        {"sparkle", Synth::sparkle, 0.4f, 1.5f, false},
        {"sponge", Synth::sponge, 0.2f, 0.8f, false},
        {"mumble", [] { return Synth::mumble(3); }, 1.2f, 1.8f, false},
        {"music_hub", [] { return Synth::musicLoop(MusicKind::Hub); }, 8.0f, 16.0f, true},
        {"music_gameplay", [] { return Synth::musicLoop(MusicKind::Gameplay); }, 8.0f, 16.0f, true},
        {"tattoo_machine", [] { return Synth::tattooMachine(2); }, 0.8f, 1.2f, true},
        {"spray", Synth::spray, 0.5f, 2.0f, true},
        {"laser", Synth::laser, 0.5f, 2.0f, true},
        {"razor", Synth::razor, 0.5f, 2.0f, true},
    };
}

class EverySound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(EverySound, HasItsLengthALevelLoudnessAndSilentEdges) {
    const SoundCase& sc = GetParam();
    ClipPtr clip = sc.make();
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->duration(), sc.minSeconds);
    EXPECT_LE(clip->duration(), sc.maxSeconds);

    // Never touching full scale means nothing clipped (and no NaN turned into a rail).
    int top = peak(*clip);
    EXPECT_LT(top, 32767);
    EXPECT_GT(top, 3000) << "barely audible";

    // Effects share one loudness, music and hums a quieter one; a sound may fall short
    // only where its peak would otherwise clip.
    double target = sc.loop ? Synth::kBackgroundLoudness : Synth::kEffectLoudness;
    double loud = loudness(*clip);
    if (top < 0.85 * 32767) {
        EXPECT_NEAR(loud, target, target * 0.1);
    } else {
        EXPECT_LE(loud, target * 1.1);
    }

    // Starting or stopping at a non-zero sample is a click.
    const int last = clip->frameCount() - 1;
    for (int16_t s : {clip->left(0), clip->right(0), clip->left(last), clip->right(last)}) EXPECT_LE(std::abs(s), 100);
}

INSTANTIATE_TEST_SUITE_P(Synth, EverySound, ::testing::ValuesIn(allSounds()),
                         [](const auto& info) { return info.param.name; });

// A hum that faded in or out, or whose filters restarted at the loop point, would dip or
// swell at every repeat.
TEST(SynthLoops, HumsKeepTheirLevelAcrossTheLoopPoint) {
    for (auto make : {+[] { return Synth::tattooMachine(0); }, +[] { return Synth::spray(); },
                      +[] { return Synth::laser(); }, +[] { return Synth::razor(); }}) {
        ClipPtr clip = make();
        double d = clip->duration();
        double whole = rms(*clip, 0, d);
        double head = rms(*clip, 0.005, 0.125);  // one laser pulse period each side
        double tail = rms(*clip, d - 0.125, d - 0.005);
        EXPECT_NEAR(head / whole, 1.0, 0.25) << clip->name();
        EXPECT_NEAR(tail / whole, 1.0, 0.25) << clip->name();
    }
}

TEST(SynthDeterminism, SameArgumentsSameSamplesDifferentSeedsDifferentSounds) {
    EXPECT_EQ(Synth::musicLoop(MusicKind::Hub)->samples(), Synth::musicLoop(MusicKind::Hub)->samples());
    EXPECT_EQ(Synth::mumble(5)->samples(), Synth::mumble(5)->samples());
    EXPECT_NE(Synth::mumble(5)->samples(), Synth::mumble(6)->samples());
    EXPECT_NE(Synth::musicLoop(MusicKind::Hub)->samples(), Synth::musicLoop(MusicKind::Gameplay)->samples());
}

TEST(SynthMachine, VariantsStepUpInPitchAndRepeatAfterTheLast) {
    double previous = 0;
    for (int v = 0; v < Synth::kMachineVariants; ++v) {
        double hz = pitch(*Synth::tattooMachine(v), 60, 400);
        ASSERT_GT(hz, 0) << "variant " << v;
        if (v > 0) {
            EXPECT_NEAR(hz / previous, std::pow(2.0, 2.0 / 12.0), 0.03) << "variant " << v;
        }
        previous = hz;
    }
    EXPECT_EQ(Synth::tattooMachine(Synth::kMachineVariants)->samples(), Synth::tattooMachine(0)->samples());
    EXPECT_EQ(Synth::tattooMachine(-1)->samples(), Synth::tattooMachine(Synth::kMachineVariants - 1)->samples());
}

TEST(SynthVoice, EverySeedGivesACleanBabbleOfTheSameLength) {
    // Seeds pick pitch, syllables and melody; none may clip, go silent or change length.
    for (int seed : {0, 1, 2, 17, 99, -4, 123456789}) {
        ClipPtr clip = Synth::mumble(seed);
        EXPECT_FLOAT_EQ(clip->duration(), 1.5f) << seed;
        int top = peak(*clip);
        EXPECT_LT(top, 32767) << seed;
        EXPECT_GT(top, 3000) << seed;
        EXPECT_LE(std::abs(clip->left(clip->frameCount() - 1)), 100) << seed;
    }
}

}  // namespace
