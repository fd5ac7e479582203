/*
 * Checks the static Prefs calls over a replaceable store: without one the values live in memory,
 * and with an opened one they reach its file. The installed store outlives a test, so both tests
 * finish by installing null.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
    ASSERT_EQ(all.size(), 2u);
    // Entries are ordered by key, so "level1part" comes first although it was written second.
    EXPECT_EQ(all[0].key, "level1part");

    // A second connection sees the writes before the facade lets go of its store.
    auto other = PrefsStore::open(dir);
    EXPECT_EQ(other->getInt("myWalletPoints"), 250);
    EXPECT_EQ(other->getString("level1part"), "1,0,0");

    // Both connections are closed before their folder is deleted.
    Prefs::install(nullptr);
    other.reset();
    fs::remove_all(dir);
}

}  // namespace
