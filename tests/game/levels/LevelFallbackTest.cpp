/*
 * Loads levels by resource name from a throwaway folder in which some files are copies of shipped
 * levels and others are malformed. The fixture builds the folder and gathers log text in a string,
 * so a test can check both the path that was chosen and what was reported about it. A test lays
 * out its files first and then calls the loader, which is given the folder as an argument.
 */
#include "game/levels/LevelFallback.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A levels folder with copies of shipped levels, some of them broken.
class LevelFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("fallback_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const char* f : {"main", "flags", "small"}) fs::create_directories(dir / f);
        eng::Log::setSink([this](eng::LogLevel, const std::string& t) { lines += t + "\n"; });
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to go before the fixture is destroyed.
        eng::Log::setSink({});
        fs::remove_all(dir);
    }
    void good(const std::string& name, const char* shipped) {
        fs::copy_file(fs::path(TS_ASSET_DIR) / "levels" / shipped, dir / name, fs::copy_options::overwrite_existing);
    }
    // The g element is still open when svg closes, so the text is not well-formed XML.
    void broken(const std::string& name) { std::ofstream(dir / name) << "<svg><g id=\"oops\"></svg>"; }

    fs::path dir;
    std::string lines;
};

TEST_F(LevelFallbackTest, ABrokenLevelPlaysTheNextPlayableOneOfItsKind) {
    broken("main/0.svg");
    broken("main/1.svg");
    good("main/2.svg", "main/0.svg");
    broken("flags/0.svg");
    good("flags/1.svg", "flags/0.svg");

    struct Case {
        const char* resource;
        const char* played;  // relative to the folder
    };
    const Case cases[] = {
        {"Zavrel_Levels/0", "main/2.svg"},        // level 0 itself broken
        {"Zavrel_Levels/2", "main/2.svg"},        // a good level plays as asked
        {"Zavrel_Flag_Levels/0", "flags/1.svg"},  // stays a flag level
        {"Zavrel_Flag_Levels/7", "flags/1.svg"},  // no such file: the kind's next playable one
        {"Zavrel_Small_Levels/0", "main/2.svg"},  // no playable level of the kind: a main one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        lines.clear();
        auto loaded = LevelFallback::load(dir.string(), c.resource);
        ASSERT_TRUE(loaded.has_value()) << lines;
        EXPECT_EQ(fs::path(loaded->path), dir / c.played);
        // Only this case gets the file it asked for, so no "instead of" line is required of it.
        if (std::string(c.resource) != "Zavrel_Levels/2") {
            EXPECT_NE(lines.find("instead of " + std::string(c.resource)), std::string::npos) << lines;
        }
    }
    // The loop cleared the log for each case, so the first one is loaded again to check that the
    // broken file is named too.
    lines.clear();
    LevelFallback::load(dir.string(), "Zavrel_Levels/0");
    EXPECT_NE(lines.find((dir / "main/0.svg").string() + " cannot be played"), std::string::npos) << lines;
}

TEST_F(LevelFallbackTest, NothingPlayableIsReportedNotInvented) {
    broken("main/0.svg");
    EXPECT_FALSE(LevelFallback::load(dir.string(), "Zavrel_Levels/0").has_value());
    EXPECT_NE(lines.find("no playable level"), std::string::npos) << lines;
}

}  // namespace
}  // namespace game
