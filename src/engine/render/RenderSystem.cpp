/*
 * Runs a frame from camera to pixels: it clears the output, fills the play area, rebuilds the
 * queue and lets each visible item draw through a DrawContext. The window target and the
 * screenshot renderer each have their own texture cache and context, but both go through drawInto.
 * They therefore share the queue and the stats, which describe whichever was drawn last. Contexts
 * are released before their caches, and caches before a renderer is replaced.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

namespace eng {

RenderSystem::RenderSystem(Renderer* target, AtlasCache* atlas) : atlas_(atlas) {
    setTarget(target);
    engine_ = Engine::current();
    if (engine_) hook_ = engine_->addHook(Phase::Render, [this] { renderFrame(); });
    else Log::warning("render: no engine running; frames are drawn only when asked");
    current_ = this;
}

RenderSystem::~RenderSystem() {
    // The hook captures this, so it must go before the object does; the comparison skips an engine
    // that is no longer the current one.
    if (engine_ && Engine::current() == engine_) engine_->removeHook(hook_);
    if (current_ == this) current_ = nullptr;
    targetContext_.reset();
    targetTextures_.reset();
    shotContext_.reset();
    shotTextures_.reset();
    shotRenderer_.reset();
}

void RenderSystem::setTarget(Renderer* target) {
    // Checking the cache as well keeps the pair in step: a non-null target_ has both a cache and a
    // context, which renderFrame relies on.
    if (target == target_ && targetTextures_) return;
    targetContext_.reset();
    targetTextures_.reset();
    target_ = target;
    if (!target_) return;
    targetTextures_ = std::make_unique<TextureCache>(*target_);
    targetContext_ = std::make_unique<DrawContext>(*target_, *targetTextures_, atlas_, Letterbox{});
}

void RenderSystem::renderFrame() {
    if (!target_) return;
    drawInto(*target_, *targetTextures_, *targetContext_);
    target_->present();
}

void RenderSystem::drawInto(Renderer& renderer, TextureCache& textures, DrawContext& ctx) {
    OutputSize size = renderer.outputSize();
    if (size.width <= 0 || size.height <= 0) return;
    Letterbox box = Letterbox::fit(static_cast<float>(size.width), static_cast<float>(size.height));
    // Only the real target reports its size, so a capture at another size leaves Screen as it was.
    if (&renderer == target_) Screen::setOutputSize(size.width, size.height);

    Camera* cam = Camera::main();
    CameraView worldView = cam ? cam->view() : CameraView::orthographic(Mat4::identity(), kDesignHeight * 0.5f);
    Color background = cam ? cam->backgroundColor() : Color{0.12f, 0.12f, 0.14f, 1};
    background.a = 1;

    // A clip left from earlier drawing would not affect clear, but it would cut the background
    // quad.
    renderer.setClip(std::nullopt);
    renderer.clear(bars_);
    Rect area = box.playArea();
    Vertex quad[4];
    float xs[4] = {area.x, area.x, area.x + area.w, area.x + area.w};
    float ys[4] = {area.y + area.h, area.y, area.y, area.y + area.h};
    for (int i = 0; i < 4; ++i) {
        quad[i].x = xs[i];
        quad[i].y = ys[i];
        quad[i].r = Color::to8(background.r);
        quad[i].g = Color::to8(background.g);
        quad[i].b = Color::to8(background.b);
        quad[i].a = 255;
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(kWhiteTexture, quad, 4, idx, 6, BlendMode::Alpha);

    stats_ = {};
    if (Engine* e = Engine::current()) queue_.build(e->scenes(), worldView);
    // The atlas is handed over on every frame, so a change made with setAtlas reaches contexts
    // that already exist.
    ctx.beginFrame(box, atlas_);
    ctx.setSpriteMasks(&queue_.spriteMasks());
    const CameraView overlayView = CameraView::identity();
    for (const RenderItem& item : queue_.items()) {
        if (item.alpha <= 0) continue;
        ctx.setState(item.alpha, item.clip, item.overlay ? overlayView : worldView, item.overlay);
        item.renderable->draw(ctx);
        ++stats_.renderables;
    }
    // The extra one is the background quad, drawn directly on the renderer and not through the
    // context.
    stats_.drawCalls = ctx.drawCalls() + 1;
    renderer.setClip(std::nullopt);
    textures.collectGarbage();
}

Bitmap RenderSystem::capture(int width, int height) {
    // The offscreen renderer and its textures are reused while the size stays the same. If
    // creation fails the pointer stays null, so the next call tries again.
    if (!shotRenderer_ || shotRenderer_->outputSize() != OutputSize{width, height}) {
        shotContext_.reset();
        shotTextures_.reset();
        shotRenderer_ = SdlRenderer::offscreen(width, height);
        if (!shotRenderer_) return {};
        shotTextures_ = std::make_unique<TextureCache>(*shotRenderer_);
        shotContext_ = std::make_unique<DrawContext>(*shotRenderer_, *shotTextures_, atlas_, Letterbox{});
    }
    drawInto(*shotRenderer_, *shotTextures_, *shotContext_);
    shotRenderer_->present();
    return shotRenderer_->readPixels();
}

}  // namespace eng
