// asset-baker <assetDir> <cacheDir> [<fullSizeDir>]
// Rasterises the game's SVG art into atlas pages and index.json. Run by the
// build; exits non-zero only when the cache folder cannot be written (or the
// command line is wrong), so broken art never breaks the build. The pages in
// cacheDir are stored at half size; fullSizeDir, when given, gets them at full
// size too, which lets the next bake reuse unchanged sprites (it is not part
// of what ships).
#include <cstdio>

#include "emoji_glyphs.h"
#include "engine/assets/AtlasCache.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <assetDir> <cacheDir> [<fullSizeDir>]\n", argc > 0 ? argv[0] : "asset-baker");
        return 2;
    }
    eng::AtlasStats stats;
    bool ok = eng::AtlasCache::bake(argv[1], argv[2], &stats, argc == 4 ? argv[3] : "");
    if (!ok) {
        std::fprintf(stderr, "asset-baker: cannot write the cache at %s\n", argv[2]);
        return 1;
    }
    app::EmojiBakeResult emoji = app::bakeEmojiGlyphs(argv[1], argv[2]);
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
