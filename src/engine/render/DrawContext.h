// What a Renderable draws with. Contents: state, projection, sprites, other shapes.
//
// The context carries the state in force for the renderable being drawn: the alpha of the
// groups above it, the clip (design space) and the view (world -> design; the camera for
// world layers, identity for overlay layers). Every helper takes world-space geometry,
// applies the alpha and clip, projects through the view and the letterbox, and hands
// triangles to the backend.
//
// Geometry conventions: `world` is an object-to-world matrix; `size` is the local size of
// the quad; `pivot` is where the local origin sits in it, as fractions (0, 0 = bottom-left,
// 1, 1 = top-right, like a RectTransform's pivot). A sprite drawn at its pixel size is one
// world unit per pixel.
//
//   void draw(eng::DrawContext& ctx) override {
//       const eng::Mat4& m = transform().localToWorld();
//       ctx.drawSprite("ui/panel", m, {300, 200}, {0.5f, 0.5f}, eng::Color::white());
//       ctx.setBlend(eng::BlendMode::Additive);
//       ctx.drawSprite("fx/glow", m, {400, 400}, {0.5f, 0.5f}, glow);
//   }
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteInfo.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

namespace eng {

class AtlasCache;
class DynamicTexture;
class SpriteMask;
class TextureCache;

struct WorldVertex {
    Vec3 position;
    Color color = Color::white();
    Vec2 uv;  // 0..1 across the texture, (0, 0) = top-left
};

// A rectangle of a texture in 0..1 coordinates, top-left first.
struct TextureRegion {
    TextureId texture = kWhiteTexture;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Shows only part of a picture. origin: Horizontal 0 = from the left, 1 = from the right;
// Vertical 0 = from the bottom, 1 = from the top; Radial360 0 = starting at the bottom,
// 1 = right, 2 = top, 3 = left, sweeping clockwise or not.
struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

class DrawContext {
public:
    DrawContext(Renderer& renderer, TextureCache& textures, AtlasCache* atlas, Letterbox box);
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // ---- state for the current renderable ----
    float alpha() const { return alpha_; }
    // In design space; nullopt means no clip.
    const std::optional<Rect>& clip() const { return clip_; }
    const CameraView& view() const { return view_; }
    bool overlay() const { return overlay_; }
    const Letterbox& letterbox() const { return box_; }
    Renderer& renderer() const { return renderer_; }
    AtlasCache* atlas() const { return atlas_; }
    BlendMode blend() const { return blend_; }
    // Reset to Alpha before each renderable.
    void setBlend(BlendMode b) { blend_ = b; }
    // The active sprite masks (see SpriteMask.h).
    const std::vector<SpriteMask*>& spriteMasks() const { return *masks_; }

    // Starts a new frame on the same renderer (the render system keeps one context per
    // renderer so its scratch space is reused): forgets the clip sent to the backend.
    void beginFrame(Letterbox box, AtlasCache* atlas);

    // Set by the render system before each draw (and usable by tests).
    void setState(float alpha, std::optional<Rect> clip, const CameraView& view, bool overlay);
    void setSpriteMasks(const std::vector<SpriteMask*>* masks);

    // Narrows the clip (intersecting with the current one) until the matching pop.
    void pushClip(Rect design);
    void popClip();

    // ---- projection ----
    // Design x, y and depth.
    Vec3 toDesign(Vec3 world) const { return view_.toDesign(world); }
    Vec2 toPixel(Vec3 world) const;
    // Bounding box in design space of a local rectangle under `world`.
    Rect designBounds(const Mat4& world, Vec2 size, Vec2 pivot) const;

    // ---- sprites ----
    // The sprite by name; the atlas's placeholder when it is missing (logged once), nullptr
    // when there is no atlas.
    const SpriteInfo* findSprite(std::string_view name) const;
    TextureRegion region(const SpriteInfo& sprite);
    TextureRegion region(DynamicTexture& texture);

    // By name; an empty name, or no atlas at all, draws a plain quad of the colour.
    void drawSprite(std::string_view name, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                    bool flipX = false, bool flipY = false);
    void drawSprite(const SpriteInfo& sprite, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                    bool flipX = false, bool flipY = false);
    // Nine-slice: the borders keep their size (shrunk in proportion when the quad is
    // smaller than both borders), the middle stretches. Without borders it is a plain sprite.
    void drawSliced(const SpriteInfo& sprite, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                    bool fillCenter = true);
    void drawFilled(const SpriteInfo& sprite, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                    const FillSettings& fill);
    // A caller-owned picture; its changed pixels are uploaded first.
    void drawBitmap(DynamicTexture& texture, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                    bool flipX = false, bool flipY = false);
    // A quad of any texture region (sprites and bitmaps end up here).
    void drawQuad(const TextureRegion& region, const Mat4& world, Vec2 size, Vec2 pivot, Color color,
                  bool flipX = false, bool flipY = false);
    void drawRect(const Mat4& world, Vec2 size, Vec2 pivot, Color color) {
        drawQuad({}, world, size, pivot, color);
    }

    // ---- other shapes ----
    // World-space triangles. Colours are multiplied by the alpha; in perspective a triangle
    // with a corner behind the near plane is dropped.
    void drawTriangles(const WorldVertex* vertices, int vertexCount, const int* indices, int indexCount,
                       TextureId texture = kWhiteTexture);
    // The same with local-space vertices under `world`.
    void drawTriangles(const Mat4& world, const WorldVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, TextureId texture = kWhiteTexture);
    // A straight band `width` world units wide.
    void drawLine(Vec3 a, Vec3 b, float width, Color color);

    // Draw calls issued through this context (for stats).
    int drawCalls() const { return drawCalls_; }

private:
    void submit(TextureId texture, const int* indices, int indexCount);
    void applyClip();

    Renderer& renderer_;
    TextureCache& textures_;
    AtlasCache* atlas_;
    Letterbox box_;
    float alpha_ = 1;
    std::optional<Rect> clip_;
    std::vector<std::optional<Rect>> clipStack_;
    CameraView view_;
    bool overlay_ = false;
    BlendMode blend_ = BlendMode::Alpha;
    const std::vector<SpriteMask*>* masks_;
    std::optional<PixelRect> appliedClip_;
    bool clipApplied_ = false;
    bool clipEmpty_ = false;
    int drawCalls_ = 0;
    // Scratch space reused across draws so a steady frame does not allocate.
    std::vector<Vertex> out_;
    std::vector<int> outIndices_;
    std::vector<WorldVertex> world_;
    std::vector<int> indices_;
    std::vector<Vec3> projected_;
};

}  // namespace eng
