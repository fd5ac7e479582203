/*
 * Stands in for a graphics backend by keeping books instead of drawing. Texture calls maintain the
 * set of live ids, and each accepted draw raises the counters and, while recording, is stored with
 * the clip last given to setClip. clear() drops the stored draws but leaves the counters and the
 * clip as they were.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {
template <class F>
float extreme(const std::vector<Vertex>& vs, F pick, bool wantMax) {
    // Starting from the opposite infinity lets the first vertex win; with no vertices the infinity
    // itself is returned.
    float best = wantMax ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (const Vertex& v : vs) best = wantMax ? std::max(best, pick(v)) : std::min(best, pick(v));
    return best;
}
}  // namespace

float NullRenderer::Draw::minX() const { return extreme(vertices, [](const Vertex& v) { return v.x; }, false); }
float NullRenderer::Draw::maxX() const { return extreme(vertices, [](const Vertex& v) { return v.x; }, true); }
float NullRenderer::Draw::minY() const { return extreme(vertices, [](const Vertex& v) { return v.y; }, false); }
float NullRenderer::Draw::maxY() const { return extreme(vertices, [](const Vertex& v) { return v.y; }, true); }

NullRenderer::NullRenderer(int width, int height) : size_{width, height} {}

TextureId NullRenderer::createTexture(const Bitmap& pixels, bool) {
    // An empty bitmap gets the shared white id, which is neither counted nor added to live_.
    if (pixels.empty()) return kWhiteTexture;
    ++counters_.texturesCreated;
    TextureId id = next_++;
    live_.insert(id);
    return id;
}

void NullRenderer::updateTexture(TextureId id, const Bitmap&, PixelRect) {
    // Ids that are not live are ignored, so the counter shows only updates to existing textures.
    if (live_.count(id)) ++counters_.textureUpdates;
}

void NullRenderer::destroyTexture(TextureId id) {
    if (live_.erase(id)) ++counters_.texturesDestroyed;
}

void NullRenderer::clear(Color color) {
    ++counters_.clears;
    lastClear_ = color;
    draws_.clear();
}

void NullRenderer::setClip(std::optional<PixelRect> clip) { clip_ = clip; }

void NullRenderer::drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                 int indexCount, BlendMode blend) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount < 3) return;
    ++counters_.draws;
    // Leftover indices form no triangle: 7 indices count as 2, though a recorded draw keeps all 7.
    counters_.triangles += indexCount / 3;
    if (!recording_) return;
    Draw d;
    d.texture = texture;
    d.blend = blend;
    d.clip = clip_;
    d.vertices.assign(vertices, vertices + vertexCount);
    d.indices.assign(indices, indices + indexCount);
    draws_.push_back(std::move(d));
}

void NullRenderer::present() { ++counters_.presents; }

}  // namespace eng
