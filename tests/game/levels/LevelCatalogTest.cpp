/*
 * Checks how LevelCatalog counts numbered level files per folder and turns resource names into
 * file paths. Counting is tried on a made-up folder tree and then on the shipped assets; the path
 * mapping is checked with a table of good and bad names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/levels/LevelCatalog.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(LevelCatalog, CountsContiguousLevelsFromZero) {
    fs::path dir = fs::temp_directory_path() / ("catalog_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "main");
    fs::create_directories(dir / "small");
    // 2.json is there without a 2.svg, so a sidecar alone must not fill the gap in the numbering.
    for (const char* f : {"main/0.svg", "main/1.svg", "main/3.svg", "main/2.json", "small/1.svg"}) {
        std::ofstream(dir / f) << "<svg/>";
    }
    LevelCounts c = LevelCatalog::scan(dir.string());
    EXPECT_EQ(c.main, 2);   // 2.svg is missing, so 3.svg is not reached
    EXPECT_EQ(c.flags, 0);  // no folder
    EXPECT_EQ(c.small, 0);  // starts at 1, not 0
    fs::remove_all(dir);

    LevelCounts shipped = LevelCatalog::scan(std::string(TS_ASSET_DIR) + "/levels");
    EXPECT_GE(shipped.main, 1);
    EXPECT_GE(shipped.flags, 1);
    EXPECT_GE(shipped.small, 1);
}

TEST(LevelCatalog, ResourcePathsMapToFiles) {
    struct Case {
        const char* resource;
        const char* file;  // relative to the levels dir; empty = not a level
    };
    for (Case c : {Case{"Zavrel_Levels/12", "main/12.svg"}, Case{"Zavrel_Flag_Levels/2", "flags/2.svg"},
                   Case{"Zavrel_Small_Levels/0", "small/0.svg"}, Case{"Zavrel_Levels/", ""},
                   Case{"Zavrel_Levels/07", ""}, Case{"Zavrel_Levels/-1", ""}, Case{"Zavrel_Levels/3a", ""},
                   Case{"Tatto Characters/0", ""}}) {
        // An empty file means the whole path must be empty, not just "L". Refused names include a
        // missing number, a leading zero, a sign and a trailing letter.
        std::string expect = *c.file ? (fs::path("L") / c.file).string() : "";
        EXPECT_EQ(LevelCatalog::pathForResource("L", c.resource), expect) << c.resource;
    }
}

}  // namespace
}  // namespace game
