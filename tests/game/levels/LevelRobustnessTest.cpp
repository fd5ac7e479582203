#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "game/levels/LevelFile.h"

namespace game {
namespace {

// A file that cannot be opened gives an empty string, which is why the caller asserts on the SVG
// before looping over it.
std::string sample(const char* file) {
    std::ifstream in(std::string(TS_ASSET_DIR) + "/levels/" + file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A damaged file (cut short by a bad copy, bytes flipped on disk) must come back as an
// error or as a level, never as a crash, a hang or an exception.
TEST(LevelRobustness, DamagedFilesNeverCrash) {
    const std::string svg = sample("main/0.svg");
    const std::string json = sample("main/0.json");
    ASSERT_FALSE(svg.empty());
    for (size_t cut = 0; cut < svg.size(); cut += 7) {
        LevelLoadResult r = LevelFile::parse(svg.substr(0, cut), &json, "main/0.svg");
        if (!r.ok()) {
            EXPECT_NE(r.error.find("main/0."), std::string::npos) << r.error;
        }
    }
    for (size_t cut = 0; cut < json.size(); cut += 3) {
        std::string part = json.substr(0, cut);
        LevelLoadResult r = LevelFile::parse(svg, &part, "main/0.svg");
        // Losing the last byte or two may leave complete JSON, for example when just a final
        // newline goes. With 100 bytes, cuts up to 97 must be refused, including the empty text at
        // 0.
        EXPECT_FALSE(r.ok() && cut + 2 < json.size()) << "a cut sidecar was accepted at " << cut;
    }
    std::mt19937 rng(9);
    const char noise[] = "<>/\"=-.e0123456789MLCAZ ,#x\n";
    for (int round = 0; round < 400; ++round) {
        std::string bad = svg;
        // The "- 1" keeps the string's closing null out of the noise.
        for (int k = 0; k < 4; ++k) bad[rng() % bad.size()] = noise[rng() % (sizeof(noise) - 1)];
        LevelLoadResult r = LevelFile::parse(bad, &json, "main/0.svg");
        EXPECT_TRUE(r.ok() || !r.error.empty());
    }
}

// Sizes that are legal but absurd must be refused or thinned quickly, not ground through.
TEST(LevelRobustness, AbsurdGeometryIsQuick) {
    // Even one point per 100 units would give 1980 x 1980, about 3.9 million points, against the
    // cap of 3000 checked below.
    std::string hugeArea = R"svg(<svg viewBox="0 0 900 900"><g id="splines"><path d="M0 0 L5 5"/></g>
      <g id="areas"><rect id="big" x="-99000" y="-99000" width="198000" height="198000"/></g></svg>)svg";
    std::string manyPieces = R"svg(<svg viewBox="0 0 900 900"><g id="splines"><path d="M0 0 L5 5"/></g>
      <g id="areas"><path id="many" d=")svg";
    std::mt19937 rng(2);
    for (int i = 0; i < 20000; ++i) {
        manyPieces += "M" + std::to_string(rng() % 900) + " " + std::to_string(rng() % 900) + " h3 v3 h-3 Z";
    }
    manyPieces += R"svg("/></g></svg>)svg";
    std::string longLines = R"svg(<svg viewBox="0 0 900 900"><g id="splines"><path d="M0 0)svg";
    // Segments after the first are 198000 long, so the path adds up to nearly 8 billion units.
    for (int i = 0; i < 20000; ++i) longLines += " L99000 0 L-99000 0";
    longLines += R"svg("/></g></svg>)svg";

    for (const std::string* svg : {&hugeArea, &manyPieces, &longLines}) {
        auto start = std::chrono::steady_clock::now();
        LevelLoadResult r = LevelFile::parse(*svg, nullptr, "main/9.svg");
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 10.0);
        if (r.ok()) {
            for (const PaintStep& p : r.level->painting) EXPECT_LE(p.coverage.size(), 3000u);
        } else {
            EXPECT_NE(r.error.find("too much geometry"), std::string::npos) << r.error;
        }
    }
}

// Areas so small or thin that the foam grid would have to grow without end to find them
// are refused at once, with a line saying so.
TEST(LevelRobustness, AreasTooSmallForTheFoamAreRefusedQuickly) {
    auto level = [](const std::string& area) {
        return R"svg(<svg viewBox="0 0 900 900"><g id="splines"><path d="M0 0 L50 50"/></g><g id="areas">)svg" + area +
               "</g></svg>";
    };
    struct Case {
        std::string svg;
        bool mayLoad;  // a sliver thin but long enough for the grid may still get its foam
    };
    const Case cases[] = {
        {level(R"svg(<rect id="dot" x="10" y="10" width="0.01" height="0.01" fill="#f00"/>)svg"), false},
        {level(R"svg(<rect id="dot" x="10" y="10" width="0.003" height="0.003" fill="#f00"/>)svg"), false},
        {level(R"svg(<g transform="matrix(1 1 1 1.0000001 0 0)"><rect id="s" width="300" height="300" fill="#f00"/></g>)svg"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg.substr(c.svg.find("<g id=\"areas\">")));
        auto start = std::chrono::steady_clock::now();
        LevelLoadResult r = LevelFile::parse(c.svg, nullptr, "main/9.svg");
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 2.0);
        if (r.ok()) {
            EXPECT_TRUE(c.mayLoad);
            EXPECT_FALSE(r.level->foamParts.empty());
            continue;
        }
        EXPECT_TRUE(r.error.find("too small") != std::string::npos || r.error.find("no closed shape") != std::string::npos)
            << r.error;
        EXPECT_EQ(r.error.find("has no fill"), std::string::npos) << "the area has a fill: " << r.error;
    }
}

// Nothing in a level may make a parser expand text or reach another file.
TEST(LevelRobustness, DeclarationsAndOutsideLinksAreRefusedBeforeParsing) {
    const std::string body = R"svg(<g id="splines"><path d="M0 0 L50 50"/></g>)svg";
    struct Case {
        std::string svg;
        const char* says;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<svg viewBox=\"0 0 9 9\">" + body + "<text>&b;</text></svg>", "DOCTYPE"},
        {"<!doctype svg SYSTEM \"file:///etc/passwd\"><svg viewBox=\"0 0 9 9\">" + body + "</svg>", "DOCTYPE"},
        {"<?xml-stylesheet href=\"other.css\"?><svg viewBox=\"0 0 9 9\">" + body + "</svg>", "style sheet"},
        {"<svg viewBox=\"0 0 9 9\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + body +
         "<use xlink:href=\"other.svg#part\"/></svg>", "points outside"},
        {"<svg viewBox=\"0 0 9 9\">" + body + "<image href=\"/etc/passwd\"/></svg>", "points outside"},
        {"<svg viewBox=\"0 0 9 9\">" + body + "<rect fill=\"url(other.svg#g)\" width=\"3\" height=\"3\"/></svg>", "url()"},
        {"<svg viewBox=\"0 0 9 9\"><style>@import url(evil.css);</style>" + body + "</svg>", "loads another file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        LevelLoadResult r = LevelFile::parse(c.svg, nullptr, "main/9.svg");
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
    // Links inside the file stay allowed.
    LevelLoadResult inside = LevelFile::parse(
        "<svg viewBox=\"0 0 900 900\"><defs><linearGradient id=\"g\"/></defs>" + body +
            "<g id=\"decor\"><rect fill=\"url(#g)\" width=\"30\" height=\"30\"/></g></svg>",
        nullptr, "main/9.svg");
    EXPECT_TRUE(inside.ok()) << inside.error;
}

// Numbers past what a float holds, and arcs whose end points no double can resolve, must
// be refused or reduced to plain geometry; the sanitizer build catches any that reach an
// overflowing conversion.
TEST(LevelRobustness, HugeNumbersAreRefusedOrTamed) {
    const char* shapes[] = {
        R"svg(<circle id="a" r="1e39" fill="#f00"/>)svg",
        R"svg(<ellipse id="a" rx="1e300" ry="3" fill="#f00"/>)svg",
        R"svg(<rect id="a" width="1e39" height="5" rx="1e20" fill="#f00"/>)svg",
        R"svg(<path id="a" d="M0 0 A1e36 1e36 0 1 1 1e36 -1e36 Z" fill="#f00"/>)svg",
        R"svg(<path id="a" d="M0 0 A1e-300 1e300 45 1 0 10 10 Z" fill="#f00"/>)svg",
        R"svg(<polygon id="a" points="0,0 1e20,0 0,1e20" fill="#f00"/>)svg",
        R"svg(<g transform="scale(1e36)"><circle id="a" r="1e36" fill="#f00"/></g>)svg",
        R"svg(<g transform="rotate(1e300)"><circle id="a" r="40" fill="#f00"/></g>)svg",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        std::string svg = std::string(R"svg(<svg viewBox="0 0 900 900"><g id="splines"><path d="M0 0 L50 50"/></g><g id="areas">)svg") +
                          shape + "</g></svg>";
        LevelLoadResult r = LevelFile::parse(svg, nullptr, "main/9.svg");
        EXPECT_TRUE(r.ok() || !r.error.empty());
    }
}

// A whole tattoo scaled down to a speck still reads, but nobody could finish it: a warning
// says so (or, smaller still, the level is refused).
TEST(LevelRobustness, ADrawingTooSmallToPlayIsWarnedAbout) {
    const std::string svg = sample("main/0.svg");
    const std::string json = sample("main/0.json");
    size_t open = svg.find('>', svg.find("<svg")) + 1, close = svg.rfind("</svg>");
    for (const char* scale : {"0.05", "0.001"}) {
        SCOPED_TRACE(scale);
        std::string small = svg.substr(0, open) + "<g transform=\"scale(" + scale + ")\">" +
                            svg.substr(open, close - open) + "</g>" + svg.substr(close);
        LevelLoadResult r = LevelFile::parse(small, &json, "main/0.svg");
        if (!r.ok()) {
            EXPECT_NE(r.error.find("too small"), std::string::npos) << r.error;
            continue;
        }
        bool warned = false;
        for (const auto& w : r.warnings) warned = warned || w.find("too small to play") != std::string::npos;
        EXPECT_TRUE(warned);
    }
    LevelLoadResult normal = LevelFile::parse(svg, &json, "main/0.svg");
    for (const auto& w : normal.warnings) EXPECT_EQ(w.find("too small"), std::string::npos) << w;
}

}  // namespace
}  // namespace game
