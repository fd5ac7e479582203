// The textures one renderer holds for atlas pages and dynamic textures.
//
// Atlas pages are uploaded on first use (as stored, at half size, for outputs of at most
// half the design size; at full size, which the atlas draws then, for larger ones; the
// atlas's CPU copy is freed afterwards) and again whenever the page's version changes;
// a dynamic texture sends only what changed since this renderer last saw it. Textures of
// dynamic textures that no longer exist are freed by collectGarbage(), once per frame.
// The renderer must outlive its cache.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace eng {

class AtlasCache;
class DynamicTexture;

class TextureCache {
public:
    explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    Renderer& renderer() const { return renderer_; }
    // 0 (white) for a page that does not exist.
    TextureId page(const AtlasCache& atlas, int page);
    TextureId dynamic(DynamicTexture& texture);
    void collectGarbage();
    // Frees every texture this cache made.
    void clear();
    int textureCount() const { return static_cast<int>(pages_.size() + dynamics_.size()); }

private:
    struct PageEntry {
        const AtlasCache* atlas = nullptr;
        int page = 0;
        uint64_t version = 0;
        TextureId id = 0;
    };
    struct DynamicEntry {
        Ref<DynamicTexture> owner;
        const DynamicTexture* key = nullptr;
        uint64_t version = 0;
        uint64_t shape = 0;
        TextureId id = 0;
    };

    Renderer& renderer_;
    std::vector<PageEntry> pages_;
    std::map<const DynamicTexture*, DynamicEntry> dynamics_;
};

}  // namespace eng
