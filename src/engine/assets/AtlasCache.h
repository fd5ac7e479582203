// Sprites by name, packed into atlas pages.
//
// Art is SVG under the asset folder; a sprite's name is its path there without
// the extension ("ui/button_green"). The build bakes every file into PNG pages
// plus index.json, keyed by a hash of each source. Pages are laid out at the
// design size but stored at half of it (kStoredScale), which is what a 540 x 960
// window shows; a larger output asks for page(), and the atlas draws a
// full-size copy of that page from the SVGs then (kept in the SharpPages folder,
// the user's cache, for later runs). At start the game opens the cache (reading
// only the index and page headers) and rasterises just the files that are new
// or changed since the bake, onto extra pages, so dropped-in art works without
// a rebuild. Run-time pictures (emoji, thumbnails) can be added too. Baked
// pages are decoded only when first drawn (see AtlasPages), so a headless run
// without screenshots never decodes one.
//
// Contents: stats, bake/open, lookup, pages, run-time additions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/assets/AtlasPages.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/SpriteInfo.h"
#include "engine/assets/SpriteMetadata.h"
#include "engine/assets/SpriteSource.h"
#include "engine/core/Math.h"

namespace eng {

struct AtlasIndex;

// What a bake or an open did, for logs, the baker's summary and tests.
struct AtlasStats {
    int sprites = 0;     // sprites in the cache afterwards
    int pages = 0;       // pages afterwards
    int reused = 0;      // taken from existing pages without rasterising
    int rasterised = 0;  // drawn from SVG this time
    int failed = 0;      // sources that could not be drawn
    bool skipped = false;  // bake only: every hash matched, nothing was redone
    double ms = 0;
};

// Where full-size copies of the stored pages come from when a large output needs them.
struct SharpPages {
    bool draw = true;    // false: large outputs get the stored pixels (a browser draws no SVG)
    std::string folder;  // where drawn copies are kept between runs; empty: in memory only
};

class AtlasCache {
public:
    // Small pages, so a screen decodes little besides what it shows; larger art gets a
    // page of its own at its size.
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 2;
    // The scale baked pages are stored at, of their layout (design) size.
    static constexpr float kStoredScale = 0.5f;

    AtlasCache();
    ~AtlasCache();
    AtlasCache(const AtlasCache&) = delete;
    AtlasCache& operator=(const AtlasCache&) = delete;

    // Rasterises assetDir into cacheDir (page_N.png at `scale`, kStoredScale
    // unless told, + index.json; a browser bundle takes smaller pages). With a sharpFolder the full-size pages are written there too
    // (the same files open() keeps there), and sprites whose source hash is
    // unchanged are copied from them instead of drawn again; when every hash
    // matches only index.json is rewritten. Returns false only when the cache
    // folder cannot be written.
    static bool bake(const std::string& assetDir, const std::string& cacheDir,
                     AtlasStats* stats = nullptr, const std::string& sharpFolder = {},
                     float scale = kStoredScale);
    // Loads the baked cache, then rasterises new or changed sources. Never
    // fails: a missing or corrupt cache is logged and the art is drawn now.
    // Baked sprites whose source is gone stay available, so a cache shipped
    // without its art folder still works. Only full-size pages are written
    // back, into sharp.folder.
    static std::unique_ptr<AtlasCache> open(const std::string& assetDir, const std::string& cacheDir,
                                            SharpPages sharp = {});

    const AtlasStats& loadStats() const { return stats_; }
    // Baked pages drawn again from the art since open (full-size copies, damaged files).
    int pagesDrawn() const { return pagesDrawn_; }

    // nullptr when there is no such sprite.
    const SpriteInfo* find(std::string_view name) const;
    // A magenta placeholder for a missing sprite, logged once per name.
    const SpriteInfo& findOrPlaceholder(std::string_view name);
    std::vector<std::string> names() const;

    int pageCount() const { return pages_.count(); }
    // A page's layout size, which sprite places refer to, known without
    // decoding it (0 for no such page).
    int pageWidth(int index) const { return pages_.width(index); }
    int pageHeight(int index) const { return pages_.height(index); }
    // The page's pixels at its layout size. A baked page's full-size copy is
    // read from the sharp folder or drawn from the SVGs now (sprites whose
    // source is gone are enlarged from the stored pixels); without drawing
    // (SharpPages::draw false) the stored pixels. An empty bitmap for a page
    // number that does not exist.
    const Bitmap& page(int index) const;
    // The pixels to upload for an output: `small` (outputs of at most
    // kStoredScale of the design size) takes the stored pixels, else page().
    const Bitmap& pageForOutput(int index, bool small) const;
    // Frees the decoded copy of a baked page once it is uploaded; it is read
    // from disk again if needed. Run-time pages keep their pixels.
    void releasePage(int index) const;
    bool pageResident(int index) const { return pages_.resident(index); }
    // Bumps whenever the page's pixels change, so the renderer knows to upload.
    uint64_t pageVersion(int index) const;

    // Puts a picture made at run time into the cache under `name`, replacing
    // one of that name (in place when the size is unchanged). An empty bitmap
    // is logged, removes the name and returns the placeholder.
    const SpriteInfo& addBitmap(const std::string& name, const Bitmap& bitmap,
                                Vec2 pivot = {0.5f, 0.5f});

private:
    struct Pending {
        std::string name;
        Bitmap bitmap;
        SpriteMetadata meta;
        std::string hash;
    };

    struct BakedSprite {
        std::string name;
        SpriteInfo info;
    };

    // Loads the pages and sprites of a baked index; sprites on a page that
    // failed to load are left out.
    void loadBaked(const AtlasIndex& index, const std::string& cacheDir);
    // A baked page drawn again at its layout size from the sources of its
    // sprites; `complete` is false when some could not be drawn and were
    // enlarged from the stored pixels instead.
    Bitmap drawPage(int page, bool& complete) const;
    // Places pictures on pages, tallest first; with byFolder each folder's
    // pictures get pages of their own.
    void placeAll(std::vector<Pending>& items, bool byFolder = false);
    SpriteInfo& place(const std::string& name, const Bitmap& bitmap, const SpriteMetadata& meta);
    void touch(int page);

    AtlasPages pages_;
    SharpPages sharp_;
    std::vector<std::vector<BakedSprite>> baked_;  // per baked page, as the index lists them
    std::vector<std::string> sharpFiles_;          // per baked page, its full-size file's name
    std::map<std::string, SpriteSource, std::less<>> sources_;  // of baked sprites still current
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> hashes_;  // source hash per baked sprite
    std::map<std::string, std::string, std::less<>> failedHashes_;
    std::map<std::string, std::string, std::less<>> failedErrors_;
    AtlasPacker packer_;  // run-time pages, after the baked ones
    int firstRuntimePage_ = 0;
    SpriteInfo placeholder_;
    bool placeholderPlaced_ = false;
    std::set<std::string, std::less<>> reportedMissing_;
    AtlasStats stats_;
    mutable int pagesDrawn_ = 0;
};

}  // namespace eng
