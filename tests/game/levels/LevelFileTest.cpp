/*
 * Tests turning a level's SVG text and optional JSON sidecar into LevelData. Many tests go through
 * the parse() helper, which works on strings under a made-up path. The LevelFileOnDisk tests write
 * real files to reach the sidecar lookup and the file checks in load(), and the SampleLevels tests
 * load shipped assets. Good input comes first, then a table of broken input that must give an
 * error naming the file. Tests assert ok() before they dereference the level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/levels/LevelFile.h"
#include "game/levels/PolygonOps.h"

namespace game {
namespace {

using eng::Vec2;
namespace fs = std::filesystem;

// A small level: two splines and one area, in a viewBox whose centre is (150, 100).
const char* kSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="50 50 200 100">
  <g id="areas"><rect id="box" x="100" y="75" width="100" height="50" fill="#336699"/></g>
  <g id="splines" stroke="#111111" stroke-width="3" fill="none">
    <g id="top"><path d="M100 75 H200"/></g>
    <g id="sides"><path d="M100 75 V125"/><path d="M200 125 V75"/></g>
  </g>
</svg>)svg";

// The default path is more than a label: the level name "main_4" and the file name in error
// messages are derived from it. A null json means there is no sidecar.
LevelLoadResult parse(const std::string& svg, const std::string* json = nullptr,
                      const std::string& path = "levels/main/4.svg") {
    return LevelFile::parse(svg, json, path);
}

// The mapping is x - 150 and 100 - y, so the box's far corner (200, 125) becomes (50, -25).
// Flipping y also flips directions, which is why the strokes' travel is checked apart from their
// end points.
TEST(LevelFile, ConvertsToCentredYUpCoordinates) {
    LevelLoadResult r = parse(kSvg);
    ASSERT_TRUE(r.ok()) << r.error;
    const LevelData& l = *r.level;
    EXPECT_EQ(l.viewSize, (Vec2{200, 100}));
    // SVG (100, 75) is 50 left of and 25 above the centre (150, 100).
    const SplinePath& top = l.splines[0].paths[0];
    EXPECT_EQ(top.start, (Vec2{-50, 25}));
    EXPECT_EQ(top.end, (Vec2{50, 25}));
    // "V125" goes down the screen, so its direction of travel is -y in level space.
    const SplinePath& left = l.splines[1].paths[0];
    EXPECT_EQ(left.end, (Vec2{-50, -25}));
    EXPECT_NEAR(left.endDirection.y, -1, 1e-5);
    EXPECT_NEAR(left.startDirection.y, -1, 1e-5);
    const SplinePath& right = l.splines[1].paths[1];
    EXPECT_NEAR(right.endDirection.y, 1, 1e-5);
    // The area's polygon lands on the same spot.
    eng::Rect b = l.painting[0].bounds;
    EXPECT_NEAR(b.x, -50, 1e-4);
    EXPECT_NEAR(b.y, -25, 1e-4);
    EXPECT_NEAR(b.w, 100, 1e-4);
    EXPECT_NEAR(b.h, 50, 1e-4);
    EXPECT_TRUE(l.painting[0].contains({0, 0}));
    EXPECT_FALSE(l.painting[0].contains({0, 30}));
}

TEST(LevelFile, DefaultsWithoutSidecar) {
    LevelLoadResult r = parse(kSvg);
    ASSERT_TRUE(r.ok()) << r.error;
    const LevelData& l = *r.level;
    EXPECT_EQ(l.name, "main_4");
    EXPECT_EQ(l.spriteName, "");
    EXPECT_TRUE(l.isSoapPartCleaning);
    EXPECT_FALSE(l.isFirstTattoClean);
    EXPECT_FALSE(l.removal.has_value());
    const SplineData& s = l.splines[1];
    EXPECT_EQ(s.name, "sides");
    EXPECT_FLOAT_EQ(s.lineWidth, 3);  // inherited stroke-width of the splines group
    EXPECT_EQ(s.lineColour, eng::Color::fromHex("#111111"));
    // The pen waits where the spline's first path starts, M100 75 in SVG units, with z set to 0.
    EXPECT_EQ(s.penStartPosition, (eng::Vec3{-50, 25, 0}));
    // Zoom centres the spline: scale x centre + position = 0.
    Vec2 c = s.bounds.center();
    EXPECT_GE(s.zoomScale.x, 1.0f);
    EXPECT_NEAR(c.x * s.zoomScale.x + s.zoomPosition.x, 0, 1e-3);
    EXPECT_NEAR(c.y * s.zoomScale.y + s.zoomPosition.y, 0, 1e-3);
    const PaintStep& p = l.painting[0];
    // Three choices are offered, with the area's own SVG fill in the middle, at index 1.
    ASSERT_EQ(p.selectionColours.size(), 3u);
    EXPECT_EQ(p.selectionColours[1], eng::Color::fromHex("#336699"));
    EXPECT_EQ(p.nibColour, p.fillColour);
    EXPECT_FALSE(p.coverage.empty());
    EXPECT_GE(l.foamParts.size(), 15u);
    EXPECT_LE(l.foamParts.size(), 40u);
}

// Splines are matched here by position in an array and areas by id in an object. The keys mix the
// spellings Color and Colour, and the empty warnings list shows that both are accepted.
TEST(LevelFile, SidecarOverridesByIndexAndById) {
    std::string json = R"({
      "levelName": "boxy", "lineWidth": 7, "blobScale": 2, "isSoapPartCleaning": false,
      "complicated": true, "sprite": "word_9", "defaultScale": 0.5, "levelCompletePosition": [1, 2],
      "splines": [ { "speed": 90, "zoomScale": [1.5, 1.5], "lineColor": "#ff0000" }, null ],
      "areas": { "box": { "selectionColors": ["#000000", "#336699", "#ffffff", "#00ff00"],
                          "nibColour": "#123456", "zoomPosition": [5, 6, 7] } }
    })";
    LevelLoadResult r = parse(kSvg, &json);
    ASSERT_TRUE(r.ok()) << r.error;
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    const LevelData& l = *r.level;
    EXPECT_EQ(l.name, "boxy");
    EXPECT_EQ(l.spriteName, "word_9");
    EXPECT_FALSE(l.isSoapPartCleaning);
    EXPECT_TRUE(l.complicated);
    // One number fills all three axes; a pair leaves z to a default, 0 for positions and 1 for
    // scales.
    EXPECT_EQ(l.defaultScale, (eng::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(l.levelCompletePosition, (eng::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(l.splines[0].speed, 90);
    EXPECT_EQ(l.splines[0].zoomScale, (eng::Vec3{1.5f, 1.5f, 1}));
    // Only the scale was given: the derived position centres the spline at that scale.
    Vec2 c = l.splines[0].bounds.center();
    // The top stroke's centre is (0, 25), so at scale 1.5 the expected position is (0, -37.5).
    EXPECT_NEAR(l.splines[0].zoomPosition.x, -1.5f * c.x, 1e-4);
    EXPECT_NEAR(l.splines[0].zoomPosition.y, -1.5f * c.y, 1e-4);
    EXPECT_EQ(l.splines[0].lineColour, eng::Color::fromHex("#ff0000"));
    EXPECT_FLOAT_EQ(l.splines[1].speed, 180);  // null entry keeps the defaults
    // The sidecar's top-level lineWidth replaces the SVG's stroke-width of 3, even for a spline
    // whose entry is null.
    EXPECT_FLOAT_EQ(l.splines[1].lineWidth, 7);
    const PaintStep& p = l.painting[0];
    EXPECT_EQ(p.selectionColours.size(), 4u);
    EXPECT_EQ(p.nibColour, eng::Color::fromHex("#123456"));
    EXPECT_EQ(p.zoomPosition, (eng::Vec3{5, 6, 7}));
    EXPECT_FLOAT_EQ(p.blobRadius, 24);
}

TEST(LevelFile, BiggerBlobsMeanFewerCoveragePoints) {
    std::string small = R"({"blobScale": 0.5})", big = R"({"blobScale": 2})";
    LevelLoadResult a = parse(kSvg, &small), b = parse(kSvg, &big);
    ASSERT_TRUE(a.ok() && b.ok());
    // With spacing that follows the blob size, scales 0.5 and 2 differ fourfold. Points along the
    // border then fall about fourfold and those inside about sixteenfold, so the total should fall
    // by more than four.
    EXPECT_GT(a.level->painting[0].coverage.size(), 4 * b.level->painting[0].coverage.size());
}

// Mistakes that can be ignored give warnings and the level still loads. Key names are
// case-sensitive, so "levelname" is unknown; "nope" matches no spline; and the SVG has one area,
// so the second array entry, index 1, has nothing to apply to. Splines are keyed by id and areas
// by position here, the reverse of the test above.
TEST(LevelFile, WarnsAboutTyposAndStrayEntries) {
    std::string json = R"({"levelname": "x", "splines": {"nope": {"speed": 1}}, "areas": [{}, {}]})";
    LevelLoadResult r = parse(kSvg, &json);
    ASSERT_TRUE(r.ok()) << r.error;
    std::string all;
    for (const auto& w : r.warnings) all += w + "\n";
    EXPECT_NE(all.find("\"levelname\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"nope\""), std::string::npos) << all;
    EXPECT_NE(all.find("areas entry 1"), std::string::npos) << all;
}

TEST(LevelFile, InheritedTransformsAndShapes) {
    // Group transforms stack; a shape straight in the splines group is its own spline;
    // a circle path starts at 3 o'clock and comes back to it.
    const char* svg = R"svg(<svg viewBox="0 0 200 200">
      <g id="splines" transform="translate(100 100)">
        <g transform="scale(2)"><circle r="10"/></g>
        <line x1="0" y1="0" x2="0" y2="-30" transform="rotate(90)"/>
        <g><polyline points="0,0 10,0 10,10"/><rect x="-5" y="-5" width="10" height="10" rx="2"/></g>
      </g></svg>)svg";
    LevelLoadResult r = parse(svg);
    ASSERT_TRUE(r.ok()) << r.error;
    const LevelData& l = *r.level;
    ASSERT_EQ(l.splines.size(), 3u);
    const SplinePath& circle = l.splines[0].paths[0];
    EXPECT_TRUE(circle.closed);
    // Radius 10 under scale(2) is 20, and translate(100 100) puts the circle on the view centre,
    // which is the level's origin.
    EXPECT_NEAR(circle.start.x, 20, 1e-3);
    EXPECT_NEAR(circle.start.y, 0, 1e-3);
    // A closed path stores its start again as the last point; the expected length of about 125.7
    // is that of the full turn.
    EXPECT_EQ(circle.points.front(), circle.points.back());
    EXPECT_NEAR(circle.length, 2 * eng::kPi * 20, 0.5);
    for (Vec2 p : circle.points) EXPECT_NEAR(p.length(), 20, 0.05);
    // Clockwise on screen is clockwise in y-up too: from 3 o'clock the pen heads down.
    EXPECT_LT(circle.startDirection.y, -0.9f);
    // rotate(90) turns (0,-30) to (30,0): right of the centre.
    EXPECT_NEAR(l.splines[1].paths[0].end.x, 30, 1e-3);
    EXPECT_NEAR(l.splines[1].paths[0].end.y, 0, 1e-3);
    EXPECT_EQ(l.splines[2].paths.size(), 2u);
}

TEST(LevelFile, StyleAttributeAndOpacity) {
    const char* svg = R"svg(<svg viewBox="0 0 100 100">
      <g id="splines"><g><path d="M0 0 L10 10" style="stroke: #00ff00; stroke-width: 2.5"
        stroke="#ff0000" stroke-width="9"/></g></g>
      <g id="areas" opacity="0.5"><rect id="a" width="50" height="50" style="fill:rgb(255,0,0);fill-opacity:0.5"/></g>
      <g id="decor" style="display:none"><rect width="5" height="5"/></g>
      <g id="decor2"><rect width="5" height="5"/></g>
    </svg>)svg";
    LevelLoadResult r = parse(svg);
    ASSERT_TRUE(r.ok()) << r.error;
    const LevelData& l = *r.level;
    // The style attribute wins over the stroke and stroke-width attributes, as in CSS, so 2.5 is
    // kept and not 9.
    EXPECT_FLOAT_EQ(l.splines[0].lineWidth, 2.5f);
    EXPECT_EQ(l.splines[0].lineColour, eng::Color::fromHex("#00ff00"));
    EXPECT_FLOAT_EQ(l.painting[0].fillColour.r, 1);
    // Group opacity and fill-opacity multiply: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(l.painting[0].fillColour.a, 0.25f);
    EXPECT_TRUE(l.decor.empty());     // hidden group
    EXPECT_FALSE(r.warnings.empty());  // the shape outside every layer is reported
}

// The arcs stop 0.1 short of a full turn because SVG draws nothing for an arc whose ends coincide;
// Z closes the gap. The inner ring runs the other way round, so it is a hole under either SVG fill
// rule.
TEST(LevelFile, HolesInAnAreaGetNoCoverage) {
    const char* svg = R"svg(<svg viewBox="0 0 300 300">
      <g id="splines"><g><path d="M50 150 H250"/></g></g>
      <g id="areas">
        <path id="donut" fill="#f6b21a" d="M150 50 A100 100 0 1 1 149.9 50 Z M150 110 A40 40 0 1 0 150.1 110 Z"/>
      </g></svg>)svg";
    LevelLoadResult r = parse(svg);
    ASSERT_TRUE(r.ok()) << r.error;
    const PaintStep& p = r.level->painting[0];
    ASSERT_EQ(p.polygons.size(), 1u);
    ASSERT_EQ(p.polygons[0].holes.size(), 1u);
    EXPECT_GT(p.coverage.size(), 100u);
    for (const CoveragePoint& c : p.coverage) {
        float d = c.position.length();  // the hole is centred on the view
        EXPECT_GT(d, 40) << c.position.x << "," << c.position.y;
        EXPECT_LT(d, 100);
    }
    // Foam goes over the area, and not over the hole's middle alone.
    for (const FoamPart& f : r.level->foamParts) EXPECT_LT(f.centre.length(), 100 + f.radius);
}

// The same SVG is parsed three times: bare, with a razor sidecar, and with removal switched off.
// Differences in the result therefore come from the sidecar alone.
TEST(LevelFile, RemovalLevels) {
    const char* svg = R"svg(<svg viewBox="0 0 300 300">
      <g id="removal"><path fill="#2f4b3a" d="M100 120 h100 v60 h-100 Z"/>
        <g id="patches"><rect x="100" y="120" width="100" height="60"/><circle cx="60" cy="60" r="20"/></g>
      </g>
      <g id="splines"><g><path d="M50 150 H250"/></g></g>
    </svg>)svg";
    LevelLoadResult laser = parse(svg);
    ASSERT_TRUE(laser.ok()) << laser.error;
    ASSERT_TRUE(laser.level->isFirstTattoClean);  // implied by the removal group
    const RemovalData& r = *laser.level->removal;
    EXPECT_EQ(r.kind, RemovalKind::Laser);
    EXPECT_EQ(r.oldTattoo.size(), 1u);
    ASSERT_EQ(r.patches.size(), 2u);
    for (const RemovalPatch& p : r.patches) {
        EXPECT_FALSE(p.points.empty());
        // Each patch keeps its own polygons and points, so points are tested against their own
        // patch and not the whole group.
        for (const CoveragePoint& c : p.points) EXPECT_TRUE(PolygonOps::contains(p.polygons, c.position));
    }
    // Neither the SVG nor a sidecar asks for ointment here, and a laser level gets none by
    // default.
    EXPECT_TRUE(r.ointmentPoints.empty());

    std::string razor = R"({"removal": {"kind": "razor", "patchRadius": 10, "ointmentRadius": 8}})";
    LevelLoadResult rz = parse(svg, &razor);
    ASSERT_TRUE(rz.ok()) << rz.error;
    EXPECT_EQ(rz.level->removal->kind, RemovalKind::Razor);
    EXPECT_GT(rz.level->removal->patchPointCount(), laser.level->removal->patchPointCount());
    // Enough ointment patches that the done threshold (fewer than 30 left) means work.
    EXPECT_GT(rz.level->removal->ointmentPoints.size(), 60u);

    std::string off = R"({"isFirstTattoClean": false})";
    LevelLoadResult plain = parse(svg, &off);
    ASSERT_TRUE(plain.ok());
    // An explicit false in the sidecar beats what the removal group implies, and the removal data
    // is dropped although the group is still in the SVG.
    EXPECT_FALSE(plain.level->removal.has_value());
}

// Every way a level file can be broken gives an error naming the file and the fault,
// and never a level.
struct BadCase {
    const char* name;
    std::string svg;
    std::string json;  // empty: no sidecar
    // Text the error must hold besides the file name, such as the id, key or value at fault.
    const char* mentions;
};

// Wraps body in a level that is valid by itself, so the error can only come from body or, when
// body is empty, from the sidecar.
std::string withSplines(const std::string& body) {
    return R"svg(<svg viewBox="0 0 100 100"><g id="splines"><g><path d="M0 0 L10 10"/></g></g>)svg" + body + "</svg>";
}

class BrokenLevels : public ::testing::TestWithParam<BadCase> {};

TEST_P(BrokenLevels, GiveAnErrorNamingTheFile) {
    const BadCase& c = GetParam();
    LevelLoadResult r = c.json.empty() ? parse(c.svg) : parse(c.svg, &c.json);
    EXPECT_FALSE(r.ok()) << c.name;
    // The search text stops before the extension so that it fits both 4.svg and 4.json, since a
    // fault in the sidecar is reported under the sidecar's name.
    EXPECT_NE(r.error.find("levels/main/4."), std::string::npos) << c.name << ": " << r.error;
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.name << ": " << r.error;
}

// Some rows hinge on a detail of the input. The XML fault sits on the third line of its text,
// which the message must name. 1e300 is a valid JSON number but too big for a float, and scale(0)
// squashes a shape to nothing. Row names become test names, so they use underscores instead of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevels,
    ::testing::Values(
        BadCase{"empty", "", "", "empty"},
        BadCase{"malformed_xml", "<svg viewBox=\"0 0 1 1\">\n<g id=\"splines\">\n<path d=\"M0 0\"</g></svg>", "", "line 3"},
        BadCase{"not_svg", "<html/>", "", "<html>"},
        BadCase{"no_viewbox", "<svg><g id=\"splines\"><path d=\"M0 0 L1 1\"/></g></svg>", "", "viewBox"},
        BadCase{"bad_viewbox", "<svg viewBox=\"0 0 -5 10\"><g id=\"splines\"><path d=\"M0 0 L1 1\"/></g></svg>", "",
                "viewBox"},
        BadCase{"no_splines_group", "<svg viewBox=\"0 0 9 9\"><g id=\"areas\"/></svg>", "", "splines"},
        BadCase{"empty_splines", "<svg viewBox=\"0 0 9 9\"><g id=\"splines\"></g></svg>", "", "no spline"},
        BadCase{"spline_without_path", "<svg viewBox=\"0 0 9 9\"><g id=\"splines\"><g id=\"s1\"/></g></svg>", "",
                "\"s1\""},
        BadCase{"bad_path_data", withSplines("<g id=\"decor\"><path id=\"p7\" d=\"M0 0 L5 x\"/></g>"), "", "p7"},
        BadCase{"nan_in_points", withSplines("<g id=\"decor\"><polygon points=\"0,0 nan,1 2,2\"/></g>"), "",
                "points"},
        BadCase{"huge_coordinates", withSplines("<g id=\"decor\"><path d=\"M0 0 L1e30 0\"/></g>"), "", "range"},
        BadCase{"huge_transform", withSplines("<g id=\"decor\" transform=\"scale(1e30)\"><path d=\"M0 0 L1 0\"/></g>"),
                "", "range"},
        BadCase{"flat_transform", withSplines("<g id=\"decor\" transform=\"scale(0)\"><path d=\"M0 0 L1 0\"/></g>"),
                "", "flat"},
        BadCase{"bad_transform", withSplines("<g id=\"decor\" transform=\"spin(3)\"/>"), "", "spin"},
        BadCase{"negative_radius", withSplines("<g id=\"decor\"><circle r=\"-3\"/></g>"), "", "radius"},
        BadCase{"area_without_fill", withSplines("<g id=\"areas\"><rect id=\"a\" width=\"5\" height=\"5\" fill=\"none\"/></g>"),
                "", "\"a\""},
        BadCase{"area_without_size", withSplines("<g id=\"areas\"><path id=\"a\" d=\"M0 0 L5 5\"/></g>"), "", "\"a\""},
        BadCase{"duplicate_parts",
                withSplines("<g id=\"areas\"><rect id=\"a\" width=\"5\" height=\"5\"/><rect id=\"a\" x=\"9\" width=\"5\" height=\"5\"/></g>"),
                "", "unique"},
        BadCase{"bad_json", withSplines(""), "{\"levelName\": ", "invalid JSON"},
        BadCase{"json_not_object", withSplines(""), "[1, 2]", "object"},
        BadCase{"wrong_type", withSplines(""), "{\"isSoapPartCleaning\": \"yes\"}", "isSoapPartCleaning"},
        BadCase{"wrong_nested_type", withSplines(""), "{\"splines\": [{\"speed\": \"fast\"}]}", "speed"},
        BadCase{"zero_speed", withSplines(""), "{\"splines\": [{\"speed\": 0}]}", "speed"},
        BadCase{"huge_number", withSplines(""), "{\"blobScale\": 1e300}", "blobScale"},
        BadCase{"few_colours", withSplines("<g id=\"areas\"><rect id=\"a\" width=\"5\" height=\"5\"/></g>"),
                "{\"areas\": {\"a\": {\"selectionColours\": [\"#000000\", \"#ffffff\"]}}}", "selectionColours"},
        BadCase{"bad_colour", withSplines(""), "{\"lineColour\": \"red\"}", "lineColour"},
        BadCase{"bad_position", withSplines(""), "{\"defaultPosition\": [1]}", "defaultPosition"},
        BadCase{"bad_removal_kind", withSplines(""), "{\"removal\": {\"kind\": \"acid\"}}", "acid"},
        BadCase{"removal_without_patches", withSplines(""), "{\"isFirstTattoClean\": true}", "patches"},
        BadCase{"complicated_without_areas", withSplines(""), "{\"complicated\": true}", "area"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tags are balanced, so the XML is well formed and only its depth is at issue: recursing 5000
// levels could use up the stack. The groups hold no path either, so the word "nested" shows that
// the depth check spoke first.
TEST(LevelFile, DeepNestingIsRefusedNotRecursedInto) {
    std::string svg = "<svg viewBox=\"0 0 9 9\"><g id=\"splines\">";
    for (int i = 0; i < 5000; ++i) svg += "<g>";
    for (int i = 0; i < 5000; ++i) svg += "</g>";
    svg += "</g></svg>";
    LevelLoadResult r = parse(svg);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nested"), std::string::npos) << r.error;
}

// Gives each test a temporary folder with a "small" subfolder and removes it afterwards, even when
// an assertion ends the test early. The process id in the name keeps test processes running side
// by side apart.
class LevelFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("levels_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "small");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        // Binary mode keeps the byte count equal to text.size(), which the size limit tests rely
        // on. The temporary stream closes at the end of the statement, so the file is complete
        // before it is loaded. An existing file is overwritten.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    fs::path dir_;
};

TEST_F(LevelFileOnDisk, ReadsTheSidecarBesideTheSvg) {
    std::string svg = write("small/3.svg", kSvg);
    EXPECT_EQ(LevelFile::sidecarPath(svg), (dir_ / "small/3.json").string());
    LevelLoadResult plain = LevelFile::load(svg);
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_EQ(plain.level->spriteName, "word_3");  // small levels name their sprite by number
    EXPECT_EQ(plain.level->sourcePath, svg);

    write("small/3.json", R"({"levelName": "star"})");
    LevelLoadResult named = LevelFile::load(svg);
    ASSERT_TRUE(named.ok()) << named.error;
    EXPECT_EQ(named.level->name, "star");

    // The SVG is still good, so the message must blame the sidecar by its name, 3.json.
    write("small/3.json", R"({"levelName": 5})");
    LevelLoadResult bad = LevelFile::load(svg);
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error.find("3.json"), std::string::npos) << bad.error;
}

TEST_F(LevelFileOnDisk, FileProblems) {
    LevelLoadResult missing = LevelFile::load((dir_ / "small/9.svg").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("9.svg: file not found"), std::string::npos) << missing.error;

    // A folder named like a level does exist, so "file not found" would mislead; it must be
    // refused for not being a regular file.
    fs::create_directories(dir_ / "small/dir.svg");
    EXPECT_NE(LevelFile::load((dir_ / "small/dir.svg").string()).error.find("regular"), std::string::npos);

    // One byte over the limit. The content is just spaces, so getting "too large" shows that size
    // is judged before the text is parsed.
    std::string big = write("small/5.svg", std::string(LevelFile::kMaxSvgBytes + 1, ' '));
    EXPECT_NE(LevelFile::load(big).error.find("too large"), std::string::npos);

    std::string svg = write("small/6.svg", kSvg);
    // 6.svg is valid, so the oversized sidecar must fail the load by itself and not be skipped.
    write("small/6.json", std::string(LevelFile::kMaxSidecarBytes + 1, ' '));
    LevelLoadResult bigJson = LevelFile::load(svg);
    EXPECT_FALSE(bigJson.ok());
    EXPECT_NE(bigJson.error.find("6.json"), std::string::npos) << bigJson.error;
}

// The shipped sample levels: what their authors meant them to hold.
TEST(SampleLevels, LoadWithTheExpectedContent) {
    struct Expect {
        const char* file;
        // One entry per spline, in order: {2, 1} means two paths in the first spline and one in
        // the second.
        std::vector<size_t> pathsPerSpline;
        std::vector<const char*> parts;
        const char* sprite;
    };
    for (const Expect& e : {Expect{"main/0.svg", {2, 1}, {"heart", "shine"}, ""},
                            Expect{"flags/0.svg", {1, 1, 2}, {"stripeTop", "stripeMiddle", "stripeBottom"}, ""},
                            Expect{"small/0.svg", {1}, {}, "word_0"}}) {
        std::string path = std::string(TS_ASSET_DIR) + "/levels/" + e.file;
        LevelLoadResult r = LevelFile::load(path);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(r.warnings.empty()) << e.file << ": " << r.warnings.front();
        const LevelData& l = *r.level;
        // Counts are asserted before the loops because these index both lists with the same i.
        ASSERT_EQ(l.splines.size(), e.pathsPerSpline.size()) << e.file;
        for (size_t i = 0; i < l.splines.size(); ++i) {
            EXPECT_EQ(l.splines[i].paths.size(), e.pathsPerSpline[i]) << e.file << " spline " << i;
        }
        ASSERT_EQ(l.painting.size(), e.parts.size()) << e.file;
        for (size_t i = 0; i < l.painting.size(); ++i) {
            EXPECT_EQ(l.painting[i].partName, e.parts[i]) << e.file;
            EXPECT_GE(l.painting[i].selectionColours.size(), 3u);
            EXPECT_EQ(l.painting[i].selectionColours[1], l.painting[i].fillColour) << e.file << " " << e.parts[i];
            EXPECT_GT(l.painting[i].coverage.size(), 5u) << e.file << " " << e.parts[i];
        }
        EXPECT_GE(l.foamParts.size(), 15u) << e.file;
        EXPECT_LE(l.foamParts.size(), 40u) << e.file;
        EXPECT_EQ(l.spriteName, e.sprite);
    }
}

TEST(SampleLevels, HeartHasItsShineCutOut) {
    LevelLoadResult r = LevelFile::load(std::string(TS_ASSET_DIR) + "/levels/main/0.svg");
    ASSERT_TRUE(r.ok()) << r.error;
    const PaintStep& heart = r.level->painting[0];
    const PaintStep& shine = r.level->painting[1];
    ASSERT_EQ(heart.polygons.size(), 1u);
    EXPECT_EQ(heart.polygons[0].holes.size(), 1u);
    // The two areas do not overlap: no heart point lies in the shine and the reverse.
    for (const CoveragePoint& c : heart.coverage) EXPECT_FALSE(shine.contains(c.position));
    for (const CoveragePoint& c : shine.coverage) EXPECT_FALSE(heart.contains(c.position));
    // Both outline strokes run from the cleft to the tip.
    const SplineData& outline = r.level->splines[0];
    EXPECT_EQ(outline.paths[0].start, outline.paths[1].start);
    EXPECT_EQ(outline.paths[0].end, outline.paths[1].end);
    // Level space is y-up, so the cleft at the top has the larger y.
    EXPECT_GT(outline.paths[0].start.y, outline.paths[0].end.y);
}

}  // namespace
}  // namespace game
