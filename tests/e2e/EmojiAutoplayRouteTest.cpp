// Three autoplay days, with and without ads: on day 2 the autoplay leaves the drawing scene
// for the emoji games and plays each of them through, as a player would, before it comes back
// for the day's tattoo. After its puzzles it takes the level board: the cut scene, whose six
// emoji it colours with the pen, then the level selection, whose current level leads back
// into the puzzles. The save shows what each game recorded; the scene log shows that every
// one was reached, in that order. Banners that take edge bands move the controls the route
// taps, so both ad settings are run.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

struct Case {
    const char* name;
    const char* ads;  // extra command-line words
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EmojiAutoplayRoute : public ::testing::TestWithParam<Case> {};

TEST_P(EmojiAutoplayRoute, DayTwoVisitsEveryEmojiGameAndTheLevelBoardAndTheSaveKeepsWhatEachRecorded) {
    const Case& c = GetParam();
    const std::string dir = testsupport::freshProfile(std::string("emoji-route-") + c.name);
    testsupport::GameRun run = testsupport::runGame("--headless --autoplay --days 3 --seed 1 --log-scenes --verbose --dump-prefs "
                                                    "--profile " +
                                                    dir + " " + c.ads);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<std::string> loads;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("scene: ", 0) == 0) loads.push_back(line.substr(7));
    const std::set<std::string> visited(loads.begin(), loads.end());
    for (const char* scene : {"MixEmojie", "MixEmojieFindMatch", "PuzzleEmoji", "CutScene", "LevelSelection"})
        EXPECT_TRUE(visited.count(scene)) << scene << " was never loaded";
    // The level board's round trip, and on to the day's drawing.
    std::string route;
    for (const std::string& scene : loads) route += scene + " ";
    EXPECT_NE(route.find("PuzzleEmoji CutScene LevelSelection PuzzleEmoji LoadingScene GameplayScene "), std::string::npos)
        << route;
    std::string autoplayLines;
    std::istringstream errLines(run.err);
    for (std::string line; std::getline(errLines, line);)
        if (line.find("autoplay:") != std::string::npos) autoplayLines += line + "\n";
    EXPECT_NE(autoplayLines.find("autoplay: the cut scene's page is coloured"), std::string::npos)
        << "all six emoji of the colour page take their colour from the pen\n"
        << autoplayLines;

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
    EXPECT_EQ(number("isCutScenePlayed"), 1);
    // The tutorial's merge pays 10; the later merges and the Find Emoji round pay more.
    EXPECT_GT(number("coins"), 10);
}

INSTANTIATE_TEST_SUITE_P(Ads, EmojiAutoplayRoute,
                         ::testing::Values(Case{"houseAds", ""}, Case{"noAds", "--ads none"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
