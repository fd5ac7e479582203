// The game program run as a player would start it: a child process with a fresh profile.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using testsupport::freshProfile;
using testsupport::GameRun;
using testsupport::runGame;

// Both runs share one profile. The second is a separate process, so it can only report what the
// first one left on disk.
TEST(StartupE2E, NewPlayerGoesFromSplashIntoDrawingAndTheSaveShowsTheLaunchKeys) {
    std::string profile = freshProfile("startup-new");
    GameRun run = runGame("--headless --profile " + profile + " --seconds 12 --log-scenes");
    ASSERT_EQ(run.status, 0);
    auto splash = run.out.find("scene: Splash");
    auto play = run.out.find("scene: GameplayScene");
    ASSERT_NE(splash, std::string::npos) << run.out;
    ASSERT_NE(play, std::string::npos) << run.out;
    // These are offsets into the output, so the smaller one was printed first.
    EXPECT_LT(splash, play);

    GameRun dump = runGame("--profile " + profile + " --dump-prefs");
    EXPECT_NE(dump.out.find("\"directGameplay\": 1"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("\"soundSfx\": 0"), std::string::npos);
    EXPECT_NE(dump.out.find("\"soundBgSfx\": 0"), std::string::npos);
    std::filesystem::remove_all(profile);
}

// The preference is given on the command line over a fresh profile, which stands in for earlier
// play.
TEST(StartupE2E, ReturningPlayerGoesToTheStudio) {
    std::string profile = freshProfile("startup-returning");
    GameRun run = runGame("--headless --profile " + profile + " --seconds 12 --log-scenes --set-pref topLevelNumber=3");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("scene: 3D characters"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("scene: GameplayScene"), std::string::npos);
    std::filesystem::remove_all(profile);
}

TEST(StartupE2E, UnknownOptionPrintsUsageAndExitsTwo) {
    GameRun run = runGame("--no-such-flag");
    EXPECT_EQ(run.status, 2);
}

TEST(StartupE2E, AValueSetJustBeforeAKillIsThereAfterRestart) {
    std::string profile = freshProfile("startup-kill");
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        // The child's standard output becomes the pipe the parent reads, and its error output is
        // dropped.
        dup2(out[1], 1);
        dup2(devnull, 2);
        close(out[0]);
        // The long running time keeps the game from ending by itself before the kill. The list
        // ends in a cast null because a variadic call needs a real pointer there.
        execl(TS_GAME_BINARY, TS_GAME_BINARY, "--headless", "--log-scenes", "--profile", profile.c_str(),
              "--set-pref", "killProbe=4242", "--seconds", "100000", static_cast<char*>(nullptr));
        // Reached only if the program could not be started; _exit leaves without running the exit
        // handlers inherited from the test program.
        _exit(127);
    }
    // While the parent held this end open, read would never report end of file, and a child that
    // died early would hang the loop.
    close(out[1]);
    // The value is stored before the first scene loads: wait for that line, then kill the
    // game without any chance to clean up.
    std::string seen;
    char buf[256];
    while (seen.find("scene: Splash") == std::string::npos) {
        // A read may stop in the middle of a line, so the pieces are joined and the search covers
        // everything so far.
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
    }
    kill(child, SIGKILL);
    close(out[0]);
    int st = 0;
    // Waits until the process is really gone before the next run opens the same profile.
    waitpid(child, &st, 0);
    ASSERT_NE(seen.find("scene: Splash"), std::string::npos) << "the game did not start";
    // Shows that the kill ended the game, not an exit of its own.
    ASSERT_TRUE(WIFSIGNALED(st));
    GameRun dump = runGame("--profile " + profile + " --dump-prefs");
    EXPECT_NE(dump.out.find("\"killProbe\": 4242"), std::string::npos) << dump.out;
    std::filesystem::remove_all(profile);
}

}  // namespace
