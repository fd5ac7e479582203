/*
 * Pays day rewards through DayReward and reads the wallet back from Prefs, which is reinstalled
 * around each test. The cases cover repeated payment for one day and a sum beyond the int range.
 */
#include "game/core/DayReward.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace {

using game::DayReward;
namespace keys = game::keys;

class DayRewardTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Prefs::install(nullptr); }
    void TearDown() override { eng::Prefs::install(nullptr); }
};

TEST_F(DayRewardTest, ADayReplayedAfterAStopIsNotPaidTwice) {
    eng::Prefs::setInt(keys::topLevelNumber, 3);
    eng::Prefs::setInt(keys::myWalletPoints, 100);
    EXPECT_TRUE(DayReward::pay(200));
    // The game stopped before the hub moved the day on: the same day is finished again.
    EXPECT_FALSE(DayReward::pay(200));
    EXPECT_EQ(eng::Prefs::getInt(keys::myWalletPoints), 300);

    // A new day number makes payment possible again: 300 + 200 gives 500.
    eng::Prefs::setInt(keys::topLevelNumber, 4);
    EXPECT_TRUE(DayReward::pay(200));
    EXPECT_EQ(eng::Prefs::getInt(keys::myWalletPoints), 500);
}

TEST_F(DayRewardTest, CashAtTheLimitStaysThere) {
    eng::Prefs::setInt(keys::myWalletPoints, INT_MAX - 50);
    // The full sum would pass INT_MAX by 150; the payment still counts as made.
    EXPECT_TRUE(DayReward::pay(200));
    EXPECT_EQ(eng::Prefs::getInt(keys::myWalletPoints), INT_MAX);
}

}  // namespace
