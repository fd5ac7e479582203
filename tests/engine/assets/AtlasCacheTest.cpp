/*
 * Bakes small SVG files into atlas pages and an index, opens the result and checks sprites by
 * name, size and pixel colour. Each test gets its own temporary folder through the fixture,
 * usually bakes first, then changes art, index or pages on disk and opens the cache again to see
 * how it copes. The load and bake statistics tell whether a sprite was drawn or reused, which the
 * pixels alone could not show. Sprite positions are in full layout size, while stored pages are
 * smaller, so tests that read stored pages scale the position first.
 */
#include "engine/assets/AtlasCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "AssetTestSupport.h"

using eng::AtlasCache;
using eng::AtlasStats;
using eng::Pixel;
using eng::SpriteInfo;
using namespace assets_test;

namespace {

// The colour at a point inside a sprite, read from its page.
Pixel spritePixel(const AtlasCache& cache, const SpriteInfo& s, int x, int y) {
    // The offset is relative to the sprite's top left corner, so the last pixel of a 100 x 50
    // sprite is (99, 49).
    return cache.page(s.page).pixel(s.x + x, s.y + y);
}

// The middle lies well away from the edges, so a soft or enlarged border does not disturb the
// colour. A 40 x 20 sprite is read at (20, 10).
Pixel centre(const AtlasCache& cache, const SpriteInfo& s) {
    return spritePixel(cache, s, s.w / 2, s.h / 2);
}

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
// Also the colour the placeholder is expected to have, so no fixture sprite uses it.
constexpr Pixel kMagenta{255, 0, 255, 255};

class AtlasCacheTest : public ::testing::Test {
protected:
    // Four files count as art, one in each of four folders, with different sizes. The level file
    // and the text file must never turn up as sprites.
    void SetUp() override {
        // The four slice values all differ, so a mix-up of left, top, right and bottom would show.
        writeFile(art("ui/button_green.svg"),
                  solidSvg(40, 20, "#00ff00", R"(data-pivot="0 1" data-slice="4 5 6 7")"));
        writeFile(art("icons/star.svg"), solidSvg(16, 16, "#ff0000"));
        writeFile(art("bg.svg"), solidSvg(100, 50, "#0000ff"));
        // Level geometry is not art; a file named like art elsewhere is.
        writeFile(art("levels/level_1.svg"), solidSvg(300, 300, "#000000"));
        writeFile(art("ui/levels/badge.svg"), solidSvg(8, 8, "#ff0000"));
        writeFile(art("ui/notes.txt"), "not art");
    }

    std::string art(const std::string& rel) const { return dir / ("assets/" + rel); }
    std::string assets() const { return dir / "assets"; }
    std::string cache() const { return dir / "cache"; }

    std::string full() const { return dir / "full"; }

    // As the build bakes: the stored pages into the cache, full-size ones beside it.
    AtlasStats bake() {
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        AtlasStats st;
        EXPECT_TRUE(AtlasCache::bake(assets(), cache(), &st, full()));
        return st;
    }

    // Every fixture sprite is present with its size and colour.
    void expectFixtureSprites(const AtlasCache& c) {
        const SpriteInfo* button = c.find("ui/button_green");
        const SpriteInfo* star = c.find("icons/star");
        const SpriteInfo* bg = c.find("bg");
        // The pointers are used right below. On failure only this helper returns, and the calling
        // test goes on.
        ASSERT_TRUE(button && star && bg);
        EXPECT_EQ(button->w, 40);
        EXPECT_EQ(button->h, 20);
        EXPECT_EQ(star->w, 16);
        EXPECT_EQ(bg->h, 50);
        EXPECT_EQ(centre(c, *button), kGreen);
        EXPECT_EQ(centre(c, *star), kRed);
        EXPECT_EQ(centre(c, *bg), kBlue);
        // Corners too: a sprite placed off by one would show its neighbour or nothing.
        EXPECT_EQ(spritePixel(c, *bg, 0, 0), kBlue);
        EXPECT_EQ(spritePixel(c, *bg, 99, 49), kBlue);
        EXPECT_FLOAT_EQ(button->pivotX, 0);
        EXPECT_FLOAT_EQ(button->pivotY, 1);
        EXPECT_EQ(button->sliceL, 4);
        EXPECT_EQ(button->sliceT, 5);
        EXPECT_EQ(button->sliceR, 6);
        EXPECT_EQ(button->sliceB, 7);
        // The star sets no pivot of its own, so this is the default, the middle.
        EXPECT_FLOAT_EQ(star->pivotX, 0.5f);
    }

    TempDir dir;
};

}  // namespace

TEST_F(AtlasCacheTest, BakedCacheOpensWithoutDrawingAnything) {
    AtlasStats baked = bake();
    EXPECT_EQ(baked.rasterised, 4);
    EXPECT_EQ(baked.failed, 0);
    // Each folder's art on pages of its own: "", icons, ui, ui/levels.
    EXPECT_EQ(baked.pages, 4);
    EXPECT_FALSE(baked.skipped);
    EXPECT_TRUE(fs::exists(dir / "cache/page_0.png"));
    EXPECT_TRUE(fs::exists(dir / "cache/index.json"));

    auto c = AtlasCache::open(assets(), cache());
    EXPECT_EQ(c->loadStats().rasterised, 0);
    // All four sprites came from the cache, and none had to be drawn at opening.
    EXPECT_EQ(c->loadStats().reused, 4);
    expectFixtureSprites(*c);
    // Names are paths below the art folder without the extension, in sorted order.
    EXPECT_EQ(c->names(),
              (std::vector<std::string>{"bg", "icons/star", "ui/button_green", "ui/levels/badge"}));
    EXPECT_EQ(c->find("levels/level_1"), nullptr);
    EXPECT_EQ(c->find("ui/notes"), nullptr);
    EXPECT_EQ(c->find("bg.svg"), nullptr);
    // The baked page is trimmed to what it holds.
    EXPECT_LE(c->page(0).width, 256);
    EXPECT_LE(c->page(0).height, 256);
}

TEST_F(AtlasCacheTest, SecondBakeSkipsButStillRewritesTheIndex) {
    bake();
    auto stamp = fs::last_write_time(dir / "cache/index.json");
    auto pageStamp = fs::last_write_time(dir / "cache/page_0.png");
    // Moving the time back by an hour makes the rewrite visible even if both bakes fall within one
    // tick of the file clock.
    fs::last_write_time(dir / "cache/index.json", stamp - std::chrono::hours(1));

    AtlasStats again = bake();
    EXPECT_TRUE(again.skipped);
    EXPECT_EQ(again.rasterised, 0);
    EXPECT_EQ(again.sprites, 4);
    EXPECT_EQ(again.pages, 4);
    EXPECT_GT(fs::last_write_time(dir / "cache/index.json"), stamp - std::chrono::hours(1));
    // The page keeps its old time: a skipped bake writes the index but leaves the pages alone.
    EXPECT_EQ(fs::last_write_time(dir / "cache/page_0.png"), pageStamp);
    expectFixtureSprites(*AtlasCache::open(assets(), cache()));
}

TEST_F(AtlasCacheTest, NewAndChangedFilesAreDrawnAtOpen) {
    bake();
    writeFile(art("icons/star.svg"), solidSvg(24, 12, "#0000ff"));
    writeFile(art("icons/moon.svg"), solidSvg(10, 30, "#ff00ff"));

    auto c = AtlasCache::open(assets(), cache());
    // Drawn are the changed star and the new moon; bg, the button and the badge are reused.
    EXPECT_EQ(c->loadStats().rasterised, 2);
    EXPECT_EQ(c->loadStats().reused, 3);
    const SpriteInfo* star = c->find("icons/star");
    const SpriteInfo* moon = c->find("icons/moon");
    ASSERT_TRUE(star && moon);
    EXPECT_EQ(star->w, 24);
    EXPECT_EQ(star->h, 12);
    EXPECT_EQ(centre(*c, *star), kBlue);
    EXPECT_EQ(centre(*c, *moon), kMagenta);
    // Fresh drawings go onto pages after the baked one, which stays untouched.
    EXPECT_GE(star->page, 1);
    EXPECT_EQ(c->find("bg")->page, 0);
    // Version 1 is that of a page not changed since it was loaded; additions would raise it.
    EXPECT_EQ(c->pageVersion(0), 1u);
    EXPECT_EQ(centre(*c, *c->find("bg")), kBlue);
}

TEST_F(AtlasCacheTest, RebakeReusesUnchangedSpritesAndDropsDeletedOnes) {
    bake();
    writeFile(art("bg.svg"), solidSvg(60, 60, "#ff0000"));
    fs::remove(art("icons/star.svg"));

    AtlasStats st = bake();
    EXPECT_FALSE(st.skipped);
    // Of the four sprites the star is deleted, bg is redrawn, and the button and badge are carried
    // over: 1 drawn + 2 reused = 3.
    EXPECT_EQ(st.rasterised, 1);
    EXPECT_EQ(st.reused, 2);
    EXPECT_EQ(st.sprites, 3);

    auto c = AtlasCache::open(assets(), cache());
    EXPECT_EQ(c->loadStats().rasterised, 0);
    EXPECT_EQ(c->find("icons/star"), nullptr);
    ASSERT_TRUE(c->find("bg"));
    EXPECT_EQ(c->find("bg")->w, 60);
    EXPECT_EQ(centre(*c, *c->find("bg")), kRed);
    // Copied, not redrawn, and still intact with its metadata.
    const SpriteInfo* button = c->find("ui/button_green");
    ASSERT_TRUE(button);
    EXPECT_EQ(spritePixel(*c, *button, 0, 0), kGreen);
    // The far corner of the 40 x 20 button; with (0, 0) it shows that the whole rectangle was
    // copied to the right place.
    EXPECT_EQ(spritePixel(*c, *button, 39, 19), kGreen);
    EXPECT_EQ(button->sliceB, 7);
}

TEST_F(AtlasCacheTest, BrokenArtIsLoggedAndShowsAPlaceholder) {
    writeFile(art("ui/broken.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='10'><rect");
    LogCatcher log;
    AtlasStats st = bake();
    // A broken file is counted apart and does not fail the bake, which still holds the four good
    // sprites.
    EXPECT_EQ(st.failed, 1);
    EXPECT_EQ(st.sprites, 4);
    EXPECT_EQ(log.count("ui/broken"), 1);
    // An unchanged broken file does not make every later bake start over.
    EXPECT_TRUE(bake().skipped);

    // Emptied so that the count below covers the opening alone, not the bake.
    log.lines.clear();
    auto c = AtlasCache::open(assets(), cache());
    // The unchanged broken file is not drawn again, yet it is still counted and logged so the
    // problem stays visible.
    EXPECT_EQ(c->loadStats().rasterised, 0);
    EXPECT_EQ(c->loadStats().failed, 1);
    EXPECT_EQ(log.count("ui/broken"), 1);
    expectFixtureSprites(*c);

    log.lines.clear();
    EXPECT_EQ(c->find("ui/broken"), nullptr);
    const SpriteInfo& ph = c->findOrPlaceholder("ui/broken");
    EXPECT_GT(ph.w, 0);
    EXPECT_EQ(centre(*c, ph), kMagenta);
    const SpriteInfo& again = c->findOrPlaceholder("ui/broken");
    // Asking twice gives the same object, and the log count below stays at 1: one line for each
    // missing name, not for each call.
    EXPECT_EQ(&again, &ph);
    c->findOrPlaceholder("ui/other_missing");
    EXPECT_EQ(log.count("ui/broken"), 1);
    EXPECT_EQ(log.count("ui/other_missing"), 1);
    EXPECT_EQ(&c->findOrPlaceholder("bg"), c->find("bg"));
    // The placeholder is not a sprite of its own.
    EXPECT_EQ(c->names().size(), 4u);

    // Fixing the file makes it appear on the next start.
    writeFile(art("ui/broken.svg"), solidSvg(5, 5, "#00ff00"));
    // No bake in between: opening notices the changed file and draws it.
    auto fixed = AtlasCache::open(assets(), cache());
    ASSERT_TRUE(fixed->find("ui/broken"));
    EXPECT_EQ(centre(*fixed, *fixed->find("ui/broken")), kGreen);
}

TEST_F(AtlasCacheTest, ArtThatBreaksAfterTheBakeIsNotShownStale) {
    bake();
    writeFile(art("bg.svg"), "<svg");
    LogCatcher log;
    auto c = AtlasCache::open(assets(), cache());
    // The baked blue picture still exists, but the file no longer matches it, so the sprite is
    // missing rather than out of date.
    EXPECT_EQ(c->find("bg"), nullptr);
    EXPECT_EQ(log.count("bg"), 1);
}

TEST_F(AtlasCacheTest, DamagedCacheFallsBackToDrawing) {
    // Each entry spoils a freshly baked cache in one way; the text names the case when a check
    // fails.
    struct Damage {
        const char* what;
        std::function<void(const TempDir&)> apply;
    } cases[] = {
        {"index is not json", [](const TempDir& d) { writeFile(d / "cache/index.json", "{{{ nope"); }},
        {"index is empty", [](const TempDir& d) { writeFile(d / "cache/index.json", ""); }},
        {"index has wrong types",
         [](const TempDir& d) {
             writeFile(d / "cache/index.json",
                       R"({"format":1,"pages":[{"file":"page_0.png","w":"wide","h":2}],"sprites":{"bg":5}})");
         }},
        {"entries have wrong types",
         [](const TempDir& d) {
             writeFile(d / "cache/index.json",
                       R"({"format":1,"pages":[{"file":"page_0.png","w":256,"h":256}],
                           "sprites":{"bg":5,"icons/star":{"page":"0"},"ui/button_green":{"page":0,"x":0,"y":0,"w":10,"h":10}},
                           "failed":{"x":[]}})");
         }},
        {"sprite outside its page",
         [](const TempDir& d) {
             std::string idx = readFile(d / "cache/index.json");
             auto pos = idx.find("\"x\":");
             // The new value goes in front and the old number becomes the value of an unused key,
             // so the index stays valid JSON: "x": 12 turns into "x": 100000, "old": 12.
             idx.replace(pos, 4, "\"x\": 100000, \"old\":");
             writeFile(d / "cache/index.json", idx);
         }},
        {"sprite on a page that does not exist",
         [](const TempDir& d) {
             std::string idx = readFile(d / "cache/index.json");
             auto pos = idx.find("\"page\":");
             // The fixture bakes pages 0 to 3, so page 7 does not exist.
             idx.replace(pos, 7, "\"page\": 7, \"old\":");
             writeFile(d / "cache/index.json", idx);
         }},
        {"other format",
         [](const TempDir& d) {
             std::string idx = readFile(d / "cache/index.json");
             // The 11 replaced characters are exactly the searched text. If it were not found,
             // replace would throw, so the case cannot pass unnoticed with an undamaged index.
             idx.replace(idx.find("\"format\": 2"), 11, "\"format\": 99");
             writeFile(d / "cache/index.json", idx);
         }},
        {"page is not a png", [](const TempDir& d) { writeFile(d / "cache/page_0.png", "garbage"); }},
        {"page is gone", [](const TempDir& d) { fs::remove(d / "cache/page_0.png"); }},
        {"cache is gone", [](const TempDir& d) { fs::remove_all(d / "cache"); }},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // Starting without a cache keeps the damage of one case from leaking into the next.
        fs::remove_all(cache());
        bake();
        damage.apply(dir);
        // Created after the bake and the damage, so the lines checked below come from the opening.
        LogCatcher log;
        auto c = AtlasCache::open(assets(), cache());
        ASSERT_TRUE(c);
        // Only more than zero is asked for, because the cases differ in how much can still be
        // reused.
        EXPECT_GT(c->loadStats().rasterised, 0);
        EXPECT_FALSE(log.lines.empty());
        expectFixtureSprites(*c);
        EXPECT_EQ(c->names().size(), 4u);
        // A later bake repairs the cache.
        EXPECT_FALSE(bake().skipped);
        EXPECT_EQ(AtlasCache::open(assets(), cache())->loadStats().rasterised, 0);
    }
}

TEST_F(AtlasCacheTest, ShippedCacheWorksWithoutTheArtFolder) {
    bake();
    fs::remove_all(assets());
    // A missing art folder is not read as all art having been deleted, unlike the single deleted
    // file in the rebake test, so all four sprites stay.
    auto c = AtlasCache::open(assets(), cache());
    EXPECT_EQ(c->loadStats().rasterised, 0);
    EXPECT_EQ(c->names().size(), 4u);
    // With nothing to draw from, a large output gets the stored page enlarged: each
    // sprite keeps its colour and the page its layout size.
    for (auto [name, colour] : {std::pair{"bg", kBlue}, {"icons/star", kRed}, {"ui/button_green", kGreen}}) {
        const SpriteInfo* s = c->find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(centre(*c, *s), colour) << name;
        // The returned page has the full layout width, so sprite positions can be used on it
        // unscaled.
        EXPECT_EQ(c->page(s->page).width, c->pageWidth(s->page));
    }
}

TEST_F(AtlasCacheTest, BakeFailsOnlyWhenTheCacheCannotBeWritten) {
    // A regular file in the place of a folder makes creating the cache fail whatever rights the
    // test runs with.
    writeFile(dir / "a_file", "x");
    LogCatcher log;
    EXPECT_FALSE(AtlasCache::bake(assets(), dir / "a_file/cache"));
    EXPECT_FALSE(log.lines.empty());
    // A missing art folder still gives a (empty) cache and an index.
    AtlasStats st;
    // No art is a valid input: the result is an index with no sprites, and opening it gives no
    // pages.
    EXPECT_TRUE(AtlasCache::bake(dir / "no_art", dir / "empty_cache", &st));
    EXPECT_EQ(st.sprites, 0);
    EXPECT_TRUE(fs::exists(dir / "empty_cache/index.json"));
    EXPECT_EQ(AtlasCache::open(dir / "no_art", dir / "empty_cache")->pageCount(), 0);
}

TEST_F(AtlasCacheTest, AddedPicturesLiveOnRuntimePagesAndBumpTheirVersion) {
    bake();
    auto c = AtlasCache::open(assets(), cache());
    // Pages added at run time are numbered from here on, after the baked ones.
    int baked = c->pageCount();

    const SpriteInfo& thumb = c->addBitmap("thumb", eng::Bitmap(30, 20, eng::Color(1, 0, 0, 1)), {0.1f, 0.2f});
    EXPECT_EQ(c->find("thumb"), &thumb);
    EXPECT_GE(thumb.page, baked);
    EXPECT_FLOAT_EQ(thumb.pivotX, 0.1f);
    EXPECT_EQ(centre(*c, thumb), kRed);
    uint64_t v = c->pageVersion(thumb.page);
    EXPECT_GT(v, 0u);

    // Same size again: redrawn in place, page marked as changed.
    int x = thumb.x, y = thumb.y, page = thumb.page;
    // The reference returned earlier shows the current state of the sprite, which is why its
    // position was copied before this call.
    c->addBitmap("thumb", eng::Bitmap(30, 20, eng::Color(0, 0, 1, 1)));
    EXPECT_EQ(thumb.x, x);
    EXPECT_EQ(thumb.y, y);
    EXPECT_EQ(thumb.page, page);
    EXPECT_GT(c->pageVersion(page), v);
    EXPECT_EQ(centre(*c, thumb), kBlue);

    // A new size moves it; neighbours keep their pixels.
    c->addBitmap("other", eng::Bitmap(8, 8, eng::Color(0, 1, 0, 1)));
    // 50 x 40 no longer fits the 30 x 20 spot, so writing it there would run over whatever lies
    // beside it.
    c->addBitmap("thumb", eng::Bitmap(50, 40, eng::Color(1, 0, 1, 1)));
    EXPECT_EQ(c->find("thumb")->w, 50);
    EXPECT_EQ(centre(*c, *c->find("thumb")), kMagenta);
    EXPECT_EQ(centre(*c, *c->find("other")), kGreen);

    // Overriding a baked sprite leaves the baked page alone.
    c->addBitmap("bg", eng::Bitmap(100, 50, eng::Color(0, 1, 0, 1)));
    EXPECT_GE(c->find("bg")->page, baked);
    EXPECT_EQ(c->pageVersion(0), 1u);

    LogCatcher log;
    // An empty picture removes the sprite that had the name, and the caller gets the placeholder,
    // so there is still something to draw.
    const SpriteInfo& empty = c->addBitmap("other", eng::Bitmap());
    EXPECT_EQ(c->find("other"), nullptr);
    EXPECT_EQ(centre(*c, empty), kMagenta);
    EXPECT_FALSE(log.lines.empty());

    // Page numbers outside the range give an empty bitmap and version 0 instead of a failure.
    EXPECT_TRUE(c->page(-1).empty());
    EXPECT_TRUE(c->page(c->pageCount()).empty());
    EXPECT_EQ(c->pageVersion(99), 0u);
}

TEST(AtlasCacheMany, HundredsOfSpritesSpreadOverPagesKeepTheirOwnPixels) {
    TempDir dir;
    const int n = 300;
    auto colour = [](int i) {
        // Every sprite gets a colour of its own: the low byte of i goes into red and the rest into
        // green. For i = 299 that is 43, 100, 200, or #2b64c8. The buffer holds the seven
        // characters and the closing zero.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", i & 0xff, 40 + (i >> 8) * 60, 200);
        return std::string(hex);
    };
    // Sizes and folders vary so that packing is not trivial: number 299 is set5/s299, 90 + 59 =
    // 149 wide and 60 + 17 = 77 high.
    for (int i = 0; i < n; ++i)
        writeFile(dir / ("assets/set" + std::to_string(i % 7) + "/s" + std::to_string(i) + ".svg"),
                  solidSvg(90 + i % 80, 60 + (i * 13) % 90, colour(i)));
    writeFile(dir / "assets/huge.svg", solidSvg(2100, 30, "#123456"));

    AtlasStats st;
    ASSERT_TRUE(AtlasCache::bake(dir / "assets", dir / "cache", &st));
    EXPECT_EQ(st.sprites, n + 1);
    EXPECT_GE(st.pages, 3);  // two shared pages at least, plus the oversized one

    auto c = AtlasCache::open(dir / "assets", dir / "cache");
    EXPECT_EQ(c->loadStats().rasterised, 0);
    for (int i = 0; i < n; ++i) {
        std::string name = "set" + std::to_string(i % 7) + "/s" + std::to_string(i);
        const SpriteInfo* s = c->find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->w, 90 + i % 80);
        const eng::Bitmap& pg = c->page(s->page);
        // Checked before reading pixels, so a sprite reaching over the page edge ends the test
        // here.
        ASSERT_LE(s->x + s->w, pg.width);
        ASSERT_LE(s->y + s->h, pg.height);
        // Built by the same sums as the fill colour above; both have to change together.
        Pixel want{static_cast<uint8_t>(i & 0xff), static_cast<uint8_t>(40 + (i >> 8) * 60), 200, 255};
        // Opposite corners in the sprite's own colour show that no other sprite was placed over
        // them.
        EXPECT_EQ(spritePixel(*c, *s, 0, 0), want) << name;
        EXPECT_EQ(spritePixel(*c, *s, s->w - 1, s->h - 1), want) << name;
        // The padding around it is empty.
        EXPECT_EQ(pg.pixel(s->x + s->w, s->y).a, 0) << name;
    }
    for (int p = 0; p < c->pageCount(); ++p) {
        // The oversized picture has a page as wide as itself, so the normal limit does not apply
        // to that one.
        if (p == c->find("huge")->page) continue;
        EXPECT_LE(c->page(p).width, AtlasCache::kPageSize);
        EXPECT_LE(c->page(p).height, AtlasCache::kPageSize);
    }
    EXPECT_EQ(c->page(c->find("huge")->page).width, 2100);
}

TEST_F(AtlasCacheTest, BakedPagesAreDecodedOnlyWhenAskedForAndCanBeFreed) {
    bake();
    auto c = AtlasCache::open(assets(), cache());
    const SpriteInfo* bg = c->find("bg");
    ASSERT_TRUE(bg);
    // Opening knows the page's size without decoding it.
    EXPECT_FALSE(c->pageResident(bg->page));
    // The width is known while the pixels are not loaded, so layout can be worked out without the
    // cost of decoding.
    EXPECT_GT(c->pageWidth(bg->page), 0);
    EXPECT_EQ(centre(*c, *bg), kBlue);
    EXPECT_TRUE(c->pageResident(bg->page));
    c->releasePage(bg->page);
    EXPECT_FALSE(c->pageResident(bg->page));
    // Freed pages come back; the stored half-size pixels show the same art.
    EXPECT_EQ(centre(*c, *bg), kBlue);
    const eng::Bitmap& half = c->pageForOutput(bg->page, true);
    // Odd sizes round up: a page 101 wide is stored 51 wide.
    EXPECT_EQ(half.width, (c->pageWidth(bg->page) + 1) / 2);
    // The position on the page is added up first and then halved, because the page was scaled as a
    // whole. A sprite at x = 2 with width 100 has its middle at (2 + 50) / 2 = 26.
    EXPECT_EQ(half.pixel((bg->x + bg->w / 2) / 2, (bg->y + bg->h / 2) / 2), kBlue);
    // Run-time pages are never dropped: nothing could bring them back.
    const SpriteInfo& thumb = c->addBitmap("thumb", eng::Bitmap(30, 20, eng::Color(1, 0, 0, 1)));
    // Has no effect on this page, so the red pixels can still be read afterwards.
    c->releasePage(thumb.page);
    EXPECT_EQ(centre(*c, thumb), kRed);
}

TEST_F(AtlasCacheTest, OnlyHalfSizePagesShipAndFullSizeOnesAreDrawnOnceIntoTheUserCache) {
    ASSERT_TRUE(AtlasCache::bake(assets(), cache()));
    int w = 0, h = 0;
    {
        // With drawing switched off, page() hands out the stored size and does not enlarge it to
        // the layout size.
        auto shipped = AtlasCache::open(assets(), cache(), {false, ""});
        const SpriteInfo* bg = shipped->find("bg");
        ASSERT_TRUE(bg);
        // Kept outside the block, as the later openings must give the same layout width.
        w = shipped->pageWidth(bg->page);
        h = shipped->pageHeight(bg->page);
        // Without drawing, a large output gets the stored pixels as they are.
        EXPECT_EQ(shipped->page(bg->page).width, (w + 1) / 2);
        EXPECT_EQ(shipped->page(bg->page).height, (h + 1) / 2);
    }
    std::vector<std::string> cacheFiles;
    for (const auto& e : fs::directory_iterator(cache())) cacheFiles.push_back(e.path().filename().string());
    // A folder is listed in no fixed order, so the names are sorted before comparing. The exact
    // list also shows that no further files were written.
    std::sort(cacheFiles.begin(), cacheFiles.end());
    EXPECT_EQ(cacheFiles, (std::vector<std::string>{"index.json", "page_0.png", "page_1.png", "page_2.png",
                                                     "page_3.png"}));

    const std::string user = dir / "user/atlas";
    // Lists the user's folder. It need not exist yet: with the error code the loop is then simply
    // empty.
    auto sharpFiles = [&] {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(user, ec)) out.push_back(e.path());
        return out;
    };
    LogCatcher log;
    {
        auto c = AtlasCache::open(assets(), cache(), {true, user});
        // Opening alone writes and draws nothing; the work is done when a page is asked for.
        EXPECT_TRUE(sharpFiles().empty());
        EXPECT_EQ(c->pagesDrawn(), 0);
        expectFixtureSprites(*c);  // exact to the corner pixel: drawn, not enlarged
        EXPECT_EQ(c->page(c->find("bg")->page).width, w);
        // The button, the star and bg each lie on a page of their own. The badge's page was never
        // asked for, so it is not drawn.
        EXPECT_EQ(c->pagesDrawn(), 3);  // the pages of the three sprites looked at
        c->releasePage(c->find("bg")->page);
        c->page(c->find("bg")->page);
        // The released page came back without another drawing, so the count is unchanged.
        EXPECT_EQ(c->pagesDrawn(), 3);
    }
    ASSERT_EQ(sharpFiles().size(), 3u);
    // The next run reads the kept copy instead of drawing.
    {
        auto again = AtlasCache::open(assets(), cache(), {true, user});
        expectFixtureSprites(*again);
        EXPECT_EQ(again->pagesDrawn(), 0);
    }

    // A damaged copy is logged and drawn again, never shown.
    fs::path kept;
    // Searching backwards from position 0 can only match at the very start, so this picks the file
    // whose name begins with the page number.
    for (const fs::path& f : sharpFiles())
        if (f.filename().string().rfind("page_0_", 0) == 0) kept = f;
    ASSERT_FALSE(kept.empty());  // bg, alone in the top folder, is on page 0
    // Cut to 60 bytes, the file still starts like a PNG, but its picture data is incomplete.
    writeFile(kept, readFile(kept).substr(0, 60));
    {
        auto repaired = AtlasCache::open(assets(), cache(), {true, user});
        expectFixtureSprites(*repaired);
        // Only the damaged page is drawn again; the other two come from their kept copies.
        EXPECT_EQ(repaired->pagesDrawn(), 1);
        EXPECT_EQ(log.count("unusable"), 1);
    }
    // The repaired page was also written back under the same name, so a later run can use it.
    EXPECT_TRUE(eng::Bitmap::loadPng(kept.string()));

    // Changed art gives the page another copy and the old one goes.
    writeFile(art("bg.svg"), solidSvg(100, 50, "#ff0000"));
    ASSERT_TRUE(AtlasCache::bake(assets(), cache()));
    auto changed = AtlasCache::open(assets(), cache(), {true, user});
    EXPECT_EQ(centre(*changed, *changed->find("bg")), kRed);
    EXPECT_FALSE(fs::exists(kept));
    // One new copy for the changed page and the two kept for the others, although only bg was
    // looked at in this run.
    EXPECT_EQ(sharpFiles().size(), 3u);
}

TEST_F(AtlasCacheTest, PageDamagedPastItsHeaderIsDrawnAgainNotACrash) {
    bake();
    // The header still reads right, so the damage is found only when the page is drawn.
    std::string png = readFile(dir / "cache/page_0.png");
    // The PNG signature and header block take the first 33 bytes, so the page size survives while
    // the picture data is lost.
    writeFile(dir / "cache/page_0.png", png.substr(0, 40));
    auto c = AtlasCache::open(assets(), cache());
    const SpriteInfo* bg = c->find("bg");
    ASSERT_TRUE(bg);
    // Set up after the opening, so the single line counted below was logged when the page was
    // asked for.
    LogCatcher log;
    auto storedCentre = [&] {
        const eng::Bitmap& stored = c->pageForOutput(bg->page, true);
        EXPECT_EQ(stored.width, (c->pageWidth(bg->page) + 1) / 2);
        return stored.pixel((bg->x + bg->w / 2) / 2, (bg->y + bg->h / 2) / 2);
    };
    // Blue although the stored page is broken: the page was made again from the art.
    EXPECT_EQ(storedCentre(), kBlue);
    EXPECT_EQ(log.count("page_0.png"), 1);
    // Logged once, however often it is asked for again.
    c->releasePage(bg->page);
    EXPECT_EQ(storedCentre(), kBlue);
    EXPECT_EQ(log.count("page_0.png"), 1);

    // With the art gone as well there is nothing to draw from: a placeholder page.
    fs::remove_all(assets());
    // The index and the page header are still readable, so bg is found here; only its pixels
    // cannot be had.
    auto bare = AtlasCache::open(assets(), cache());
    const eng::Bitmap& stored = bare->pageForOutput(bare->find("bg")->page, true);
    // The position comes from the first cache object, which is still alive; both were opened from
    // the same index.
    EXPECT_EQ(stored.pixel((bg->x + bg->w / 2) / 2, (bg->y + bg->h / 2) / 2), kMagenta);
}

// The browser bundle bakes its pages smaller; an unchanged bake at that scale is skipped and
// one at another scale is redone.
TEST_F(AtlasCacheTest, PagesCanBeStoredAtAnotherScale) {
    AtlasStats st;
    ASSERT_TRUE(AtlasCache::bake(assets(), cache(), &st, "", 0.3125f));
    EXPECT_FALSE(st.skipped);
    auto c = AtlasCache::open(assets(), cache(), {false, ""});
    EXPECT_EQ(c->loadStats().rasterised, 0);
    const SpriteInfo* bg = c->find("bg");
    ASSERT_TRUE(bg);
    const eng::Bitmap& stored = c->pageForOutput(bg->page, true);
    // A page 100 wide gives (500 + 15) / 16 = 32, which is 31.25 rounded up. Adding 15 before the
    // whole-number division does the rounding.
    EXPECT_EQ(stored.width, (c->pageWidth(bg->page) * 5 + 15) / 16);  // 0.3125 = 5/16, rounded up
    // The middle of the page can be used because bg is the only sprite on it and covers that
    // point.
    EXPECT_EQ(stored.pixel(stored.width / 2, stored.height / 2), kBlue);

    ASSERT_TRUE(AtlasCache::bake(assets(), cache(), &st, "", 0.3125f));
    EXPECT_TRUE(st.skipped);
    // No scale is given, so the default of one half applies. The art has not changed; the scale
    // alone makes the bake run again.
    ASSERT_TRUE(AtlasCache::bake(assets(), cache(), &st));
    EXPECT_FALSE(st.skipped);
    auto half = AtlasCache::open(assets(), cache(), {false, ""});
    EXPECT_EQ(half->pageForOutput(half->find("bg")->page, true).width, (half->pageWidth(bg->page) + 1) / 2);
}
