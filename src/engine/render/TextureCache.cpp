#include "engine/render/TextureCache.h"

#include "engine/assets/AtlasCache.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace eng {

TextureCache::~TextureCache() { clear(); }

TextureId TextureCache::page(const AtlasCache& atlas, int page) {
    if (page < 0 || page >= atlas.pageCount()) return kWhiteTexture;
    PageEntry* entry = nullptr;
    for (PageEntry& e : pages_)
        if (e.atlas == &atlas && e.page == page) entry = &e;
    uint64_t version = atlas.pageVersion(page);
    if (entry && entry->version == version) return entry->id;
    // Outputs of at most half the design size get the page as stored, at half size: a
    // quarter of the pixels to decode, upload and keep, and nothing a player could see.
    OutputSize out = renderer_.outputSize();
    bool small = out.width > 0 && out.height > 0 &&
                 std::min(out.width / kDesignWidth, out.height / kDesignHeight) <= 0.5f + 1e-4f;
    const Bitmap& pixels = atlas.pageForOutput(page, small);
    if (!entry) {
        pages_.push_back({&atlas, page, 0, kWhiteTexture});
        entry = &pages_.back();
    }
    // A changed page is sent whole: pages change rarely (art added at run time).
    if (entry->id != kWhiteTexture) renderer_.destroyTexture(entry->id);
    entry->id = renderer_.createTexture(pixels, true);
    entry->version = version;
    // The texture holds the pixels now; a baked page's CPU copy is not needed.
    atlas.releasePage(page);
    return entry->id;
}

TextureId TextureCache::dynamic(DynamicTexture& texture) {
    texture.prepare();
    if (texture.bitmap().empty()) return kWhiteTexture;
    auto [it, inserted] = dynamics_.try_emplace(&texture);
    DynamicEntry& e = it->second;
    if (!inserted && e.owner.get() != &texture) {
        // A new texture at the address of a dead one: start afresh.
        if (e.id != kWhiteTexture) renderer_.destroyTexture(e.id);
        e = DynamicEntry{};
        inserted = true;
    }
    if (inserted || e.shape != texture.shapeVersion() || e.id == kWhiteTexture) {
        if (e.id != kWhiteTexture) renderer_.destroyTexture(e.id);
        e.owner = &texture;
        e.key = &texture;
        e.id = renderer_.createTexture(texture.bitmap(), texture.smooth());
        e.shape = texture.shapeVersion();
        e.version = texture.version();
        return e.id;
    }
    if (e.version != texture.version()) {
        std::optional<PixelRect> area = texture.dirtySince(e.version);
        PixelRect whole{0, 0, texture.width(), texture.height()};
        PixelRect send = area ? *area : whole;
        if (!send.empty()) renderer_.updateTexture(e.id, texture.bitmap(), send);
        e.version = texture.version();
    }
    return e.id;
}

void TextureCache::collectGarbage() {
    // erase() returns the following entry, so the iterator is stepped by hand only when the entry
    // stays.
    for (auto it = dynamics_.begin(); it != dynamics_.end();) {
        if (!it->second.owner) {
            if (it->second.id != kWhiteTexture) renderer_.destroyTexture(it->second.id);
            it = dynamics_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (PageEntry& e : pages_)
        if (e.id != kWhiteTexture) renderer_.destroyTexture(e.id);
    for (auto& [key, e] : dynamics_)
        if (e.id != kWhiteTexture) renderer_.destroyTexture(e.id);
    pages_.clear();
    dynamics_.clear();
}

}  // namespace eng
