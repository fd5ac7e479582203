/*
 * Turns batches of triangles into SDL render calls, for a window or for a surface in memory. The
 * two factories create the SDL renderer, record whether it is software and hand it to an object
 * that owns it, its textures and the offscreen surface. Texture ids map to SDL textures, with a
 * white pixel standing in for id 0 and for unknown ids. Accelerated drawing passes vertex arrays
 * straight to SDL, while software drawing first tries a plain rectangle and then cuts up large
 * triangles. Presenting shows a window's frame, but only flushes queued work when drawing
 * offscreen.
 */
#include <algorithm>
#include "engine/render/SdlRenderer.h"

#include <string_view>

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// drawTriangles casts Vertex arrays to SDL_Vertex without converting them, so a change to either
// layout has to stop the build here rather than garble the geometry.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex colour must match SDL_Vertex");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex uv must match SDL_Vertex");

namespace {

SDL_BlendMode sdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// The pitch is width * 4 because rows are tightly packed RGBA bytes. Callers pass a non-empty
// bitmap, as SDL refuses a texture with a zero side. Returns null on refusal and leaves the
// logging to the caller.
SDL_Texture* makeTexture(SDL_Renderer* r, const Bitmap& pixels, bool smooth) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

}  // namespace

// Takes ownership of both pointers. The surface is null for a window, and present() relies on that
// to tell the two cases apart.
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
    // The offscreen and dummy video drivers have no GPU: asking for an accelerated
    // renderer there only probes GL drivers (a noticeable part of start-up) before failing.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool noGpu = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // There the window's framebuffer must also be plain memory: SDL would otherwise back
    // it with a software GL context (about 50 MB of shader compiler for nothing).
    if (noGpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = noGpu ? nullptr : SDL_CreateRenderer(window, -1, flags);
    bool software = noGpu;
    // Reached with null either because creation failed or because noGpu skipped it. Only the first
    // is worth a warning, and its SDL error is read before the second attempt can replace it.
    if (!r) {
        if (!noGpu)
            Log::warning(std::string("renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!r) {
        Log::error(std::string("renderer: SDL could not make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Asks the renderer what it really is, since this flag decides whether drawTriangles takes the
    // software path with its splitting. The check can only turn the flag on, never off.
    if (SDL_GetRendererInfo(r, &info) == 0) software = software || (info.flags & SDL_RENDERER_SOFTWARE);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, software));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::error("renderer: offscreen size must be positive, got " + std::to_string(width) + " x " +
                   std::to_string(height));
        return nullptr;
    }
    // RGBA32 means bytes in R, G, B, A order on either endianness, the same order Bitmap stores.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::error(std::string("renderer: no offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::error(std::string("renderer: no software renderer: ") + SDL_GetError());
        // No SdlRenderer exists yet to own the surface, so it has to be freed by hand on this
        // path.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s, true));
}

// Order matters: destroying the SDL renderer also frees its textures, so they go first while their
// pointers are valid. The surface goes last because the software renderer draws into it. The
// window is left to its creator.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    textures_.clear();
    if (white_) SDL_DestroyTexture(white_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// An unknown or destroyed id draws as white instead of failing. The result can still be null if
// the white texture could not be made, which is why drawTriangles checks it.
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
    // Ids count up from 1, leaving 0 to mean white. Destroying a texture does not put its id back
    // into use.
    TextureId id = next_++;
    textures_[id] = t;
    return id;
}

void SdlRenderer::updateTexture(TextureId id, const Bitmap& pixels, PixelRect area) {
    auto it = textures_.find(id);
    if (it == textures_.end() || pixels.empty()) return;
    // Trimming to the bitmap keeps the source pointer below inside the pixel data, even for an
    // area with a negative origin.
    area = PixelRect::intersect(area, {0, 0, pixels.width, pixels.height});
    if (area.empty()) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &tw, &th);
    // The area is used as a position in both bitmap and texture, so it only makes sense when their
    // sizes agree.
    if (tw != pixels.width || th != pixels.height) return;
    SDL_Rect r{area.x, area.y, area.w, area.h};
    // Points at the area's first pixel while the pitch stays a full bitmap row. For an area at
    // (10, 2) in a bitmap 100 wide, that is (2 * 100 + 10) * 4 = 840 bytes in.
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

// Position, colour and texture coordinates are all halved alike, so the pieces interpolate as the
// whole triangle did. Channels are summed as int, so they cannot overflow, and halves round up: 10
// and 11 give 11.
Vertex midpoint(const Vertex& a, const Vertex& b) {
    auto avg8 = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, avg8(a.r, b.r), avg8(a.g, b.g), avg8(a.b, b.b), avg8(a.a, b.a),
            (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f};
}

// Stays squared to avoid square roots; callers compare it with the squared limit, 160 * 160 =
// 25600.
float longestEdgeSq(const Vertex& a, const Vertex& b, const Vertex& c) {
    auto d = [](const Vertex& p, const Vertex& q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    return std::max({d(a, b), d(b, c), d(c, a)});
}

// Two triangles that make one axis-aligned rectangle in one colour, with texture
// coordinates running along its axes: what every unrotated sprite and image draws. The
// software renderer fills or blits such a rectangle many times faster than it fills its
// triangles (and a large one needs no splitting). False when the quad is anything else.
bool drawAsRect(SDL_Renderer* r, SDL_Texture* t, bool plain, SDL_BlendMode blend, const Vertex* v, const int* idx) {
    // One bit per vertex used. Indices 0,1,2 and 0,2,3 give 0111 and 1101, together 0xF; anything
    // less leaves a vertex out.
    int used = 0;
    for (int tri = 0; tri < 6; tri += 3) {
        int a = idx[tri], b = idx[tri + 1], c = idx[tri + 2];
        if (a < 0 || b < 0 || c < 0 || a > 3 || b > 3 || c > 3 || a == b || b == c || a == c) return false;
        used |= 1 << a | 1 << b | 1 << c;
    }
    if (used != 0xF) return false;
    float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}), x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
    float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y}), y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    // Rectangles thinner than a pixel are left to the triangle path.
    if (x1 - x0 < 1 || y1 - y0 < 1) return false;
    // u per side (left, right) and v per side (top, bottom), taken from the first corner seen.
    float us[2] = {0, 0}, vs[2] = {0, 0};
    bool uSet[2] = {false, false}, vSet[2] = {false, false};
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& p = v[i];
        if (p.r != v[0].r || p.g != v[0].g || p.b != v[0].b || p.a != v[0].a) return false;
        // Exact comparison is intended: a vertex off the bounding box's corners, as in a rotated
        // quad, sends the whole quad back to the triangles.
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        int side = p.x == x0 ? 0 : 1, row = p.y == y0 ? 0 : 1;
        // Bits 0 to 3 stand for top-left, top-right, bottom-left and bottom-right. All four must
        // be hit, so two vertices on one corner fail the test below.
        corners |= 1 << (side + 2 * row);
        // u may depend only on the side and v only on the row. A picture turned by 90 degrees has
        // different u at the two left corners and is rejected, since a straight copy could not
        // show it.
        if (uSet[side] && us[side] != p.u) return false;
        if (vSet[row] && vs[row] != p.v) return false;
        us[side] = p.u, vs[row] = p.v;
        uSet[side] = vSet[row] = true;
    }
    if (corners != 0xF) return false;
    // Blended at alpha 1/255 or less a quad moves no channel by more than a rounding step.
    if (blend == SDL_BLENDMODE_BLEND && v[0].a <= 1) return true;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (plain) {
        // At full alpha, blending would replace the target anyway, so the fill can skip reading
        // it. Additive fills keep their mode because they still need what is underneath.
        SDL_SetRenderDrawBlendMode(r, v[0].a == 255 && blend == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : blend);
        SDL_SetRenderDrawColor(r, v[0].r, v[0].g, v[0].b, v[0].a);
        SDL_RenderFillRectF(r, &dst);
        return true;
    }
    if (us[0] > us[1] || vs[0] > vs[1]) return false;  // mirrored: left to the triangles
    int tw = 0, th = 0;
    if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    // Texture coordinates become whole texels: u from 0.25 to 0.75 on a texture 128 wide gives 32
    // to 96, a source 64 wide. The source is kept at least one texel in size, so a flat colour
    // range still copies something.
    int sx0 = static_cast<int>(std::lround(us[0] * tw)), sx1 = static_cast<int>(std::lround(us[1] * tw));
    int sy0 = static_cast<int>(std::lround(vs[0] * th)), sy1 = static_cast<int>(std::lround(vs[1] * th));
    SDL_Rect src{std::clamp(sx0, 0, tw - 1), std::clamp(sy0, 0, th - 1), std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    SDL_SetTextureColorMod(t, v[0].r, v[0].g, v[0].b);
    SDL_SetTextureAlphaMod(t, v[0].a);
    SDL_RenderCopyF(r, t, &src, &dst);
    // The copy keeps the modulation it was queued with; triangles expect none.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    return true;
}

// Joins the edge midpoints to make four half-size triangles with the same winding. A 540 x 960
// half-screen triangle has a longest edge of about 1101, which drops to 551, 275 and then 138, so
// three levels give 64 pieces. The depth limit bounds the work at 4^depth pieces.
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
    // Drops a trailing incomplete triangle: 8 indices draw as 6.
    int usable = indexCount - indexCount % 3;
    if (software_) {
        if (vertexCount == 4 && usable == 6 &&
            drawAsRect(renderer_, t, id == kWhiteTexture, sdlBlend(blend), vertices, indices))
            return;
        bool large = false;
        for (int i = 0; i < usable && !large; i += 3) {
            int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
            if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) return;
            large = longestEdgeSq(vertices[i0], vertices[i1], vertices[i2]) > kSoftwareMaxEdge * kSoftwareMaxEdge;
        }
        if (large) {
            // Keeps its capacity between calls, so repeated large draws stop allocating. The
            // result is a plain list of three vertices per triangle, hence no indices in the call
            // below.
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
    // SDL carries out its queued drawing before it reads, so no present() is needed first. A
    // failure returns an empty bitmap.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size.width * 4) != 0) {
        Log::warning(std::string("renderer: could not read pixels: ") + SDL_GetError());
        out = {};
    }
    // Restored only if a clip was on; setting the rectangle regardless would switch clipping on
    // for later draws.
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    return out;
}

OutputSize SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    // A failed query gives 0 x 0, which readPixels turns into an empty bitmap.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return {w, h};
}

}  // namespace eng
