// Draws the scenes once per frame, on the engine's Render phase.
//
// Each frame: the output is cleared to the bar colour, the play area is filled with the
// main camera's background, and every renderer is drawn in the order RenderQueue gives,
// then the target presents. Without a target the frame is skipped. Screenshots draw the
// same frame again with a software renderer of their own (capture()).
//
//   eng::Engine engine;
//   auto renderer = eng::SdlRenderer::forWindow(window.sdlWindow());
//   eng::RenderSystem render(renderer.get(), atlas.get());
//   engine.step();                        // draws and presents
//   eng::Bitmap shot = render.capture();  // 540 x 960 by default
//
// The target must outlive the render system, or be replaced with setTarget() first.
#pragma once

#include <memory>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace eng {

class AtlasCache;
class DrawContext;
class Engine;
class SdlRenderer;
class TextureCache;

class RenderSystem {
public:
    struct Stats {
        int renderables = 0;
        int drawCalls = 0;
    };

    explicit RenderSystem(Renderer* target, AtlasCache* atlas = nullptr);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system of the running engine, if any.
    static RenderSystem* current() { return current_; }

    Renderer* target() const { return target_; }
    // Frees the old target's textures (it must still be alive) and draws into the new one.
    void setTarget(Renderer* target);
    AtlasCache* atlas() const { return atlas_; }
    void setAtlas(AtlasCache* atlas) { atlas_ = atlas; }
    Color barColor() const { return bars_; }
    void setBarColor(Color c) { bars_ = c; }

    // What the Render hook runs: draw into the target and present.
    void renderFrame();
    // Draws the scenes as they are now into any renderer (no present).
    void drawInto(Renderer& renderer, TextureCache& textures, DrawContext& context);
    // The scenes as they are now, drawn by the software renderer at this size.
    // An empty bitmap (logged) when no software renderer can be made.
    Bitmap capture(int width = 540, int height = 960);

    const RenderQueue& queue() const { return queue_; }
    const Stats& lastStats() const { return stats_; }

private:
    static inline RenderSystem* current_ = nullptr;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    Renderer* target_ = nullptr;
    AtlasCache* atlas_ = nullptr;
    Color bars_{0.04f, 0.04f, 0.05f, 1};
    std::unique_ptr<TextureCache> targetTextures_;
    std::unique_ptr<DrawContext> targetContext_;
    std::unique_ptr<SdlRenderer> shotRenderer_;
    std::unique_ptr<TextureCache> shotTextures_;
    std::unique_ptr<DrawContext> shotContext_;
    RenderQueue queue_;
    Stats stats_;
};

}  // namespace eng
