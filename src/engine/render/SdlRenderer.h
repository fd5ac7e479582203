// The SDL backend, drawing with SDL_RenderGeometry.
//
// Two ways to make one:
//   auto r = eng::SdlRenderer::forWindow(window);   // accelerated, software as a fallback
//   auto r = eng::SdlRenderer::offscreen(540, 960);  // software, on a surface in memory
// The offscreen one needs no video driver at all, which is what headless screenshots use.
// Both return nullptr (and log why) when SDL refuses.
#pragma once

#include <vector>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class SdlRenderer : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync = true);
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    ~SdlRenderer() override;

    TextureId createTexture(const Bitmap& pixels, bool smooth = true) override;
    void updateTexture(TextureId id, const Bitmap& pixels, PixelRect area) override;
    void destroyTexture(TextureId id) override;
    void clear(Color color) override;
    void setClip(std::optional<PixelRect> clip) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void present() override;
    Bitmap readPixels() override;
    OutputSize outputSize() const override;

    bool isSoftware() const { return software_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software);
    SDL_Texture* texture(TextureId id) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    bool software_ = false;
    SDL_Texture* white_ = nullptr;    // stands in for texture 0 so blending works the same
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId next_ = 1;
    std::vector<Vertex> split_;  // large triangles cut up for the software renderer
};

}  // namespace eng
