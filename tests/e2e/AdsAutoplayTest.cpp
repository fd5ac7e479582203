// A week of autoplay through the house ad networks: what analytics.jsonl records, and that
// network faults never change what the player earns nor stop the week.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

// What one run left behind. A status, wallet or days of -1 means the value was never read, which
// keeps it apart from a real 0.
struct Week {
    int status = -1;
    int wallet = -1, days = -1, rateUs = 0, adsTimerGroup = 0;
    std::vector<nlohmann::json> events;
    // Matches the start of the name, so "show:" counts every kind of ad shown. "Start Level1"
    // would also match "Start Level10", which a week of seven days does not reach.
    int count(const std::string& type, const std::string& name) const {
        int n = 0;
        for (auto& e : events)
            if (e["type"] == type && e["name"].get<std::string>().rfind(name, 0) == 0) ++n;
        return n;
    }
};

// Runs the game as its own process on a fresh profile, then gathers its exit status, the dumped
// prefs and the analytics log. The seed is fixed, so runs differ only by what extra adds.
Week playWeek(const std::string& name, const std::string& extra) {
    const std::string dir = testsupport::freshProfile("ads-" + name);
    testsupport::GameRun run =
        testsupport::runGame("--headless --autoplay --days 7 --seed 1 --dump-prefs --profile " + dir + " " + extra);
    Week w;
    w.status = run.status;
    const std::string& out = run.out;
    // The dump is taken from the first brace to the end of the output. Parsing is told not to
    // throw: bad text gives a value that is no object, and the defaults stay.
    auto brace = out.find('{');
    if (brace != std::string::npos) {
        auto prefs = nlohmann::json::parse(out.substr(brace), nullptr, false);
        if (prefs.is_object()) {
            w.wallet = prefs.value("myWalletPoints", -1);
            w.days = prefs.value("topLevelNumber", -1);
            w.rateUs = prefs.value("ZavrelRateUs", 0);
            w.adsTimerGroup = prefs.value("adsABTestTimer", 0);
        }
    }
    std::ifstream log(std::filesystem::path(dir) / "analytics.jsonl");
    // A line that does not parse is kept as a discarded value, so the first test can fail on it
    // instead of missing it.
    std::string line;
    while (std::getline(log, line)) w.events.push_back(nlohmann::json::parse(line, nullptr, false));
    // The profile goes only after the log inside it has been read.
    std::filesystem::remove_all(dir);
    return w;
}

TEST(AdsAutoplay, WeekRecordsTheDaysAndTheAdsAndFaultsLeaveTheWalletAlone) {
    Week plain = playWeek("plain", "");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.days, 7);
    // Day 5 of this seed is a tattoo removal, which reports no progression of its own.
    for (int day : {1, 2, 3, 4, 6, 7}) {
        EXPECT_GE(plain.count("progression", "Start Level" + std::to_string(day)), 1) << day;
        EXPECT_GE(plain.count("progression", "Complete Sketch" + std::to_string(day)), 1) << day;
    }
    for (auto& e : plain.events) {
        ASSERT_FALSE(e.is_discarded());
        EXPECT_TRUE(e.contains("t") && e.contains("service") && e.contains("params")) << e.dump();
    }
    EXPECT_GE(plain.count("ad", "show:interstitial"), 1);
    EXPECT_GE(plain.count("ad", "reward received:rewarded video"), 1);
    EXPECT_GE(plain.count("design", "interstitial_"), 1);
    EXPECT_GE(plain.count("design", "rewarded_video_reward_for_double_points"), 1);
    // Counted by hand because the ad format sits in params, where count() does not look.
    int bannerImpressions = 0;
    for (auto& e : plain.events)
        if (e["name"] == "ad_impression" && e["params"].value("ad_format", "") == "Admob_Banner") ++bannerImpressions;
    EXPECT_GE(bannerImpressions, 1);
    EXPECT_EQ(plain.rateUs, 1) << "the second rate-us panel is taken to the store review";

    Week faulty = playWeek("faulty", "--ads duplicate_reward=1,late_reward=0.5");
    ASSERT_EQ(faulty.status, 0);
    EXPECT_EQ(faulty.days, 7);
    // Both runs share the seed, so a reward paid twice or lost would show as a different wallet.
    // The days check above rules out two equal -1 values from a missing dump.
    EXPECT_EQ(faulty.wallet, plain.wallet);
}

TEST(AdsAutoplay, WithoutFillOrNetworkTheWeekCompletesAndPaysNoReward) {
    // Three ways to have no ad to show; the week must still reach day 7 in each.
    for (const char* args : {"--ads fill=0", "--offline", "--ads none"}) {
        Week w = playWeek("dry", args);
        ASSERT_EQ(w.status, 0) << args;
        EXPECT_EQ(w.days, 7) << args;
        EXPECT_EQ(w.count("ad", "reward received"), 0) << args;
        EXPECT_EQ(w.count("ad", "show:"), 0) << args;
    }
}

TEST(AdsAutoplay, RemoteDocumentForcesTheTimerGroupAndGarbageFallsBack) {
    // The process id keeps test runs going on at the same time from sharing the document.
    auto doc = std::filesystem::temp_directory_path() / ("ts-e2e-remote-" + std::to_string(getpid()) + ".json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(doc) << R"({"adsABTestTimer": 2})";
    Week forced = playWeek("forced", "--days 1 --remote-settings " + doc.string());
    // 2 differs from both the fallback group 1 checked below and the 0 that stands for no value.
    EXPECT_EQ(forced.adsTimerGroup, 2);
    // Opening the file again replaces the valid document. The 13 bytes are 4 raw ones and the 9
    // characters after them.
    std::ofstream(doc, std::ios::binary) << std::string("\xde\xad\xbe\xef not json", 13);
    Week garbage = playWeek("garbage", "--days 1 --remote-settings " + doc.string());
    EXPECT_EQ(garbage.status, 0);
    EXPECT_EQ(garbage.adsTimerGroup, 1) << "defaults: the group comes from the not-ready analytics values";
    std::filesystem::remove(doc);
}

}  // namespace
