// The saved game under stress, through the game program itself: killed right after any
// commit of a run, started twice on one profile, given bad values on the command line.
//
// The kill test runs over a sample of commit points; TS_KILL_POINTS=all (make soak) runs it
// over every one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using testsupport::freshProfile;
using testsupport::GameRun;

// Runs the game with `args`; `killAfter` >= 0 sets the commit hook (0 = count only).
GameRun runGame(const std::vector<std::string>& args, long killAfter = -1) {
    return testsupport::runGame(args, {{"TS_KILL_AFTER_COMMIT", killAfter >= 0 ? std::to_string(killAfter) : ""}});
}

// Without ads: a replayed day's multiplied reward is a new video that earns again, which is
// not what this test is about.
std::vector<std::string> autoplay(const std::string& profile, int days) {
    return {"--headless", "--autoplay", "--seed", "1", "--days", std::to_string(days), "--profile", profile,
            "--ads", "none"};
}

nlohmann::json dump(const std::string& profile) {
    GameRun r = runGame({"--profile", profile, "--dump-prefs"});
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    return j.is_discarded() ? nlohmann::json::object() : j;
}

// What must come out the same: cash, owned tools and the selected ones, day, level, customer.
std::map<std::string, nlohmann::json> progress(const nlohmann::json& save) {
    std::map<std::string, nlohmann::json> out;
    for (auto& [key, value] : save.items()) {
        bool tool = key.rfind("sketch_gun_", 0) == 0 || key.rfind("spray_", 0) == 0 || key.rfind("spunch_", 0) == 0;
        bool counter = key == "myWalletPoints" || key == "topLevelNumber" || key == "zavrelCurrentLevel" ||
                       key == "zavrelCurrentCharacter" || key.find("_tool_index") != std::string::npos;
        if (tool || counter) out[key] = value;
    }
    return out;
}

TEST(SaveSafetyE2E, AKillRightAfterAnyCommitResumesToTheSameSavedGame) {
    const std::string reference = freshProfile("safety-reference");
    ASSERT_EQ(runGame(autoplay(reference, 6)).status, 0);
    const auto expected = progress(dump(reference));
    ASSERT_EQ(expected.at("topLevelNumber"), 6);

    // The commits of a run from a fresh profile to day 5.
    const std::string counting = freshProfile("safety-counting");
    GameRun counted = runGame(autoplay(counting, 5), 0);
    ASSERT_EQ(counted.status, 0) << counted.err;
    auto at = counted.out.find("prefs commits: ");
    ASSERT_NE(at, std::string::npos) << counted.out;
    const long commits = std::strtol(counted.out.c_str() + at + 15, nullptr, 10);
    ASSERT_GT(commits, 10);

    std::vector<long> points;
    const char* which = std::getenv("TS_KILL_POINTS");
    if (which && std::string(which) == "all") {
        for (long k = 1; k <= commits; ++k) points.push_back(k);
    } else {
        // Spread over the run, first and last included; the sanitizer build plays about ten
        // times slower, and the release build runs the wider sample.
#if defined(__SANITIZE_ADDRESS__)
        constexpr long kSample = 2;
#else
        constexpr long kSample = 8;
#endif
        for (long i = 0; i < kSample; ++i) points.push_back(1 + i * (commits - 1) / (kSample - 1));
    }

    int differences = 0;
    for (long k : points) {
        SCOPED_TRACE("killed after commit " + std::to_string(k) + " of " + std::to_string(commits));
        const std::string profile = freshProfile("safety-kill");
        GameRun killed = runGame(autoplay(profile, 5), k);
        ASSERT_EQ(killed.status, -SIGKILL) << "the run ended before its commit " << k;
        GameRun resumed = runGame(autoplay(profile, 6));
        ASSERT_EQ(resumed.status, 0) << resumed.err;
        EXPECT_EQ(resumed.err.find("moved it to"), std::string::npos) << resumed.err;
        auto got = progress(dump(profile));
        if (got != expected) {
            ++differences;
            ADD_FAILURE() << "resumed: " << nlohmann::json(got).dump() << "\nexpected: " << nlohmann::json(expected).dump();
        }
        fs::remove_all(profile);
    }
    std::printf("kill at commit: %zu points of %ld, %d differences\n", points.size(), commits, differences);
    fs::remove_all(reference);
    fs::remove_all(counting);
}

TEST(SaveSafetyE2E, ASecondGameOnTheSameProfileStopsWithStatusThree) {
    const std::string profile = freshProfile("safety-twice");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = fork();
    if (first == 0) {
        dup2(ready[1], 1);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        execl(TS_GAME_BINARY, TS_GAME_BINARY, "--headless", "--log-scenes", "--profile", profile.c_str(),
              "--seconds", "100000", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string seen;
    char buf[256];
    while (seen.find("scene: Splash") == std::string::npos) {
        ssize_t n = read(ready[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
    }
    GameRun second = runGame({"--headless", "--profile", profile, "--seconds", "1"});
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(ready[0]);
    EXPECT_EQ(second.status, 3);
    EXPECT_NE(second.err.find("another Tattoo Studio is using " + profile), std::string::npos) << second.err;

    // The kernel dropped the killed game's lock: the profile opens again at once.
    EXPECT_EQ(runGame({"--headless", "--profile", profile, "--seconds", "1"}).status, 0);
    fs::remove_all(profile);
}

TEST(SaveSafetyE2E, TextForAWholeNumberKeyIsRefusedAndKeepsTheProgress) {
    const std::string profile = freshProfile("safety-setpref");
    ASSERT_EQ(runGame({"--profile", profile, "--dump-prefs", "--set-pref", "topLevelNumber=12", "--set-pref", "note=hello"}).status,
              0);
    struct Case {
        std::string pref;
        int status;
    };
    const Case cases[] = {
        {"topLevelNumber=abc", 2},  // a key the game keeps as a whole number
        {"topLevelNumber=1e3", 2},
        {"myWalletPoints=", 2},
        {"selectedWall=oak", 2},
        {"note=world", 0},          // text stays text
        {"level1part=0.5,0.5,1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pref);
        if (c.status != 0) {
            // Refused as a whole: the good value given beside the bad one is not stored either.
            GameRun r = runGame({"--profile", profile, "--dump-prefs", "--set-pref", "coins=5", "--set-pref", c.pref});
            EXPECT_EQ(r.status, c.status) << r.err;
            EXPECT_FALSE(dump(profile).contains("coins"));
            continue;
        }
        GameRun r = runGame({"--profile", profile, "--dump-prefs", "--set-pref", c.pref, "--set-pref", "coins=77"});
        EXPECT_EQ(r.status, c.status) << r.err;
        auto save = dump(profile);
        EXPECT_EQ(save.value("topLevelNumber", -1), 12);
        if (c.status == 0) {
            EXPECT_EQ(save.value("coins", 0), 77);
        }
    }
    EXPECT_EQ(dump(profile).value("note", std::string()), "world");
    fs::remove_all(profile);
}

}  // namespace
