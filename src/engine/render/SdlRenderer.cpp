#include <algorithm>
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex colour must match SDL_Vertex");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex uv must match SDL_Vertex");

namespace {

SDL_BlendMode sdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Texture* makeTexture(SDL_Renderer* r, const Bitmap& pixels, bool smooth) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software)
    : renderer_(renderer), surface_(surface), software_(software) {
    Bitmap white(1, 1, Color::white());
    white_ = makeTexture(renderer_, white, false);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        Log::error("renderer: no window to draw in");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    bool software = false;
    if (!r) {
        Log::warning(std::string("renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!r) {
        Log::error(std::string("renderer: SDL could not make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) software = software || (info.flags & SDL_RENDERER_SOFTWARE);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, software));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::error("renderer: offscreen size must be positive, got " + std::to_string(width) + " x " +
                   std::to_string(height));
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::error(std::string("renderer: no offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::error(std::string("renderer: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s, true));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    textures_.clear();
    if (white_) SDL_DestroyTexture(white_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* SdlRenderer::texture(TextureId id) const {
    if (id == kWhiteTexture) return white_;
    auto it = textures_.find(id);
    return it == textures_.end() ? white_ : it->second;
}

TextureId SdlRenderer::createTexture(const Bitmap& pixels, bool smooth) {
    if (pixels.empty()) return kWhiteTexture;
    SDL_Texture* t = makeTexture(renderer_, pixels, smooth);
    if (!t) {
        Log::warning(std::string("renderer: texture of ") + std::to_string(pixels.width) + " x " +
                     std::to_string(pixels.height) + " refused: " + SDL_GetError());
        return kWhiteTexture;
    }
    TextureId id = next_++;
    textures_[id] = t;
    return id;
}

void SdlRenderer::updateTexture(TextureId id, const Bitmap& pixels, PixelRect area) {
    auto it = textures_.find(id);
    if (it == textures_.end() || pixels.empty()) return;
    area = PixelRect::intersect(area, {0, 0, pixels.width, pixels.height});
    if (area.empty()) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &tw, &th);
    if (tw != pixels.width || th != pixels.height) return;
    SDL_Rect r{area.x, area.y, area.w, area.h};
    const uint8_t* start = pixels.rgba.data() + (static_cast<size_t>(area.y) * pixels.width + area.x) * 4;
    SDL_UpdateTexture(it->second, &r, start, pixels.width * 4);
}

void SdlRenderer::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderer::clear(Color c) {
    // SDL_RenderClear ignores the clip rectangle, which is what a full clear wants.
    SDL_SetRenderDrawColor(renderer_, Color::to8(c.r), Color::to8(c.g), Color::to8(c.b), Color::to8(c.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

namespace {
// SDL's software triangle filler overflows its fixed-point maths (and crashes) on large
// textured triangles, e.g. a full-screen backdrop. Splitting every triangle with an edge
// longer than this keeps each piece well inside its range.
constexpr float kSoftwareMaxEdge = 160;

Vertex midpoint(const Vertex& a, const Vertex& b) {
    auto avg8 = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, avg8(a.r, b.r), avg8(a.g, b.g), avg8(a.b, b.b), avg8(a.a, b.a),
            (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f};
}

float longestEdgeSq(const Vertex& a, const Vertex& b, const Vertex& c) {
    auto d = [](const Vertex& p, const Vertex& q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    return std::max({d(a, b), d(b, c), d(c, a)});
}

void splitInto(const Vertex& a, const Vertex& b, const Vertex& c, int depth, std::vector<Vertex>& out) {
    if (depth == 0 || longestEdgeSq(a, b, c) <= kSoftwareMaxEdge * kSoftwareMaxEdge) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    splitInto(a, ab, ca, depth - 1, out);
    splitInto(ab, b, bc, depth - 1, out);
    splitInto(ca, bc, c, depth - 1, out);
    splitInto(ab, bc, ca, depth - 1, out);
}
}  // namespace

void SdlRenderer::drawTriangles(TextureId id, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount < 3) return;
    SDL_Texture* t = texture(id);
    if (!t) return;
    SDL_SetTextureBlendMode(t, sdlBlend(blend));
    int usable = indexCount - indexCount % 3;
    if (software_) {
        bool large = false;
        for (int i = 0; i < usable && !large; i += 3) {
            int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
            if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) return;
            large = longestEdgeSq(vertices[i0], vertices[i1], vertices[i2]) > kSoftwareMaxEdge * kSoftwareMaxEdge;
        }
        if (large) {
            split_.clear();
            for (int i = 0; i < usable; i += 3)
                splitInto(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], 5, split_);
            SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(split_.data()),
                               static_cast<int>(split_.size()), nullptr, 0);
            return;
        }
    }
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, usable);
}

void SdlRenderer::present() {
    if (surface_) {
        // Nothing to show; flush the queued drawing into the surface.
        SDL_RenderFlush(renderer_);
        return;
    }
    SDL_RenderPresent(renderer_);
}

Bitmap SdlRenderer::readPixels() {
    OutputSize size = outputSize();
    if (size.width <= 0 || size.height <= 0) return {};
    Bitmap out(size.width, size.height);
    // Reading must see the whole output, whatever clip the last draw left behind.
    SDL_Rect clip;
    SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size.width * 4) != 0) {
        Log::warning(std::string("renderer: could not read pixels: ") + SDL_GetError());
        out = {};
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    return out;
}

OutputSize SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return {w, h};
}

}  // namespace eng
