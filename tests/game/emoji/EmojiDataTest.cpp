// The emoji data: the merged-emoji lookup rule, the shipped emoji list and result table
// (every pair the rule can pick has a picture, all different), and broken data files.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "content/emoji/EmojiArt.h"
#include "game/emoji/EmojiCatalog.h"
#include "game/emoji/EmojiHold.h"
#include "game/emoji/PuzzleLevelData.h"

namespace {

// A 50 x 50 table whose entry (r, l) is named "r,l"; `holes` are left empty.
std::vector<game::EmojiHold> namedTable(const std::set<std::pair<int, int>>& holes = {}) {
    std::vector<game::EmojiHold> t(50);
    for (int r = 0; r < 50; ++r)
        for (int l = 0; l < 50; ++l)
            t[static_cast<size_t>(r)].MergEmojiHols.push_back(holes.count({r, l}) ? "" : std::to_string(r) + "," + std::to_string(l));
    return t;
}

TEST(MergedEmojiLookup, ReadsTheOrientationTheIndexesSelect) {
    struct Case {
        int r, l;
        std::set<std::pair<int, int>> holes;
        std::string want;
    };
    const Case cases[] = {
        {22, 3, {{22, 3}}, ""},      // from 22 on the right row is read, even when empty
        {22, 3, {}, "22,3"},
        {21, 3, {}, "21,3"},         // below 22 the right row first...
        {21, 3, {{21, 3}}, "3,21"},  // ...then the other orientation
        {5, 28, {{5, 28}}, "28,5"},
        {5, 29, {}, "29,5"},         // from 29 on the left row is read without looking at row 5
        {21, 29, {}, "29,21"},
        {49, 49, {}, "49,49"},
        {60, 3, {}, ""},             // outside the table: nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::lookupMergedEmoji(namedTable(c.holes), c.r, c.l), c.want) << c.r << " / " << c.l;
}

TEST(MergedEmojiLookup, IndexByNameKeepsThePreviousOneWhenNothingMatches) {
    std::vector<std::string> list{"", "emoji/2", "emoji/3", "emoji/2"};
    EXPECT_EQ(game::indexOfEmoji(list, "emoji/2", 7), 1);
    EXPECT_EQ(game::indexOfEmoji(list, "emoji/9", 7), 7);
    EXPECT_EQ(game::indexOfEmoji(list, "", 7), 7);
}

TEST(EmojiData, EveryPairTheRuleCanPickHasItsOwnPicture) {
    const game::EmojiCatalog& cat = content::emoji::catalog();
    ASSERT_GE(cat.emojis().size(), 50u);
    std::vector<game::EmojiHold> table;
    for (const auto& row : cat.rows()) table.push_back(game::EmojiHold{row});
    const int n = static_cast<int>(cat.emojis().size());
    std::set<std::string> seen;
    for (int r = 0; r < n; ++r)
        for (int l = 0; l < n; ++l) {
            std::string s = game::lookupMergedEmoji(table, r, l);
            ASSERT_FALSE(s.empty()) << "no picture for right " << r << ", left " << l;
            ASSERT_NE(cat.recipe(s), nullptr) << s;
            seen.insert(s);
        }
    // A pair and its mirror may share a picture; otherwise every cell read is its own.
    EXPECT_GT(seen.size(), static_cast<size_t>(n * n / 2));
}

TEST(EmojiData, BrokenFilesAreReportedAndLeaveTheRestUsable) {
    game::EmojiCatalog cat;
    std::vector<std::string> problems;
    EXPECT_FALSE(cat.parseEmojis("{not json", problems));
    EXPECT_FALSE(problems.empty());
    problems.clear();
    ASSERT_TRUE(cat.parseEmojis(R"({"emojis":[{"number":1,"char":"a"},{"number":5,"char":"b"},{"number":2,"char":"c"}]})",
                                problems));
    EXPECT_EQ(cat.emojis().size(), 2u);  // the misnumbered entry is skipped
    problems.clear();
    EXPECT_TRUE(cat.parseTable(R"({"rows":["f?","h"]})", problems));
    EXPECT_EQ(cat.rows().size(), 2u);
    EXPECT_EQ(cat.rows()[0][0], "emoji/mix_1_1");
    EXPECT_EQ(cat.rows()[0][1], "");  // unknown style letter
    EXPECT_EQ(cat.rows()[1][1], "");  // short row
    EXPECT_EQ(problems.size(), 2u);
}

TEST(PuzzleLevelData, ShippedLevelsAreAllPlayable) {
    int emoji = 0, two = 0;
    for (int i = 1; i <= 40; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.json", i);
        std::ifstream in(std::string(TS_ASSET_DIR) + "/emoji/puzzles/" + name);
        if (!in) continue;
        std::stringstream s;
        s << in.rdbuf();
        game::PuzzleLevelData d;
        std::string error;
        ASSERT_TRUE(game::PuzzleLevelData::parse(s.str(), 50, d, error)) << name << ": " << error;
        (d.kind == game::PuzzleLevelData::Kind::Emoji ? emoji : two)++;
    }
    EXPECT_GE(emoji, 8);
    EXPECT_GE(two, 4);
}

TEST(PuzzleLevelData, RejectsLevelsThatCannotBePlayed) {
    const char* bad[] = {
        "[]",
        R"({"kind":"emoji","pairs":[[1,2],[3,4]]})",                                   // too few pairs
        R"({"kind":"emoji","pairs":[[1,2],[3,4],[5,99]]})",                            // no such emoji
        R"({"kind":"twopic","result":[1,2],"options":[1,2,3],"correct":[1,9]})",       // answer not offered
        R"({"kind":"puzzle"})",
    };
    for (const char* text : bad) {
        game::PuzzleLevelData d;
        std::string error;
        EXPECT_FALSE(game::PuzzleLevelData::parse(text, 50, d, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
