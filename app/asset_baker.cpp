// asset-baker [--scale S] <assetDir> <cacheDir> [<fullSizeDir>]
// Rasterises the game's SVG art into atlas pages and index.json. Run by the
// build; exits non-zero only when the cache folder cannot be written (or the
// command line is wrong), so broken art never breaks the build. The pages in
// cacheDir are stored at half size; fullSizeDir, when given, gets them at full
// size too, which lets the next bake reuse unchanged sprites (it is not part
// of what ships). --scale stores the pages (and, in proportion, the emoji
// pictures) at S of the design size instead of half: the browser bundle's
// pages are baked at the size a phone shows them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "emoji_glyphs.h"
#include "engine/assets/AtlasCache.h"

int main(int argc, char** argv) {
    float scale = eng::AtlasCache::kStoredScale;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--scale") {
        char* end = nullptr;
        scale = std::strtof(argv[2], &end);
        if (!end || *end || !(scale >= 0.05f && scale <= 1)) {
            std::fprintf(stderr, "asset-baker: --scale wants a number from 0.05 to 1, not %s\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    const int rest = argc - first;
    if (rest != 2 && rest != 3) {
        std::fprintf(stderr, "usage: %s [--scale S] <assetDir> <cacheDir> [<fullSizeDir>]\n",
                     argc > 0 ? argv[0] : "asset-baker");
        return 2;
    }
    const char* assetDir = argv[first];
    const char* cacheDir = argv[first + 1];
    eng::AtlasStats stats;
    bool ok = eng::AtlasCache::bake(assetDir, cacheDir, &stats, rest == 3 ? argv[first + 2] : "", scale);
    if (!ok) {
        std::fprintf(stderr, "asset-baker: cannot write the cache at %s\n", cacheDir);
        return 1;
    }
    app::EmojiBakeResult emoji =
        app::bakeEmojiGlyphs(assetDir, cacheDir, std::min(1.0f, scale / eng::AtlasCache::kStoredScale));
    if (!emoji.error.empty()) {
        std::fprintf(stderr, "asset-baker: cannot write the emoji sheet: %s\n", emoji.error.c_str());
        return 1;
    }
    std::printf("asset-baker: %d emoji pictures (%s)\n", emoji.glyphs, emoji.skipped ? "up to date" : "baked");
    std::printf("asset-baker: %d sprites on %d pages in %.0f ms (%s; %d drawn, %d reused, %d broken)\n",
                stats.sprites, stats.pages, stats.ms, stats.skipped ? "up to date" : "baked",
                stats.rasterised, stats.reused, stats.failed);
    return 0;
}
