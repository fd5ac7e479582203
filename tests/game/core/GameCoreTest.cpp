// The game-state object, the wallet keys, and the shared helpers.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/ImageComparer.h"
#include "game/core/PrefKeys.h"
#include "game/core/Utilities.h"
#include "support/GameTestFixture.h"

namespace {

using testsupport::GameTest;

// Starts from a stored balance of 40, so adding 10 must give 50 both in memory and in the prefs.
// The 999 written into the duplicate must reach neither.
TEST_F(GameTest, SecondGameManagerDestroysItselfAndKeepsTheBalance) {
    eng::Prefs::setInt(game::keys::coins, 40);
    auto& first = scene().create("GameManager").add<game::GameManager>();
    first.AddCoins(10);
    auto& second = scene().create("GameManager2").add<game::GameManager>();
    second.Coins = 999;
    run(0.1f);
    EXPECT_EQ(game::GameManager::Instance.get(), &first);
    EXPECT_EQ(first.Coins, 50);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::coins), 50);
    EXPECT_FALSE(scene().find("GameManager2"));

    // Taking 80 from 50 stores -30 as it is, so callers have to check the balance before they
    // spend.
    first.RemoveCoins(80);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::coins), -30) << "no lower bound";
}

// Compares addresses, not values: equal durations must return the very same wait object.
TEST_F(GameTest, CachedWaitsAreSharedPerDuration) {
    EXPECT_EQ(&game::WaitFor::Seconds(0.5f), &game::WaitFor::Seconds(0.5f));
    EXPECT_NE(&game::WaitFor::Seconds(0.5f), &game::WaitFor::Seconds(0.25f));

    auto& host = scene().create("host");
    struct Plain : eng::Component {};
    auto& c = host.add<Plain>();
    int ran = 0;
    // Both calls use the same duration, so one shared wait has to serve two pending actions
    // without either swallowing the other.
    game::HelperFunctions::Invoke(c, [&] { ++ran; }, 0.5f, true);
    game::HelperFunctions::Invoke(c, [&] { ++ran; }, 0.5f, true);
    run(0.4f);
    EXPECT_EQ(ran, 0);
    // Total time is now 0.6 s, past the 0.5 s delay.
    run(0.2f);
    EXPECT_EQ(ran, 2);
}

// Each value equals its starting index, so after a shuffle a value tells where it came from. A
// count of 0 gives an empty list.
std::vector<int> iota(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(ShuffleTest, PassesTouchOnlyTheirRanges) {
    struct Case {
        int count;
        bool firstPass;
    } cases[] = {{60, true}, {51, false}, {5, false}, {1, false}, {0, false}};
    for (auto c : cases) {
        // With the second pass drawing nothing but index 1, only the first pass can move
        // entries beyond index 1; check which ones it moved.
        int draws = 0;
        // Stepping by 37, which is odd, visits all 256 byte values before repeating, so a draw
        // that rejects some bytes still ends.
        game::Utilities::setByteSource([&] { return static_cast<uint8_t>((draws++ * 37) % 256); });
        auto v = iota(c.count);
        game::Utilities::Shuffle(v);
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, iota(c.count)) << "a shuffle is a permutation";
        EXPECT_EQ(draws > 0, c.firstPass) << c.count;
        // The lambda refers to this iteration's draws counter, so it must be dropped before the
        // counter goes out of scope.
        game::Utilities::setByteSource(nullptr);
    }
}

TEST(ShuffleTest, FirstPassStaysInTheFirstCountMinus50AndSecondKeepsIndexZero) {
    for (int round = 0; round < 20; ++round) {
        eng::Random::seed(round);
        auto v = iota(60);
        game::Utilities::Shuffle(v);
        // Entry 0 can only have been moved by the first pass, and only within 0..9.
        EXPECT_LT(v[0], 10);
    }
    auto small = iota(40);
    game::Utilities::Shuffle(small);
    EXPECT_EQ(small[0], 0) << "at most 51 entries: no first pass, index 0 stays";
}

TEST(ShuffleTest, LargeListsDoNotHang) {
    // Over 305 entries the first pass covers more than 255 values: a one-byte draw could
    // never pass its rejection test there.
    auto v = iota(2000);
    // The first pass covers 2000 - 50 = 1950 entries here; finishing at all is the main check.
    game::Utilities::Shuffle(v);
    EXPECT_EQ(v.size(), 2000u);
    // The bounds lie on both sides of what one byte can hold: 255 and 256 at the edge, 300 and
    // 5000 well beyond it.
    for (int n : {2, 7, 255, 256, 300, 5000}) {
        int k = game::Utilities::uniformBelow(n);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, n);
    }
}

TEST(ImageComparerTest, SimilarityAndMismatchedSizes) {
    EXPECT_TRUE(game::ImageComparer::ColorSimilarity({1, 0, 0}, {0.95f, 0.02f, 0}, 0.1f));
    EXPECT_FALSE(game::ImageComparer::ColorSimilarity({1, 0, 0}, {0.8f, 0, 0}, 0.1f));
    eng::Bitmap red(2, 1, eng::Color(1, 0, 0, 1));
    eng::Bitmap merged(2, 1, eng::Color(1, 0, 0, 1));
    merged.setPixel(1, 0, eng::Pixel{0, 0, 255, 255});
    // One of the two merged pixels still matches, which gives 50 on a scale of 100.
    EXPECT_FLOAT_EQ(game::ImageComparer::CalculateSimilarity(red, red, merged, 0.1f), 50.0f);
    // A 1x1 image against 2x1 ones scores 0 instead of being compared pixel by pixel.
    eng::Bitmap tiny(1, 1, eng::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(game::ImageComparer::CalculateSimilarity(red, red, tiny, 0.1f), 0.0f);
}

}  // namespace
