// The drawing backend: what the render system needs from a GPU or a software rasteriser.
//
// Everything is drawn as indexed triangles in output pixels (origin top-left, y down),
// with a texture (0 = plain white) and a colour per vertex. Textures are made from
// Bitmaps (straight RGBA) and named by id. Backends: SdlRenderer (a window, or a software
// surface for headless screenshots) and NullRenderer (draws nothing, counts and records).
//
//   TextureId t = r.createTexture(bitmap);
//   r.setClip(PixelRect{0, 0, 100, 100});
//   r.drawTriangles(t, verts, 4, quadIndices, 6, BlendMode::Alpha);
//   r.setClip(std::nullopt);
//   r.present();
#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

namespace eng {

using TextureId = uint32_t;
constexpr TextureId kWhiteTexture = 0;

enum class BlendMode { Alpha, Additive };

// Laid out like SDL_Vertex so the SDL backend passes arrays through without copying.
struct Vertex {
    float x = 0, y = 0;                     // output pixels
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;                     // 0..1 across the texture
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
    // The overlap of two rectangles (empty when they do not meet).
    static constexpr PixelRect intersect(const PixelRect& a, const PixelRect& b) {
        int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
        int x1 = (a.x + a.w) < (b.x + b.w) ? a.x + a.w : b.x + b.w;
        int y1 = (a.y + a.h) < (b.y + b.h) ? a.y + a.h : b.y + b.h;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
};

struct OutputSize {
    int width = 0, height = 0;
    constexpr bool operator==(const OutputSize&) const = default;
};

class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // ---- textures ----
    // A texture holding a copy of the bitmap; 0 (drawn as white) when it cannot be made.
    virtual TextureId createTexture(const Bitmap& pixels, bool smooth = true) = 0;
    // Copies `area` of `pixels` to the same place in the texture (the bitmap has the
    // texture's size). Unknown ids and bad areas are ignored.
    virtual void updateTexture(TextureId id, const Bitmap& pixels, PixelRect area) = 0;
    virtual void destroyTexture(TextureId id) = 0;

    // ---- frame ----
    // Fills the whole output, ignoring the clip.
    virtual void clear(Color color) = 0;
    // Later draws only touch pixels inside the rectangle; nullopt draws everywhere.
    virtual void setClip(std::optional<PixelRect> clip) = 0;
    virtual void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    virtual void present() = 0;

    // What has been drawn so far (an empty bitmap when the backend keeps no pixels).
    virtual Bitmap readPixels() = 0;
    virtual OutputSize outputSize() const = 0;
};

}  // namespace eng
