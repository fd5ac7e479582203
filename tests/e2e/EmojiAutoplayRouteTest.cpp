// Three autoplay days, with and without ads: on day 2 the autoplay leaves the drawing scene
// for the emoji games and plays each of them through, as a player would, before it comes back
// for the day's tattoo. The save shows what each game recorded; the scene log shows that
// every one was reached. Banners that take edge bands move the controls the route taps, so
// both ad settings are run.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "support/GameProcess.h"

namespace {

struct Case {
    const char* name;
    const char* ads;  // extra command-line words
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EmojiAutoplayRoute : public ::testing::TestWithParam<Case> {};

TEST_P(EmojiAutoplayRoute, DayTwoVisitsEveryEmojiGameAndTheSaveKeepsWhatEachRecorded) {
    const Case& c = GetParam();
    const std::string dir = testsupport::freshProfile(std::string("emoji-route-") + c.name);
    testsupport::GameRun run = testsupport::runGame("--headless --autoplay --days 3 --seed 1 --log-scenes --dump-prefs "
                                                    "--profile " +
                                                    dir + " " + c.ads);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;

    std::set<std::string> visited;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("scene: ", 0) == 0) visited.insert(line.substr(7));
    for (const char* scene : {"MixEmojie", "MixEmojieFindMatch", "PuzzleEmoji"})
        EXPECT_TRUE(visited.count(scene)) << scene << " was never loaded";

    auto brace = run.out.find('{');
    ASSERT_NE(brace, std::string::npos) << run.out;
    auto prefs = nlohmann::json::parse(run.out.substr(brace), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << run.out.substr(brace);
    auto number = [&](const char* key) { return prefs.value(key, -1); };
    EXPECT_EQ(number("topLevelNumber"), 3);
    EXPECT_EQ(number("MixEmojiGameplayStart"), 1);
    EXPECT_EQ(number("isAllTutorialDone_MixEmoji"), 1);
    EXPECT_EQ(number("isAllTutorialDone_FindEmoji"), 1);
    EXPECT_GE(number("emojiPuzzleLevel"), 2) << "two puzzles solved";
    // The tutorial's merge pays 10; the later merges and the Find Emoji round pay more.
    EXPECT_GT(number("coins"), 10);
}

INSTANTIATE_TEST_SUITE_P(Ads, EmojiAutoplayRoute,
                         ::testing::Values(Case{"houseAds", ""}, Case{"noAds", "--ads none"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
