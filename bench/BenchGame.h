// The set-up the scene benchmarks share: the game's engine stack, headless, with the asset
// atlas so frames can be drawn by the software renderer; and the measuring of such a frame.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "content/Content.h"
#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"

namespace bench {

class BenchGame {
    std::unique_ptr<eng::AtlasCache> atlas_;  // first: the render system draws from it

public:
    // A new player's saved game in memory, silent audio, the content registered.
    BenchGame() : atlas_(openAtlas()), render(nullptr, atlas_.get()) {
        eng::PhysicsWorld::get();
        events.addWorldRaycaster(eng::PhysicsWorld::pointerRaycaster());
        content::registerAll();
    }
    ~BenchGame() {
        engine.scenes().unloadAll();
        eng::AudioDevice::shutdown();
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    eng::Engine engine;
    eng::Input input;
    eng::EventSystem events;
    eng::RenderSystem render;

private:
    static std::unique_ptr<eng::AtlasCache> openAtlas() {
        eng::Prefs::install(nullptr);
        game::GameManager::resetStatics();
        eng::AudioDevice::init(true);
        return eng::AtlasCache::open(TS_ASSET_DIR, TS_ASSET_CACHE);
    }
};

// Times one software-rendered frame at 540 x 960; `between`, when given, moves the scene on
// between measured frames without being timed. Textures are uploaded once first, as in a
// running game.
inline void measureRender(benchmark::State& state, eng::RenderSystem& render, const std::function<void()>& between = {}) {
    auto target = eng::SdlRenderer::offscreen(540, 960);
    if (!target) {
        state.SkipWithError("no software renderer");
        return;
    }
    render.setTarget(target.get());
    render.renderFrame();
    for (auto _ : state) {
        if (between) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
        render.renderFrame();
    }
    render.setTarget(nullptr);
}

}  // namespace bench
