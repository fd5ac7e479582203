/*
 * Runs the sprite scan over real files in a temporary folder and pins the 64-bit FNV-1a hash to
 * fixed values. Each scan test lays out its files first, starts catching log lines, scans, and
 * then compares names, text and warnings. The layouts rely on a file system that tells upper from
 * lower case, since some paths differ only in that.
 */
#include "engine/assets/SpriteSource.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/ContentHash.h"

using eng::SpriteSource;
using namespace assets_test;

TEST(SpriteSource, ScanNamesArtByPathAndSkipsLevelGeometry) {
    TempDir dir;
    writeFile(dir / "ui/button_green.svg", "<svg/>");
    writeFile(dir / "Icons/Heart.SVG", "<svg a='1'/>");
    writeFile(dir / "icons/heart.svg", "<svg a='2'/>");  // a different name: case matters
    writeFile(dir / "deep/a/b/c.svg", "");
    writeFile(dir / "levels/level_1.svg", "<svg/>");
    writeFile(dir / "levels/nested/x.svg", "<svg/>");
    writeFile(dir / "readme.md", "#");
    writeFile(dir / "ui/star.svg.bak", "<svg/>");
    LogCatcher log;

    std::vector<SpriteSource> found = SpriteSource::scan(dir.str());
    std::vector<std::string> names;
    for (const auto& s : found) names.push_back(s.name);
    // Names come back sorted by byte value, not in the order written: 'I' (0x49) sorts before 'd'
    // (0x64), so Icons/Heart leads. The indexes 0 and 2 below rest on this order.
    EXPECT_EQ(names, (std::vector<std::string>{"Icons/Heart", "deep/a/b/c", "icons/heart", "ui/button_green"}));
    EXPECT_EQ(found[0].text, "<svg a='1'/>");
    EXPECT_EQ(found[0].hash, eng::ContentHash::fnv1a64("<svg a='1'/>"));
    EXPECT_NE(found[0].hash, found[2].hash);
    EXPECT_TRUE(log.lines.empty());

    // A folder that does not exist gives an empty list, the same as a folder without art.
    EXPECT_TRUE(SpriteSource::scan(dir / "missing").empty());
}

TEST(SpriteSource, FilesThatShareANameKeepTheFirst) {
    TempDir dir;
    writeFile(dir / "ui/star.svg", "<svg lower/>");
    writeFile(dir / "ui/star.SVG", "<svg upper/>");
    LogCatcher log;
    std::vector<SpriteSource> found = SpriteSource::scan(dir.str());
    // Both files reduce to the name ui/star once the extension is cut, so one entry and one
    // warning remain. The assertion stops the test before found[0] could read an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "ui/star");
    EXPECT_EQ(log.count("same sprite name"), 1);
}

TEST(ContentHash, MatchesKnownFnv1aValues) {
    EXPECT_EQ(eng::ContentHash::hex(eng::ContentHash::fnv1a64("")), "cbf29ce484222325");
    EXPECT_EQ(eng::ContentHash::hex(eng::ContentHash::fnv1a64("a")), "af63dc4c8601ec8c");
    EXPECT_EQ(eng::ContentHash::hex(eng::ContentHash::fnv1a64("foobar")), "85944171f73967e8");
}
