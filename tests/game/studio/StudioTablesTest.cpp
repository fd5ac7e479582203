// The studio's content tables read from assets/data: the customers and the day gifts, and
// what a broken table falls back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/CustomerTable.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/studio/DayGifts.h"

namespace {

// Loads the shipped JSON tables, then feeds broken ones to the same parsers and checks the
// fallback. Each loaded table is held at class level and shared by the tests in the process, so
// the tests that force a fallback finish by loading the shipped file again. Gifts are observed
// through the preferences that grant writes.
const std::string kData = std::string(TS_ASSET_DIR) + "/data/";

TEST(StudioTablesTest, TheShippedTablesReadWhole) {
    ASSERT_TRUE(content::CustomerTable::loadFrom(kData + "customers.json"));
    EXPECT_EQ(content::CustomerTable::current().size(), 6u);
    for (const auto& c : content::CustomerTable::current()) EXPECT_EQ(c.poses.size(), 3u) << c.art;

    ASSERT_TRUE(game::DayGifts::loadFrom(kData + "day_gifts.json"));
    // Starts from an in-memory saved game, so the values read below come from the grants in this
    // test.
    eng::Prefs::install(nullptr);
    game::DayGifts::grant(5);
    game::DayGifts::grant(5);
    EXPECT_EQ(eng::Prefs::getInt("sketch_gun_9"), 1) << "day 5 gives its guns on every visit";
    game::DayGifts::grant(2);
    game::DayGifts::grant(3);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::tatto_sketch_tool_index), 2);
    // Clearing the index by hand shows whether day 3 writes it again. It stays 0, so the gift is
    // remembered separately from the value it set.
    eng::Prefs::setInt(game::keys::tatto_sketch_tool_index, 0);
    game::DayGifts::grant(3);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::tatto_sketch_tool_index), 0) << "day 3 gives once";
}

TEST(StudioTablesTest, ABrokenCustomerTableIsRefusedWhole) {
    // The cases go from text that is not JSON, through an empty list and a customer without bones,
    // to one whose tattooBone is "tail", a name absent from its five bones.
    const char* bad[] = {
        "not json",
        R"({"customers": []})",
        R"({"customers": [{"art": "characters/c0", "mouth": [0, 800], "bones": {}, "tattooBone": "neck", "poses": [180]}]})",
        R"({"customers": [{"art": "characters/c0", "mouth": [0, 800], "tattooBone": "tail", "poses": [180],
            "bones": {"neck": {"at": [0, 1], "width": 1}, "shoulder": {"at": [0, 1], "width": 1},
                      "upperArm": {"at": [0, 1], "width": 1}, "forearm": {"at": [0, 1], "width": 1},
                      "calf": {"at": [0, 1], "width": 1}}}]})",
    };
    for (const char* text : bad) {
        std::vector<content::CustomerLook> out;
        std::string error;
        EXPECT_FALSE(content::CustomerTable::parse(text, out, error)) << text;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(content::CustomerTable::loadFrom("/no/such/customers.json"));
    // A failed load leaves one fallback customer in place of the six shipped ones, so the table is
    // not empty.
    ASSERT_EQ(content::CustomerTable::current().size(), 1u) << "one customer still comes";
    content::CustomerTable::loadFrom(kData + "customers.json");
}

TEST(StudioTablesTest, ABrokenGiftTableGivesOnlyTheStartingTools) {
    // In turn: an array at the top level, a negative day, an empty tool name, an unknown tool kind
    // under select, and a day that gives nothing.
    const char* bad[] = {
        "[]",
        R"({"gifts": [{"day": -1, "own": ["sketch_gun_2"]}]})",
        R"({"gifts": [{"day": 2, "own": [""]}]})",
        R"({"gifts": [{"day": 2, "select": {"hammer": 1}}]})",
        R"({"gifts": [{"day": 2}]})",
    };
    for (const char* text : bad) {
        std::vector<game::DayGift> out;
        std::string error;
        EXPECT_FALSE(game::DayGifts::parse(text, out, error)) << text;
    }
    EXPECT_FALSE(game::DayGifts::loadFrom("/no/such/day_gifts.json"));
    eng::Prefs::install(nullptr);
    // These grants run on the fallback left by the failed load. The starting tools become owned
    // and the first-time flag is set, while sketch_gun_2 stays at 0 even after day 2.
    game::DayGifts::grant(0);
    game::DayGifts::grant(2);
    EXPECT_EQ(eng::Prefs::getInt("sketch_gun_1"), 1);
    EXPECT_EQ(eng::Prefs::getInt("spunch_1"), 1);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::assignTattooToolsFirstTime), 1);
    EXPECT_EQ(eng::Prefs::getInt("sketch_gun_2"), 0);
    // Puts the shipped gifts back for tests that run later in this process.
    game::DayGifts::loadFrom(kData + "day_gifts.json");
}

}  // namespace
