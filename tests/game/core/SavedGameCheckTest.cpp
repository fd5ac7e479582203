/*
 * Saves counters inside and outside their ranges, runs clampRanges() and reads them back, checking
 * both the corrected values and the returned count.
 */
#include "game/core/SavedGameCheck.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace {

namespace keys = game::keys;

TEST(SavedGameCheckTest, CountersOutsideTheirRangeAreClampedOnRead) {
    eng::Prefs::install(nullptr);
    eng::Prefs::setInt(keys::topLevelNumber, INT_MAX);  // the day shown would overflow
    eng::Prefs::setInt(keys::zavrelCurrentLevel, -3);
    eng::Prefs::setInt(keys::currentLevelForCatalog, 12);
    eng::Prefs::setInt(keys::myWalletPoints, -500);  // cash may be negative: left alone
    // Two corrections, the day and the level; the catalog's 12 is in range and is not counted.
    EXPECT_EQ(game::SavedGameCheck::clampRanges(), 2);
    // One below the maximum, so adding 1 to the day still fits an int.
    EXPECT_EQ(eng::Prefs::getInt(keys::topLevelNumber), INT_MAX - 1);
    EXPECT_EQ(eng::Prefs::getInt(keys::zavrelCurrentLevel), 0);
    EXPECT_EQ(eng::Prefs::getInt(keys::currentLevelForCatalog), 12);
    EXPECT_EQ(eng::Prefs::getInt(keys::myWalletPoints), -500);
    EXPECT_FALSE(eng::Prefs::hasKey(keys::zavrelCurrentCharacter)) << "absent keys stay absent";
    // The corrected values were written back, so a second pass finds nothing to change.
    EXPECT_EQ(game::SavedGameCheck::clampRanges(), 0);
    eng::Prefs::install(nullptr);
}

}  // namespace
