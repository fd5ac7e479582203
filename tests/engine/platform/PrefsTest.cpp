/*
 * Checks the static Prefs facade over a store that can be swapped: in memory, in a directory on
 * disk, and at the limits of int. The installed store is shared by the whole process, so each test
 * installs its own first and ends with install(nullptr), which leaves an empty in-memory store for
 * the next.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace fs = std::filesystem;
using eng::Prefs;
using eng::PrefsStore;

namespace {

TEST(PrefsTest, WithoutInstalledStoreValuesStayInMemory) {
    Prefs::install(nullptr);
    EXPECT_FALSE(Prefs::store().persistent());
    EXPECT_EQ(Prefs::getInt("coins"), 0);
    Prefs::setInt("coins", 12);
    Prefs::setString("selectedWall", "brick");
    Prefs::setFloat("volume", 0.5f);
    EXPECT_EQ(Prefs::getInt("coins"), 12);
    EXPECT_EQ(Prefs::getString("selectedWall"), "brick");
    EXPECT_EQ(Prefs::getFloat("volume"), 0.5f);
    EXPECT_TRUE(Prefs::hasKey("coins"));

    // Installing nothing again starts over, so one test cannot leak into the next.
    Prefs::install(nullptr);
    EXPECT_FALSE(Prefs::hasKey("coins"));
}

TEST(PrefsTest, InstalledStoreReceivesEveryWrite) {
    std::string dir = (fs::temp_directory_path() / "ts-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);

    Prefs::install(PrefsStore::open(dir));
    EXPECT_TRUE(Prefs::store().persistent());
    Prefs::setInt("myWalletPoints", 250);
    Prefs::setString("level1part", "1,0,0");
    auto all = Prefs::all();
    // The directory is new, so only these two keys exist. The first entry is the key written
    // second, so all() does not follow write order.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "level1part");

    // A second connection sees the writes before the facade lets go of its store.
    auto other = PrefsStore::open(dir);
    EXPECT_EQ(other->getInt("myWalletPoints"), 250);
    EXPECT_EQ(other->getString("level1part"), "1,0,0");

    // Both stores are let go before their directory is deleted.
    Prefs::install(nullptr);
    other.reset();
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(PrefsTest, CountersAndCashSaturateInsteadOfWrapping) {
    eng::Prefs::install(nullptr);
    struct Case {
        const char* what;
        int stored;
        long long delta;
        int count;  // addCount: 0..INT_MAX
        int cash;   // addSaturated: INT_MIN..INT_MAX
    };
    // A negative stored count is raised to 0 before the delta is added: -40 and 1 give 1, while
    // addSaturated gives -39.
    const Case cases[] = {
        {"plain", 5, 1, 6, 6},
        {"at the top", INT_MAX, 1, INT_MAX, INT_MAX},
        {"near the top", INT_MAX - 100, 500, INT_MAX, INT_MAX},
        {"below zero", 3, -10, 0, -7},
        {"negative stored count", -40, 1, 1, -39},
        {"at the bottom", INT_MIN, -1, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Prefs::setInt("n", c.stored);
        EXPECT_EQ(eng::Prefs::addCount("n", c.delta), c.count);
        EXPECT_EQ(eng::Prefs::getInt("n"), c.count);
        // addCount has overwritten "n", so the start value goes back in. Otherwise 3 with -10
        // would continue from 0 and give -10, not -7.
        eng::Prefs::setInt("n", c.stored);
        EXPECT_EQ(eng::Prefs::addSaturated("n", c.delta), c.cash);
    }
    eng::Prefs::install(nullptr);
}

}  // namespace
