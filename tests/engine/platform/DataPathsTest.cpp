/*
 * Checks how the asset and cache folders are chosen from the folder holding the program. Each test
 * builds a small directory tree in a scratch folder and hands resolve a program folder plus two
 * fallback paths. The installed layout must win when its assets folder exists, and otherwise both
 * fallbacks must come back unchanged.
 */
#include "engine/platform/DataPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch folder per test, removed afterwards.
struct Scratch {
    // The process id keeps test programs running at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("ts-datapaths-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
};

}  // namespace

TEST(DataPaths, InstalledLayoutIsFoundBesideTheProgramWhereverItIsMoved) {
    Scratch s;
    for (const char* prefix : {"usr/local", "stage/usr", "moved/elsewhere"}) {
        fs::path p = s.root / prefix;
        fs::create_directories(p / "bin");
        fs::create_directories(p / "share/tattoo-studio/assets");
        eng::DataPaths d = eng::DataPaths::resolve((p / "bin").string(), "/src/assets", "/build/cache");
        EXPECT_TRUE(d.installed) << prefix;
        // Paths are compared as text, so the result has to be normalised, with no ".." left from
        // stepping out of bin.
        EXPECT_EQ(d.assets, (p / "share/tattoo-studio/assets").lexically_normal().string()) << prefix;
        EXPECT_EQ(d.assetCache, (p / "share/tattoo-studio/asset-cache").lexically_normal().string()) << prefix;
    }
}

TEST(DataPaths, BuildTreeFallsBackToTheCompiledInFolders) {
    Scratch s;
    fs::create_directories(s.root / "build/release");
    // A share folder of another program, or one without assets, is not ours.
    fs::create_directories(s.root / "build/share/other-game/assets");
    // Beside build/release, only the cache folder exists under the right name, which is not
    // enough: the assets folder decides.
    fs::create_directories(s.root / "build/share/tattoo-studio/asset-cache");
    for (const std::string& dir : {(s.root / "build/release").string(), std::string(), std::string("/nonexistent/bin")}) {
        eng::DataPaths d = eng::DataPaths::resolve(dir, "/src/assets", "/build/cache");
        EXPECT_FALSE(d.installed) << dir;
        EXPECT_EQ(d.assets, "/src/assets");
        EXPECT_EQ(d.assetCache, "/build/cache");
    }
}
