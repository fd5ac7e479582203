// The engine's side of the peer comparison (bench/peer/run.sh): N sprites, each moving
// and scaling on its own looping tween, stepped headless at a fixed 1/60 s. Prints the
// mean wall time of one frame over 1,800 frames after 60 warm-up frames, as
// "ours_us=<microseconds>".
//
//   peer_scene 2000
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/AtlasCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

int main(int argc, char** argv) {
    constexpr int kWarmup = 60, kTimed = 1800;
    int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (n < 0) n = 0;
    eng::Engine engine;
    auto atlas = eng::AtlasCache::open(TS_ASSET_DIR, TS_ASSET_CACHE);
    // Headless: no render target, like the peer's server build, which draws nothing.
    eng::RenderSystem render(nullptr, atlas.get());
    eng::SceneManager::registerScene("peer", [](eng::Scene&) {});
    engine.scenes().loadSceneNow("peer");
    eng::Scene& scene = *engine.scenes().activeScene();
    for (int i = 0; i < n; ++i) {
        auto& o = scene.create("sprite");
        o.add<eng::SpriteRenderer>("ui/star");
        eng::Vec3 from{static_cast<float>((i * 37) % 1080), static_cast<float>((i * 53) % 1920), 0};
        o.transform().setLocalPosition(from);
        eng::tween::moveLocal(o.transform(), from + eng::Vec3{100, 50, 0}, 2.0f)
            .setEase(eng::Ease::OutQuad)
            .setLoops(-1, eng::LoopType::Restart);
        eng::tween::scale(o.transform(), 1.5f, 2.0f).setEase(eng::Ease::OutQuad).setLoops(-1, eng::LoopType::Restart);
    }
    for (int f = 0; f < kWarmup; ++f) engine.step();
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kTimed; ++f) engine.step();
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / kTimed;
    std::printf("ours_us=%.1f\n", us);
    return 0;
}
