/*
 * Packs sprites into atlas pages and keeps them on disk beside an index of places and content
 * hashes. bake() writes that cache, reusing or drawing each sprite; open() loads it, compares the
 * hashes with the art and draws what changed onto new pages behind the baked ones. Both pack
 * through placeAll() and place(), which keep the packer, the page store and the sprite table on
 * the same page numbers. Baked pages may be stored scaled down, so page() fetches or draws a
 * full-size version on demand, while lookups fall back to a shared placeholder.
 */
#include "engine/assets/AtlasCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/assets/AtlasIndex.h"
#include "engine/assets/ContentHash.h"
#include "engine/assets/ParallelFor.h"
#include "engine/assets/RasterBatch.h"
#include "engine/assets/SpriteSource.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

constexpr int kPlaceholderSize = 32;
constexpr const char* kIndexFile = "index.json";

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// removeStalePages() recognises page files by this pattern, so the two have to change together.
std::string pageFileName(int i) { return "page_" + std::to_string(i) + ".png"; }
// Scales are written to the index with four decimals; a bake works with what is read back.
float indexScale(float scale) { return static_cast<float>(std::round(std::clamp(scale, 0.05f, 1.0f) * 10000.0) / 10000.0); }

// The name of a page's full-size copy in the sharp folder: its number and a hash of
// its size and of every sprite on it (place and source), so a copy drawn for another
// bake is never taken for this one.
std::string sharpFileName(const AtlasIndex& index, int page) {
    // The stored scale is left out of the key on purpose: a full-size copy is the same whatever
    // scale the cache page was written at. bake() and loadBaked() both derive the name from the
    // index, so they must arrive at the same string for the copy to be found.
    const AtlasIndex::Page& p = index.pages[page];
    std::string key = std::to_string(p.w) + "x" + std::to_string(p.h) + ";";
    for (const auto& [name, s] : index.sprites) {
        if (s.info.page != page) continue;
        const SpriteInfo& i = s.info;
        key += name + " " + std::to_string(i.x) + " " + std::to_string(i.y) + " " + std::to_string(i.w) + " " +
               std::to_string(i.h) + " " + s.hash + ";";
    }
    return "page_" + std::to_string(page) + "_" + ContentHash::hex(ContentHash::fnv1a64(key)) + ".png";
}

std::string joinPath(const std::string& dir, const std::string& file) {
    return (fs::path(dir) / file).string();
}

// Run-time pages start small and double as sprites arrive, so a page holding
// one emoji does not cost a full 2048 x 2048 upload.
int grownSide(int current, int needed, int limit) {
    // Doubling starts from at least 256: a side of 256 that needs 700 goes to 512, then 1024. The
    // result is capped at `limit`, so a larger need has to be handled by the caller, as place()
    // does.
    int side = std::max(current, 256);
    while (side < needed) side *= 2;
    return std::min(side, limit);
}

// Reads a PNG's size from its header without decoding it, so checking that
// the pages of an up-to-date cache are intact stays cheap.
bool pngSize(const std::string& path, int& w, int& h) {
    // These 24 bytes hold the 8-byte signature, the chunk length, the IHDR tag at 12, and the
    // big-endian width and height at 16 and 20. On failure `w` and `h` keep the values they had.
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char* p) {
        // The top bit is masked off so the value fits a signed int and cannot come out negative.
        return static_cast<int>((uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]) &
                                0x7fffffff);
    };
    w = be32(head + 16);
    h = be32(head + 20);
    return true;
}

// Every source is listed with its current hash, nothing else is listed, and
// every page file is still there with the size the index expects: the cache on
// disk is already right.
bool upToDate(const AtlasIndex& index, const std::vector<SpriteSource>& sources,
              const std::string& cacheDir, float scale) {
    if (index.pageSize != AtlasCache::kPageSize) return false;
    for (const AtlasIndex::Page& p : index.pages)
        if (p.scale != scale) return false;
    // With equal totals and distinct source names, finding each source below also proves that no
    // entry is left over from deleted art.
    if (index.sprites.size() + index.failed.size() != sources.size()) return false;
    for (const SpriteSource& src : sources) {
        std::string hex = ContentHash::hex(src.hash);
        auto s = index.sprites.find(src.name);
        auto f = index.failed.find(src.name);
        // Art that failed before counts as current while its hash is unchanged, so one broken file
        // does not force a new bake on each build.
        bool same = (s != index.sprites.end() && s->second.hash == hex) ||
                    (f != index.failed.end() && f->second.hash == hex);
        if (!same) return false;
    }
    for (const auto& [name, s] : index.sprites) {
        const AtlasIndex::Page& p = index.pages[s.info.page];
        if (s.info.x + s.info.w > p.w || s.info.y + s.info.h > p.h) return false;
    }
    for (const AtlasIndex::Page& p : index.pages) {
        int w = 0, h = 0;
        if (!pngSize(joinPath(cacheDir, p.file), w, h) || w != AtlasPages::storedSide(p.w, scale) ||
            h != AtlasPages::storedSide(p.h, scale))
            return false;
    }
    return true;
}

// Page files of an older bake: pages past the count, and the half-size copies that
// older bakes wrote beside each page.
void removeStalePages(const std::string& cacheDir, int pageCount) {
    static const std::regex pageName(R"(page_(\d{1,9})(_half)?\.png)");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(cacheDir, ec)) {
        std::smatch m;
        std::string file = entry.path().filename().string();
        // With a pageCount of 3, page_2.png stays while page_3.png and page_0_half.png go.
        // Full-size copies carry a hash in their name and do not match, and the limit of nine
        // digits keeps stoll in range.
        if (std::regex_match(file, m, pageName) && (m[2].matched || std::stoll(m[1].str()) >= pageCount))
            fs::remove(entry.path(), ec);
    }
}

// Full-size copies in the sharp folder that no page of the index names any more.
void removeStaleSharp(const std::string& folder, const std::set<std::string>& keep) {
    static const std::regex sharpName(R"(page_\d{1,9}_[0-9a-f]{16}\.png)");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string file = entry.path().filename().string();
        // Files that do not follow the naming pattern are left alone, so other content of the
        // folder survives.
        if (std::regex_match(file, sharpName) && !keep.count(file)) fs::remove(entry.path(), ec);
    }
}

// A full-size page read back from the sharp folder, when it is there at the right size.
std::optional<Bitmap> loadSharp(const std::string& path, int w, int h) {
    int fw = 0, fh = 0;
    if (!pngSize(path, fw, fh)) return std::nullopt;
    std::string error;
    // The header is compared first, so a page of the wrong size is rejected without being decoded.
    // In that case `error` stays empty and the warning is printed without a reason.
    std::optional<Bitmap> b = fw == w && fh == h ? Bitmap::loadPng(path, &error) : std::nullopt;
    if (!b || b->width != w || b->height != h) {
        logf(LogLevel::Warning, "assets: full-size atlas page ", path, " is unusable",
             error.empty() ? "" : ": ", error, "; drawing it again");
        return std::nullopt;
    }
    return b;
}

}  // namespace

// The last argument is the number of the first page handed out. Zero suits a cache without baked
// pages; loadBaked() replaces this packer with one that starts after them.
AtlasCache::AtlasCache() : packer_(kPageSize, kPadding, 0) {}
AtlasCache::~AtlasCache() = default;

// ---- bake / open -----------------------------------------------------------

bool AtlasCache::bake(const std::string& assetDir, const std::string& cacheDir, AtlasStats* stats,
                      const std::string& sharpFolder, float scale) {
    // Rounded before anything else, so the check against the old index, the page sizes and the new
    // index use one value. For example 0.33333 becomes 0.3333, and 1.5 is clamped to 1.
    scale = indexScale(scale);
    auto t0 = std::chrono::steady_clock::now();
    AtlasStats st;
    std::error_code ec;
    fs::create_directories(cacheDir, ec);
    // The error code of the creation is not consulted; what counts is whether a folder exists
    // afterwards. On this path `stats` is left untouched.
    if (!fs::is_directory(cacheDir, ec)) {
        logf(LogLevel::Error, "assets: cannot create cache folder ", cacheDir);
        return false;
    }
    if (!fs::is_directory(assetDir, ec))
        logf(LogLevel::Warning, "assets: no asset folder at ", assetDir, "; baking an empty atlas");

    std::vector<SpriteSource> sources = SpriteSource::scan(assetDir);
    const std::string indexPath = joinPath(cacheDir, kIndexFile);
    std::optional<AtlasIndex> old = AtlasIndex::load(indexPath);

    // Nothing is drawn or packed on this path. The sharp folder is not looked at either, so a
    // missing full-size copy alone does not cause a new bake.
    if (old && upToDate(*old, sources, cacheDir, scale)) {
        st.skipped = true;
        st.sprites = st.reused = static_cast<int>(old->sprites.size());
        st.failed = static_cast<int>(old->failed.size());
        st.pages = static_cast<int>(old->pages.size());
        // Rewritten even so: the build depends on this file being newer than the art.
        bool ok = old->save(indexPath);
        st.ms = msSince(t0);
        if (stats) *stats = st;
        return ok;
    }

    // Unchanged sprites are cut out of the old full-size pages instead of drawn again.
    std::vector<std::optional<Bitmap>> oldFull(old && !sharpFolder.empty() ? old->pages.size() : 0);
    // Remembers failed attempts too, so a missing or unusable page is looked up once and not again
    // for each sprite on it. Without an old index or a sharp folder the list is empty, oldPage()
    // returns null for each page, and all sprites are drawn.
    std::vector<bool> oldTried(oldFull.size(), false);
    auto oldPage = [&](int page) -> const Bitmap* {
        if (page < 0 || page >= static_cast<int>(oldFull.size())) return nullptr;
        if (!oldTried[page]) {
            oldTried[page] = true;
            const AtlasIndex::Page& p = old->pages[page];
            std::string path = joinPath(sharpFolder, sharpFileName(*old, page));
            if (fs::exists(path, ec)) oldFull[page] = loadSharp(path, p.w, p.h);
        }
        return oldFull[page] ? &*oldFull[page] : nullptr;
    };

    // Packing starts over from page 0 in a separate object, so gaps left by removed or resized
    // sprites are not carried into the new bake.
    AtlasCache fresh;
    std::vector<Pending> items;
    // Points into `sources`, which therefore must not be changed or resized while the pointers are
    // in use. Results are matched back to these entries by position.
    std::vector<const SpriteSource*> todo;
    for (const SpriteSource& src : sources) {
        std::string hex = ContentHash::hex(src.hash);
        const AtlasIndex::Sprite* prev = nullptr;
        if (old) {
            auto it = old->sprites.find(src.name);
            if (it != old->sprites.end() && it->second.hash == hex) prev = &it->second;
        }
        if (prev) {
            const SpriteInfo& p = prev->info;
            if (const Bitmap* page = oldPage(p.page)) {
                Bitmap pixels = page->crop(p.x, p.y, p.w, p.h);
                if (pixels.width == p.w && pixels.height == p.h) {
                    SpriteMetadata meta{p.pivotX, p.pivotY, p.sliceL, p.sliceT, p.sliceR, p.sliceB};
                    items.push_back({src.name, std::move(pixels), meta, hex});
                    ++st.reused;
                    continue;
                }
            }
        }
        todo.push_back(&src);
    }

    std::vector<RasterResult> results = RasterBatch::run(todo);
    RasterBatch::report(todo, results);
    for (size_t i = 0; i < todo.size(); ++i) {
        std::string hex = ContentHash::hex(todo[i]->hash);
        if (results[i].bitmap) {
            items.push_back({todo[i]->name, std::move(*results[i].bitmap), results[i].meta, hex});
            ++st.rasterised;
        } else {
            // The failure is recorded with its hash, so open() can report the same broken file
            // without trying to draw it again.
            fresh.failedHashes_[todo[i]->name] = hex;
            fresh.failedErrors_[todo[i]->name] = results[i].error;
            ++st.failed;
        }
    }
    fresh.placeAll(items, /*byFolder=*/true);

    // Pages are trimmed to what is used and written in parallel at the stored scale
    // (and at full size into the sharp folder, when there is one).
    AtlasIndex index;
    index.pageSize = kPageSize;
    std::vector<Bitmap> trimmed(fresh.pageCount());
    for (int i = 0; i < fresh.pageCount(); ++i) {
        int w = fresh.packer_.usedWidth(i), h = fresh.packer_.usedHeight(i);
        // Pages in memory grow in doubled steps, so they are cut to the used area here: a 1024 x
        // 512 page filled to 700 x 300 is kept as 700 x 300. The index lists this full size, not
        // the scaled size of the stored file.
        trimmed[i] = fresh.pages_.pixels(i).crop(0, 0, w, h);
        index.pages.push_back({pageFileName(i), trimmed[i].width, trimmed[i].height, scale});
    }
    for (const auto& [name, info] : fresh.sprites_) index.sprites[name] = {info, fresh.hashes_[name]};
    for (const auto& [name, hash] : fresh.failedHashes_)
        index.failed[name] = {hash, fresh.failedErrors_[name]};

    const bool full = !sharpFolder.empty() && (fs::create_directories(sharpFolder, ec), fs::is_directory(sharpFolder, ec));
    std::set<std::string> sharpFiles;
    // The names hash the sprites listed in the index, so this has to come after index.sprites is
    // filled.
    for (int i = 0; full && i < fresh.pageCount(); ++i) sharpFiles.insert(sharpFileName(index, i));
    const size_t perPage = full ? 2 : 1;
    std::vector<std::string> writeErrors(trimmed.size() * perPage), sharpErrors(writeErrors.size());
    ParallelFor::run(trimmed.size() * perPage, [&](size_t k) {
        // With full-size copies there are two jobs per page: k = 4 writes the stored version of
        // page 2 and k = 5 its full-size copy. Without them k is the page number. Each job reports
        // into its own error slot, so the workers need no lock.
        size_t i = k / perPage;
        if (k % perPage == 0) {
            Bitmap stored = trimmed[i].scaled(AtlasPages::storedSide(trimmed[i].width, scale),
                                              AtlasPages::storedSide(trimmed[i].height, scale));
            stored.savePng(joinPath(cacheDir, index.pages[i].file), &writeErrors[k]);
        } else {
            trimmed[i].savePng(joinPath(sharpFolder, sharpFileName(index, static_cast<int>(i))), &sharpErrors[k]);
        }
    });
    bool ok = true;
    for (const std::string& e : writeErrors) {
        if (e.empty()) continue;
        logf(LogLevel::Error, "assets: ", e);
        ok = false;
    }
    // A missing full-size copy is drawn again by the game when it needs one.
    for (const std::string& e : sharpErrors)
        if (!e.empty()) logf(LogLevel::Warning, "assets: ", e);
    removeStalePages(cacheDir, fresh.pageCount());
    if (full) removeStaleSharp(sharpFolder, sharpFiles);
    // save() stands before `ok` so the index is written even when a page failed; the `&&` then
    // still makes the bake return false.
    ok = index.save(indexPath) && ok;

    st.sprites = static_cast<int>(fresh.sprites_.size());
    st.pages = fresh.pageCount();
    st.ms = msSince(t0);
    if (stats) *stats = st;
    return ok;
}

std::unique_ptr<AtlasCache> AtlasCache::open(const std::string& assetDir, const std::string& cacheDir,
                                             SharpPages sharp) {
    auto t0 = std::chrono::steady_clock::now();
    auto cache = std::make_unique<AtlasCache>();
    cache->sharp_ = std::move(sharp);
    std::string why;
    int dropped = 0;
    std::optional<AtlasIndex> index = AtlasIndex::load(joinPath(cacheDir, kIndexFile), &why, &dropped);
    // A missing or unreadable index is not fatal. The hash table stays empty, so the loop below
    // sends all sources to be drawn and the caller still gets a usable cache.
    if (!index) {
        logf(LogLevel::Warning, "assets: ", why, "; drawing the art now");
    } else {
        if (dropped > 0)
            logf(LogLevel::Warning, "assets: ", dropped, " malformed entries ignored in the atlas index");
        cache->loadBaked(*index, cacheDir);
    }

    AtlasStats& st = cache->stats_;
    std::vector<SpriteSource> sources = SpriteSource::scan(assetDir);
    std::vector<const SpriteSource*> todo;
    for (SpriteSource& src : sources) {
        std::string hex = ContentHash::hex(src.hash);
        auto h = cache->hashes_.find(src.name);
        if (h != cache->hashes_.end() && h->second == hex) {
            ++st.reused;
            // Kept to draw the page's full-size copy when a large output needs it.
            std::string name = src.name;
            cache->sources_.emplace(std::move(name), std::move(src));
            continue;
        }
        auto f = cache->failedHashes_.find(src.name);
        // Only the same hash counts as still broken; once the file is edited its hash differs and
        // it is drawn again.
        if (f != cache->failedHashes_.end() && f->second == hex) {
            logf(LogLevel::Warning, "assets: sprite '", src.name, "' is still broken: ",
                 cache->failedErrors_[src.name], " (", src.path, ")");
            ++st.failed;
            continue;
        }
        todo.push_back(&src);
    }

    std::vector<RasterResult> results = RasterBatch::run(todo);
    RasterBatch::report(todo, results);
    std::vector<Pending> items;
    for (size_t i = 0; i < todo.size(); ++i) {
        std::string hex = ContentHash::hex(todo[i]->hash);
        if (results[i].bitmap) {
            items.push_back({todo[i]->name, std::move(*results[i].bitmap), results[i].meta, hex});
            ++st.rasterised;
        } else {
            // A source that used to draw but is now broken keeps no stale picture.
            cache->sprites_.erase(todo[i]->name);
            // With the hash and the sprite entry gone, lookups of this name end at the
            // placeholder.
            cache->hashes_.erase(todo[i]->name);
            cache->failedHashes_[todo[i]->name] = hex;
            cache->failedErrors_[todo[i]->name] = results[i].error;
            ++st.failed;
        }
    }
    // Changed sprites get a new slot on a run-time page, and their entry in the sprite table moves
    // there. The old area on the baked page is simply no longer referred to.
    cache->placeAll(items);

    st.sprites = static_cast<int>(cache->sprites_.size());
    st.pages = cache->pageCount();
    st.ms = msSince(t0);
    logf(LogLevel::Info, "assets: ", st.sprites, " sprites on ", st.pages, " pages (", st.reused,
         " from cache, ", st.rasterised, " drawn now, ", st.failed, " broken) in ",
         static_cast<int>(st.ms), " ms");
    return cache;
}

void AtlasCache::loadBaked(const AtlasIndex& index, const std::string& cacheDir) {
    // Pages are decoded when first drawn; here only their headers are read, so
    // a page that is gone or not a PNG of the size listed still has its
    // sprites drawn again now.
    std::vector<bool> lost(index.pages.size(), false);
    baked_.assign(index.pages.size(), {});
    sharpFiles_.clear();
    for (size_t i = 0; i < index.pages.size(); ++i) {
        const AtlasIndex::Page& p = index.pages[i];
        std::string file = joinPath(cacheDir, p.file);
        // Filled for lost pages as well, because the list is indexed by page number.
        sharpFiles_.push_back(sharpFileName(index, static_cast<int>(i)));
        int w = 0, h = 0;
        if (p.w <= 0 || p.h <= 0 || !pngSize(file, w, h) || w != AtlasPages::storedSide(p.w, p.scale) ||
            h != AtlasPages::storedSide(p.h, p.scale)) {
            logf(LogLevel::Warning, "assets: atlas page lost, its sprites are drawn again: ", file);
            // A lost page still takes up an empty slot, so the pages after it keep the numbers
            // that the index uses.
            lost[i] = true;
            pages_.addFile({}, 0, 0);
            continue;
        }
        pages_.addFile(file, p.w, p.h, p.scale);
    }
    for (const auto& [name, s] : index.sprites) {
        const SpriteInfo& i = s.info;
        if (lost[i.page]) continue;  // already logged with the page
        // On a page 500 wide, a sprite at x 480 with width 40 would reach 520 and is refused. As
        // it gets no hash entry, open() finds no match for it and draws it again.
        if (i.x + i.w > pages_.width(i.page) || i.y + i.h > pages_.height(i.page)) {
            logf(LogLevel::Warning, "assets: atlas index puts '", name, "' outside its page; drawing it again");
            continue;
        }
        sprites_[name] = i;
        hashes_[name] = s.hash;
        // A separate record of what the page held when it was baked. The sprite table may later
        // point the same name at a run-time page, but redrawing this page needs the old place.
        baked_[i.page].push_back({name, i});
    }
    for (const auto& [name, f] : index.failed) {
        failedHashes_[name] = f.hash;
        failedErrors_[name] = f.error;
    }
    // A page whose file turns out unreadable when decoded is drawn again from the art.
    pages_.setRedraw([this](int page) {
        // The callback holds `this`, so the cache has to stay at its address while the page store
        // can call it. The flag is needed by page() alone and is dropped here.
        bool complete = false;
        return drawPage(page, complete);
    });
    // Sprites drawn from now on go onto new pages after the baked ones.
    firstRuntimePage_ = pageCount();
    // Keeps slot numbers in step with the page store: after three baked pages, 0 to 2, the first
    // new slot is on page 3.
    packer_ = AtlasPacker(kPageSize, kPadding, firstRuntimePage_);
}

Bitmap AtlasCache::drawPage(int page, bool& complete) const {
    auto t0 = std::chrono::steady_clock::now();
    ++pagesDrawn_;
    const int w = pages_.width(page), h = pages_.height(page);
    std::vector<const SpriteSource*> todo;
    std::vector<const SpriteInfo*> where, missed;
    if (page >= 0 && page < static_cast<int>(baked_.size())) {
        // open() keeps only sources whose hash still matches the index. A sprite whose art was
        // changed or deleted since the bake is therefore not found here, which makes the page
        // incomplete.
        for (const BakedSprite& b : baked_[page]) {
            auto src = sources_.find(b.name);
            if (src == sources_.end()) {
                missed.push_back(&b.info);
                continue;
            }
            todo.push_back(&src->second);
            where.push_back(&b.info);
        }
    }
    std::vector<RasterResult> results = RasterBatch::run(todo);
    auto drawn = [&](size_t i) {
        return results[i].bitmap && results[i].bitmap->width == where[i]->w && results[i].bitmap->height == where[i]->h;
    };
    for (size_t i = 0; i < results.size(); ++i)
        if (!drawn(i)) missed.push_back(where[i]);
    complete = missed.empty();
    // What cannot be drawn is enlarged from the stored pixels, unless those are what is
    // being replaced: then it shows as a placeholder.
    const bool enlarge = !complete && !pages_.failed(page);
    // The stored page is stretched back to the full size as a base: at scale 0.5 it is about half
    // as wide, so its sprites look softer but land in the right places. Otherwise the drawing
    // starts from a blank page.
    Bitmap full = enlarge ? pages_.pixels(page).scaled(w, h) : Bitmap(w, h);
    for (size_t i = 0; i < results.size(); ++i) {
        if (!drawn(i)) continue;
        const SpriteInfo& at = *where[i];
        // Clear the enlarged copy first, so the padding around a sprite stays empty.
        if (enlarge) full.blit(Bitmap(at.w, at.h), at.x, at.y);
        full.blit(*results[i].bitmap, at.x, at.y);
    }
    if (!enlarge)
        for (const SpriteInfo* at : missed) full.blit(Bitmap(at->w, at->h, Color(1, 0, 1, 1)), at->x, at->y);
    logf(LogLevel::Info, "assets: drew atlas page ", page, " at full size (", todo.size(), " sprites",
         complete ? "" : ", some enlarged", ") in ", static_cast<int>(msSince(t0)), " ms");
    return full;
}

// ---- placing ---------------------------------------------------------------

void AtlasCache::placeAll(std::vector<Pending>& items, bool byFolder) {
    auto folder = [](const std::string& name) {
        // "ui/icons/star" belongs to "ui/icons", and a name without a slash to the empty folder.
        // The view points into the name, so it must not outlive it.
        size_t slash = name.rfind('/');
        return slash == std::string::npos ? std::string_view() : std::string_view(name).substr(0, slash);
    };
    // Taller pictures go first, then wider ones. The name settles ties, so the same set of
    // distinct names is packed in the same order on each run; that matters because full-size file
    // names depend on the places.
    std::sort(items.begin(), items.end(), [&](const Pending& a, const Pending& b) {
        if (byFolder && folder(a.name) != folder(b.name)) return folder(a.name) < folder(b.name);
        if (a.bitmap.height != b.bitmap.height) return a.bitmap.height > b.bitmap.height;
        if (a.bitmap.width != b.bitmap.width) return a.bitmap.width > b.bitmap.width;
        return a.name < b.name;
    });
    for (size_t i = 0; i < items.size(); ++i) {
        Pending& item = items[i];
        // Relies on the sort having put each folder's sprites in one run, so a change of folder
        // between neighbours marks the end of the previous one.
        if (byFolder && i > 0 && folder(item.name) != folder(items[i - 1].name)) packer_.closePages();
        place(item.name, item.bitmap, item.meta);
        // Recorded after placing, and any earlier failure under this name is cleared, so a name
        // does not stay listed as both drawn and broken.
        hashes_[item.name] = item.hash;
        failedHashes_.erase(item.name);
        failedErrors_.erase(item.name);
    }
}

SpriteInfo& AtlasCache::place(const std::string& name, const Bitmap& bitmap, const SpriteMetadata& meta) {
    AtlasPacker::Slot slot = packer_.place(bitmap.width, bitmap.height);
    while (pageCount() <= slot.page) pages_.addMemory();
    // The reference is taken after the missing pages were added, and the bitmap behind it may be
    // replaced below when the page grows.
    Bitmap& pg = *pages_.editable(slot.page);
    int needW = packer_.usedWidth(slot.page), needH = packer_.usedHeight(slot.page);
    if (pg.width < needW || pg.height < needH) {
        // A picture larger than kPageSize gets a page of exactly the used size, because
        // grownSide() would cap it. Otherwise each side grows on its own: a 256 x 256 page that
        // needs 300 x 200 becomes 512 x 256.
        bool own = needW > kPageSize || needH > kPageSize;
        int w = own ? needW : grownSide(pg.width, needW, kPageSize);
        int h = own ? needH : grownSide(pg.height, needH, kPageSize);
        Bitmap bigger(w, h);
        // The old pixels keep their position in the corner, so the coordinates of sprites already
        // placed stay valid.
        bigger.blit(pg, 0, 0);
        pg = std::move(bigger);
    }
    pg.blit(bitmap, slot.x, slot.y);
    touch(slot.page);

    SpriteInfo& info = sprites_[name];
    // An entry that already has this name is overwritten and points to the new slot from now on.
    info = SpriteInfo{name, slot.page, slot.x, slot.y, bitmap.width, bitmap.height, meta.pivotX,
                      meta.pivotY, meta.sliceL, meta.sliceT, meta.sliceR, meta.sliceB};
    return info;
}

void AtlasCache::touch(int page) { pages_.touch(page); }

const SpriteInfo& AtlasCache::addBitmap(const std::string& name, const Bitmap& bitmap, Vec2 pivot) {
    // The name now stands for a picture supplied at run time, so the hash of its art no longer
    // describes it.
    hashes_.erase(name);
    if (bitmap.empty()) {
        logf(LogLevel::Warning, "assets: empty picture given for sprite '", name, "'");
        sprites_.erase(name);
        // An empty picture removes the sprite, and the caller still gets a usable reference: the
        // placeholder.
        return findOrPlaceholder(name);
    }
    auto it = sprites_.find(name);
    // Baked pages are excluded because their pixels can be drawn again from the art, which would
    // bring the old picture back. A size change, say from 64 x 64 to 64 x 80, also goes to place()
    // for a new slot.
    if (it != sprites_.end() && it->second.page >= firstRuntimePage_ && it->second.w == bitmap.width &&
        it->second.h == bitmap.height) {
        // Same size on a run-time page: redraw in place rather than leak space.
        SpriteInfo& info = it->second;
        pages_.editable(info.page)->blit(bitmap, info.x, info.y);
        info.pivotX = pivot.x;
        info.pivotY = pivot.y;
        touch(info.page);
        return info;
    }
    SpriteMetadata meta;
    meta.pivotX = pivot.x;
    meta.pivotY = pivot.y;
    return place(name, bitmap, meta);
}

// ---- lookup ----------------------------------------------------------------

const SpriteInfo* AtlasCache::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteInfo& AtlasCache::findOrPlaceholder(std::string_view name) {
    if (const SpriteInfo* s = find(name)) return *s;
    // The insert succeeds only the first time a name is seen, so a sprite that is asked for each
    // frame logs one warning.
    if (reportedMissing_.insert(std::string(name)).second)
        logf(LogLevel::Warning, "assets: no sprite named '", name, "', showing a placeholder");
    if (!placeholderPlaced_) {
        Bitmap magenta(kPlaceholderSize, kPlaceholderSize, Color(1, 0, 1, 1));
        // Placed without a name so it never shows up in names() or find().
        std::string key = "\x01placeholder";
        // The info is copied into the member before the erase below destroys the table entry that
        // place() returned. The pixels stay on their page, and later misses share them.
        placeholder_ = place(key, magenta, SpriteMetadata{});
        sprites_.erase(key);
        placeholder_.name = "placeholder";
        placeholderPlaced_ = true;
    }
    return placeholder_;
}

std::vector<std::string> AtlasCache::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, info] : sprites_) out.push_back(name);
    return out;
}

const Bitmap& AtlasCache::page(int index) const {
    // The list of sharp files covers just the baked pages, so run-time pages take this exit, as do
    // baked pages stored at full size. Their pixels need no replacement.
    if (index < 0 || index >= static_cast<int>(sharpFiles_.size()) || pages_.scale(index) >= 1)
        return pages_.pixels(index);
    if (const Bitmap* full = pages_.sharp(index)) return *full;
    // Without permission to draw, the stored pixels are used even when a full-size file exists,
    // since the folder is only searched further down.
    if (!sharp_.draw) return pages_.pixels(index);
    const int w = pageWidth(index), h = pageHeight(index);
    std::error_code ec;
    const std::string path = sharp_.folder.empty() ? std::string() : joinPath(sharp_.folder, sharpFiles_[index]);
    if (!path.empty() && fs::exists(path, ec)) {
        if (std::optional<Bitmap> kept = loadSharp(path, w, h)) {
            pages_.setSharp(index, std::move(*kept));
            return *pages_.sharp(index);
        }
    }
    bool complete = false;
    // Reached when no folder is set or its copy is missing or unusable. `complete` tells whether
    // all sprites came from their art.
    Bitmap full = drawPage(index, complete);
    // Kept for later runs only when every sprite was drawn from its art.
    if (!path.empty() && complete) {
        fs::create_directories(sharp_.folder, ec);
        // Copies of this page from other bakes are of no further use.
        const std::string prefix = "page_" + std::to_string(index) + "_";
        for (const auto& entry : fs::directory_iterator(sharp_.folder, ec)) {
            std::string file = entry.path().filename().string();
            // The 20 characters after the prefix are 16 hash digits and ".png". The underscore
            // that ends the prefix keeps page 1 from matching files of page 12.
            if (file.rfind(prefix, 0) == 0 && file.size() == prefix.size() + 20 && file != sharpFiles_[index])
                fs::remove(entry.path(), ec);
        }
        std::string error;
        if (!full.savePng(path, &error)) logf(LogLevel::Warning, "assets: ", error);
    }
    // An incomplete drawing is kept in memory too, so it can serve the following calls although it
    // is not written to disk.
    pages_.setSharp(index, std::move(full));
    return *pages_.sharp(index);
}

const Bitmap& AtlasCache::pageForOutput(int index, bool small) const {
    // A small output is content with the stored pixels and so avoids the file search and drawing
    // that page() may start.
    return small ? pages_.pixels(index) : page(index);
}

void AtlasCache::releasePage(int index) const { pages_.release(index); }

uint64_t AtlasCache::pageVersion(int index) const { return pages_.version(index); }

}  // namespace eng
