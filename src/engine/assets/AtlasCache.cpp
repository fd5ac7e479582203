#include "engine/assets/AtlasCache.h"

#include <algorithm>
#include <chrono>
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

std::string pageFileName(int i) { return "page_" + std::to_string(i) + ".png"; }
std::string halfPageFileName(int i) { return "page_" + std::to_string(i) + "_half.png"; }
int halfSide(int side) { return (side + 1) / 2; }

std::string joinPath(const std::string& dir, const std::string& file) {
    return (fs::path(dir) / file).string();
}

// Run-time pages start small and double as sprites arrive, so a page holding
// one emoji does not cost a full 2048 x 2048 upload.
int grownSide(int current, int needed, int limit) {
    int side = std::max(current, 256);
    while (side < needed) side *= 2;
    return std::min(side, limit);
}

// Reads a PNG's size from its header without decoding it, so checking that
// the pages of an up-to-date cache are intact stays cheap.
bool pngSize(const std::string& path, int& w, int& h) {
    unsigned char head[24];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char* p) {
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
              const std::string& cacheDir) {
    if (index.pageSize != AtlasCache::kPageSize) return false;
    if (index.sprites.size() + index.failed.size() != sources.size()) return false;
    for (const SpriteSource& src : sources) {
        std::string hex = ContentHash::hex(src.hash);
        auto s = index.sprites.find(src.name);
        auto f = index.failed.find(src.name);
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
        if (!pngSize(joinPath(cacheDir, p.file), w, h) || w != p.w || h != p.h) return false;
        if (p.half.empty() || !pngSize(joinPath(cacheDir, p.half), w, h) || w != halfSide(p.w) ||
            h != halfSide(p.h))
            return false;
    }
    return true;
}

void removeStalePages(const std::string& cacheDir, int pageCount) {
    static const std::regex pageName(R"(page_(\d{1,9})(_half)?\.png)");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(cacheDir, ec)) {
        std::smatch m;
        std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, pageName) && std::stoll(m[1].str()) >= pageCount)
            fs::remove(entry.path(), ec);
    }
}

}  // namespace

AtlasCache::AtlasCache() : packer_(kPageSize, kPadding, 0) {}
AtlasCache::~AtlasCache() = default;

// ---- bake / open -----------------------------------------------------------

bool AtlasCache::bake(const std::string& assetDir, const std::string& cacheDir, AtlasStats* stats) {
    auto t0 = std::chrono::steady_clock::now();
    AtlasStats st;
    std::error_code ec;
    fs::create_directories(cacheDir, ec);
    if (!fs::is_directory(cacheDir, ec)) {
        logf(LogLevel::Error, "assets: cannot create cache folder ", cacheDir);
        return false;
    }
    if (!fs::is_directory(assetDir, ec))
        logf(LogLevel::Warning, "assets: no asset folder at ", assetDir, "; baking an empty atlas");

    std::vector<SpriteSource> sources = SpriteSource::scan(assetDir);
    const std::string indexPath = joinPath(cacheDir, kIndexFile);
    std::optional<AtlasIndex> old = AtlasIndex::load(indexPath);

    if (old && upToDate(*old, sources, cacheDir)) {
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

    // Unchanged sprites are cut out of the old pages instead of drawn again.
    AtlasCache previous;
    bool anyUnchanged = false;
    if (old) {
        for (const SpriteSource& src : sources) {
            auto s = old->sprites.find(src.name);
            if (s != old->sprites.end() && s->second.hash == ContentHash::hex(src.hash)) anyUnchanged = true;
        }
        if (anyUnchanged) previous.loadBaked(*old, cacheDir);
    }

    AtlasCache fresh;
    std::vector<Pending> items;
    std::vector<const SpriteSource*> todo;
    for (const SpriteSource& src : sources) {
        std::string hex = ContentHash::hex(src.hash);
        const SpriteInfo* prev = anyUnchanged ? previous.find(src.name) : nullptr;
        auto prevHash = previous.hashes_.find(src.name);
        if (prev && prevHash != previous.hashes_.end() && prevHash->second == hex) {
            Bitmap pixels = previous.page(prev->page).crop(prev->x, prev->y, prev->w, prev->h);
            if (pixels.width == prev->w && pixels.height == prev->h) {
                SpriteMetadata meta{prev->pivotX, prev->pivotY, prev->sliceL, prev->sliceT, prev->sliceR,
                                    prev->sliceB};
                items.push_back({src.name, std::move(pixels), meta, hex});
                ++st.reused;
                continue;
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
            fresh.failedHashes_[todo[i]->name] = hex;
            fresh.failedErrors_[todo[i]->name] = results[i].error;
            ++st.failed;
        }
    }
    fresh.placeAll(items);

    // Pages are trimmed to what is used and written in parallel, each also at
    // half size for small outputs (a 540 x 960 window needs no more).
    AtlasIndex index;
    index.pageSize = kPageSize;
    std::vector<Bitmap> trimmed(fresh.pageCount());
    for (int i = 0; i < fresh.pageCount(); ++i) {
        int w = fresh.packer_.usedWidth(i), h = fresh.packer_.usedHeight(i);
        trimmed[i] = fresh.pages_.pixels(i).crop(0, 0, w, h);
        index.pages.push_back({pageFileName(i), trimmed[i].width, trimmed[i].height, halfPageFileName(i)});
    }
    std::vector<std::string> writeErrors(trimmed.size() * 2);
    ParallelFor::run(trimmed.size() * 2, [&](size_t k) {
        size_t i = k / 2;
        if (k % 2 == 0) {
            trimmed[i].savePng(joinPath(cacheDir, index.pages[i].file), &writeErrors[k]);
        } else {
            Bitmap half = trimmed[i].scaled(halfSide(trimmed[i].width), halfSide(trimmed[i].height));
            half.savePng(joinPath(cacheDir, index.pages[i].half), &writeErrors[k]);
        }
    });
    bool ok = true;
    for (const std::string& e : writeErrors) {
        if (e.empty()) continue;
        logf(LogLevel::Error, "assets: ", e);
        ok = false;
    }
    removeStalePages(cacheDir, fresh.pageCount());

    for (const auto& [name, info] : fresh.sprites_) index.sprites[name] = {info, fresh.hashes_[name]};
    for (const auto& [name, hash] : fresh.failedHashes_)
        index.failed[name] = {hash, fresh.failedErrors_[name]};
    ok = index.save(indexPath) && ok;

    st.sprites = static_cast<int>(fresh.sprites_.size());
    st.pages = fresh.pageCount();
    st.ms = msSince(t0);
    if (stats) *stats = st;
    return ok;
}

std::unique_ptr<AtlasCache> AtlasCache::open(const std::string& assetDir, const std::string& cacheDir) {
    auto t0 = std::chrono::steady_clock::now();
    auto cache = std::make_unique<AtlasCache>();
    std::string why;
    int dropped = 0;
    std::optional<AtlasIndex> index = AtlasIndex::load(joinPath(cacheDir, kIndexFile), &why, &dropped);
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
    for (const SpriteSource& src : sources) {
        std::string hex = ContentHash::hex(src.hash);
        auto h = cache->hashes_.find(src.name);
        if (h != cache->hashes_.end() && h->second == hex) {
            ++st.reused;
            continue;
        }
        auto f = cache->failedHashes_.find(src.name);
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
            cache->hashes_.erase(todo[i]->name);
            cache->failedHashes_[todo[i]->name] = hex;
            cache->failedErrors_[todo[i]->name] = results[i].error;
            ++st.failed;
        }
    }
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
    for (size_t i = 0; i < index.pages.size(); ++i) {
        const AtlasIndex::Page& p = index.pages[i];
        std::string file = joinPath(cacheDir, p.file);
        int w = 0, h = 0;
        if (!pngSize(file, w, h) || w != p.w || h != p.h || w <= 0 || h <= 0) {
            logf(LogLevel::Warning, "assets: atlas page lost, its sprites are drawn again: ", file);
            lost[i] = true;
            pages_.addFile({}, 0, 0);
            continue;
        }
        std::string half;
        int hw = 0, hh = 0;
        if (!p.half.empty() && pngSize(joinPath(cacheDir, p.half), hw, hh) && hw == halfSide(w) &&
            hh == halfSide(h))
            half = joinPath(cacheDir, p.half);
        pages_.addFile(file, w, h, half);
    }
    for (const auto& [name, s] : index.sprites) {
        const SpriteInfo& i = s.info;
        if (lost[i.page]) continue;  // already logged with the page
        if (i.x + i.w > pages_.width(i.page) || i.y + i.h > pages_.height(i.page)) {
            logf(LogLevel::Warning, "assets: atlas index puts '", name, "' outside its page; drawing it again");
            continue;
        }
        sprites_[name] = i;
        hashes_[name] = s.hash;
    }
    for (const auto& [name, f] : index.failed) {
        failedHashes_[name] = f.hash;
        failedErrors_[name] = f.error;
    }
    // Sprites drawn from now on go onto new pages after the baked ones.
    firstRuntimePage_ = pageCount();
    packer_ = AtlasPacker(kPageSize, kPadding, firstRuntimePage_);
}

// ---- placing ---------------------------------------------------------------

void AtlasCache::placeAll(std::vector<Pending>& items) {
    std::sort(items.begin(), items.end(), [](const Pending& a, const Pending& b) {
        if (a.bitmap.height != b.bitmap.height) return a.bitmap.height > b.bitmap.height;
        if (a.bitmap.width != b.bitmap.width) return a.bitmap.width > b.bitmap.width;
        return a.name < b.name;
    });
    for (Pending& item : items) {
        place(item.name, item.bitmap, item.meta);
        hashes_[item.name] = item.hash;
        failedHashes_.erase(item.name);
        failedErrors_.erase(item.name);
    }
}

SpriteInfo& AtlasCache::place(const std::string& name, const Bitmap& bitmap, const SpriteMetadata& meta) {
    AtlasPacker::Slot slot = packer_.place(bitmap.width, bitmap.height);
    while (pageCount() <= slot.page) pages_.addMemory();
    Bitmap& pg = *pages_.editable(slot.page);
    int needW = packer_.usedWidth(slot.page), needH = packer_.usedHeight(slot.page);
    if (pg.width < needW || pg.height < needH) {
        bool own = needW > kPageSize || needH > kPageSize;
        int w = own ? needW : grownSide(pg.width, needW, kPageSize);
        int h = own ? needH : grownSide(pg.height, needH, kPageSize);
        Bitmap bigger(w, h);
        bigger.blit(pg, 0, 0);
        pg = std::move(bigger);
    }
    pg.blit(bitmap, slot.x, slot.y);
    touch(slot.page);

    SpriteInfo& info = sprites_[name];
    info = SpriteInfo{name, slot.page, slot.x, slot.y, bitmap.width, bitmap.height, meta.pivotX,
                      meta.pivotY, meta.sliceL, meta.sliceT, meta.sliceR, meta.sliceB};
    return info;
}

void AtlasCache::touch(int page) { pages_.touch(page); }

const SpriteInfo& AtlasCache::addBitmap(const std::string& name, const Bitmap& bitmap, Vec2 pivot) {
    hashes_.erase(name);
    if (bitmap.empty()) {
        logf(LogLevel::Warning, "assets: empty picture given for sprite '", name, "'");
        sprites_.erase(name);
        return findOrPlaceholder(name);
    }
    auto it = sprites_.find(name);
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
    if (reportedMissing_.insert(std::string(name)).second)
        logf(LogLevel::Warning, "assets: no sprite named '", name, "', showing a placeholder");
    if (!placeholderPlaced_) {
        Bitmap magenta(kPlaceholderSize, kPlaceholderSize, Color(1, 0, 1, 1));
        // Placed without a name so it never shows up in names() or find().
        std::string key = "\x01placeholder";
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

const Bitmap& AtlasCache::page(int index) const { return pages_.pixels(index); }

const Bitmap& AtlasCache::pageForOutput(int index, bool small) const {
    return small ? pages_.halfPixels(index) : pages_.pixels(index);
}

void AtlasCache::releasePage(int index) const { pages_.release(index); }

uint64_t AtlasCache::pageVersion(int index) const { return pages_.version(index); }

}  // namespace eng
