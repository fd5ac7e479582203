// Sounds by name: built once, named as asked, unknown names answered safely.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/SoundBank.h"

namespace {

using eng::SoundBank;

class SoundBankTest : public ::testing::Test {
protected:
    // The bank is reached through static calls, so its clips outlive a single test. Clearing on
    // both sides lets cachedCount() start from zero and keeps the silence that one test puts under
    // "click" from reaching another.
    void SetUp() override { SoundBank::clear(); }
    void TearDown() override { SoundBank::clear(); }
};

TEST_F(SoundBankTest, BuildsEachSoundOnceAndNamesItAsAsked) {
    auto first = SoundBank::get("click");
    ASSERT_TRUE(first);
    EXPECT_EQ(SoundBank::get("click"), first) << "the same clip, not a second build";
    EXPECT_EQ(SoundBank::cachedCount(), 1);

    // Numbered names: variant and seed, 0 when left out. The clip carries the name it was
    // asked for, which is what play counts are kept under.
    struct Case {
        const char* name;
        const char* sameSoundAs;
    };
    // Machine variants wrap around after the last one, so number 8 lands on the same sound as
    // number 2.
    for (Case c : {Case{"tattoo_machine", "tattoo_machine_0"}, Case{"tattoo_machine_8", "tattoo_machine_2"},
                   Case{"mumble", "mumble_0"}}) {
        auto a = SoundBank::get(c.name), b = SoundBank::get(c.sameSoundAs);
        ASSERT_TRUE(a && b) << c.name;
        EXPECT_EQ(a->name(), c.name);
        // Samples are compared rather than pointers, because two names for one sound still need
        // separate clips, each carrying its own name.
        EXPECT_EQ(a->samples(), b->samples()) << c.name;
    }
    EXPECT_NE(SoundBank::get("mumble_1")->samples(), SoundBank::get("mumble_2")->samples());
}

// A clip is handed out before it is synthesised; the length it gives then must be the
// length of the sound it becomes, or a silent run would time sounds differently.
TEST_F(SoundBankTest, EveryListedNameBuildsWithItsLengthKnownBeforeItsSamples) {
    audio_test::LogCatcher log;
    for (const char* name : {"click", "coin", "celebration", "whoosh", "pop", "sparkle", "music_hub", "music_gameplay",
                             "tattoo_machine_3", "tattoo_machine_5", "spray", "sponge", "laser", "razor", "mumble_1",
                             "mumble_7", "mumble_12"}) {
        EXPECT_TRUE(SoundBank::has(name)) << name;
        auto clip = SoundBank::get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->rendered()) << name;
        int frames = clip->frameCount();
        EXPECT_GT(frames, 0) << name;
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(frames) * 2) << name;
        EXPECT_EQ(clip->frameCount(), frames) << name;
    }
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SoundBankTest, UnknownNamesGiveNothingAndWarnOncePerName) {
    audio_test::LogCatcher log;
    // Most of these are near misses: wrong case, a separator with no number, letters in or after
    // the number, a doubled separator.
    for (const char* bad : {"", "Click", "boing", "tattoo_machine_", "tattoo_machine_x", "mumble_1x", "mumble__1"}) {
        EXPECT_FALSE(SoundBank::has(bad)) << bad;
        EXPECT_EQ(SoundBank::get(bad), nullptr) << bad;
        EXPECT_EQ(SoundBank::get(bad), nullptr) << bad;
    }
    // Seven names are each queried three times, once by has() and twice by get(), yet leave 7
    // warnings and not 21.
    EXPECT_EQ(log.warnings.size(), 7u);
    EXPECT_EQ(log.count("'boing'"), 1);
    EXPECT_EQ(SoundBank::cachedCount(), 0);
}

TEST_F(SoundBankTest, PutRegistersOrReplacesAndIgnoresEmptyClips) {
    audio_test::LogCatcher log;
    auto tone = eng::AudioClip::silence("tone", 0.1f);
    SoundBank::put("click", tone);
    SoundBank::put("custom", tone);
    EXPECT_EQ(SoundBank::get("click"), tone);
    EXPECT_TRUE(SoundBank::has("custom"));
    // A null clip is refused with a warning and the entry already under that name stays.
    SoundBank::put("custom", nullptr);
    EXPECT_EQ(SoundBank::get("custom"), tone);
    EXPECT_EQ(log.count("empty clip"), 1);
}

}  // namespace
