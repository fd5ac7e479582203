// Per-frame costs of the engine's main loops, and the cold start of the headless game.
//
//   objects/10000     one frame with 10,000 active objects, each with an updating component
//   still/10000       one frame with 10,000 objects whose components have no frame hooks
//                     (colliders, pictures) beside 100 updating ones
//   buttons/500       one frame with 500 buttons, each under a canvas and two canvas groups
//   raycast/5000      one UI raycast over 200 images beside 5,000 objects without graphics
//                     (a level's coverage points)
//   tweens/2000       one frame with 2,000 running tweens
//   triggers/2000x20  one frame of trigger tests: 2,000 static circles, 20 moving probes
//   cold_start        engine, content and the "Splash" scene up to its first frame
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/Content.h"
#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"

namespace {

// The cheapest component that still has per-frame work: its update override is what the frame loop
// has to call.
struct Spinner : eng::Component {
    float angle = 0;
    void update() override {
        angle += 0.5f;
        // Keeps the angle at 360 or below however long the run: 360 itself stays, and the next
        // step gives 360.5, which wraps to 0.5.
        if (angle > 360) angle -= 360;
    }
};

// The builder adds nothing, so a benchmark's scene holds just the objects it creates itself. Every
// benchmark using it must call this before loading "bench".
void registerEmpty() {
    eng::SceneManager::registerScene("bench", [](eng::Scene&) {});
}

// The library may enter this function several times while it settles on an iteration count, and
// each entry builds a new engine and scene. That setup stays outside the timed loop.
void BM_Objects(benchmark::State& state) {
    eng::Engine engine;
    registerEmpty();
    engine.scenes().loadSceneNow("bench");
    eng::Scene& s = *engine.scenes().activeScene();
    for (int i = 0; i < state.range(0); ++i) s.create("o").add<Spinner>();
    // One untimed frame, so that work done once for new objects is not counted as a per-frame
    // cost.
    engine.step();
    for (auto _ : state) engine.step();
    state.SetLabel("per frame");
}
BENCHMARK(BM_Objects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Most of a level's objects carry components without per-frame work: the frame loop
// should cost what the few updating ones cost.
struct Passive : eng::Component {
    int value = 0;
};

void BM_StillObjects(benchmark::State& state) {
    eng::Engine engine;
    registerEmpty();
    engine.scenes().loadSceneNow("bench");
    eng::Scene& s = *engine.scenes().activeScene();
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = s.create("still");
        o.add<Passive>();
        // Attached but disabled: 10,000 enabled circles, all left at the default position, would
        // bring collision work into a measurement of idle objects.
        o.add<eng::CircleCollider2D>().setEnabled(false);
    }
    // Fixed at 100 whatever the argument, so raising the argument adds idle objects only.
    for (int i = 0; i < 100; ++i) s.create("o").add<Spinner>();
    engine.step();
    for (auto _ : state) engine.step();
    state.SetLabel("per frame");
}
BENCHMARK(BM_StillObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Buttons(benchmark::State& state) {
    eng::Engine engine;
    registerEmpty();
    engine.scenes().loadSceneNow("bench");
    eng::Scene& s = *engine.scenes().activeScene();
    auto& canvas = s.create("canvas", eng::TransformKind::Rect);
    canvas.add<eng::Canvas>();
    canvas.add<eng::CanvasGroup>();
    for (int i = 0; i < state.range(0); ++i) {
        // Each button gets its own panel, so its state depends on two groups, the panel's and the
        // canvas's. 500 buttons make 1,001 objects in all.
        auto& panel = canvas.addChild("panel", eng::TransformKind::Rect);
        panel.add<eng::CanvasGroup>();
        auto& b = panel.addChild("button", eng::TransformKind::Rect);
        b.add<eng::Image>();
        b.add<eng::Button>();
    }
    engine.step();
    for (auto _ : state) engine.step();
    state.SetLabel("per frame");
}
BENCHMARK(BM_Buttons)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    eng::Engine engine;
    registerEmpty();
    engine.scenes().loadSceneNow("bench");
    eng::Scene& s = *engine.scenes().activeScene();
    auto& canvas = s.create("canvas", eng::TransformKind::Rect);
    canvas.add<eng::Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto& o = canvas.addChild("image", eng::TransformKind::Rect);
        // Ten columns 100 apart and twenty rows 90 apart, using integer division for the row:
        // image 37 is column 7, row 3, at (250, -630). At 80 x 80 the images leave gaps, so a ray
        // can also miss.
        o.rect().setAnchoredPosition({static_cast<float>((i % 10) * 100 - 450), static_cast<float>((i / 10) * 90 - 900)});
        o.rect().setSizeDelta({80, 80});
        o.add<eng::Image>();
    }
    auto& points = canvas.addChild("paintingColliders", eng::TransformKind::Rect);
    // The points share the images' canvas, so a raycast that walked the whole tree would pay for
    // each of them.
    for (int i = 0; i < state.range(0); ++i) points.addChild("point", eng::TransformKind::Rect).add<eng::CircleCollider2D>();
    engine.step();
    float t = 0;
    for (auto _ : state) {
        // The ray moves along an ellipse, about 628 calls to a turn, so calls do not repeat one
        // point. The scene is not stepped here, which leaves the raycast alone in the timing.
        t += 0.01f;
        benchmark::DoNotOptimize(eng::UiRaycaster::raycast({std::sin(t) * 500, std::cos(t) * 900}));
    }
}
BENCHMARK(BM_Raycast)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_Tweens(benchmark::State& state) {
    eng::Engine engine;
    registerEmpty();
    engine.scenes().loadSceneNow("bench");
    eng::Scene& s = *engine.scenes().activeScene();
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = s.create("t");
        // Endless loops keep the number of running tweens constant. A single two-second pass would
        // finish after 120 frames at 60 a second, and later iterations would time an empty list.
        eng::tween::moveLocal(o.transform(), {100, 50, 0}, 2.0f).setLoops(-1, eng::LoopType::Yoyo);
    }
    engine.step();
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_Tweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Triggers(benchmark::State& state) {
    eng::Engine engine;
    registerEmpty();
    engine.scenes().loadSceneNow("bench");
    eng::Scene& s = *engine.scenes().activeScene();
    eng::PhysicsWorld::get();
    for (int i = 0; i < 2000; ++i) {
        auto& o = s.create("paintingColliders");
        // A grid of 50 columns and 40 rows, 20 apart: circle 1234 is column 34, row 24, at (180,
        // 80). With radius 6 neighbours stay 8 apart and never touch each other.
        o.transform().setLocalPosition({static_cast<float>((i % 50) * 20 - 500), static_cast<float>((i / 50) * 20 - 400), 0});
        o.add<eng::CircleCollider2D>().setRadius(6);
    }
    // Borrowed pointers: the scene owns the probes, and they stay usable because nothing here
    // destroys one.
    std::vector<eng::GameObject*> probes;
    for (int i = 0; i < 20; ++i) {
        auto& p = s.create("probe");
        p.add<eng::Rigidbody2D>();
        // Radius 24 plus the circles' 6 gives a reach of 30, more than the grid spacing, so a
        // probe over the grid always overlaps something: centred on an inner circle it touches 9.
        p.add<eng::CircleCollider2D>().setRadius(24);
        probes.push_back(&p);
    }
    engine.step();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        // Probes are one radian apart in phase, and x and y run at different rates, so they spread
        // over the grid and keep entering and leaving circles. The swing of 450 by 380 stays
        // within the grid.
        for (size_t i = 0; i < probes.size(); ++i)
            probes[i]->transform().setLocalPosition(
                {std::sin(t + i) * 450, std::cos(t * 0.7f + i) * 380, 0});
        engine.step();
    }
}
BENCHMARK(BM_Triggers)->Unit(benchmark::kMicrosecond);

void BM_ColdStart(benchmark::State& state) {
    eng::Prefs::install(nullptr);
    // Everything in the body is timed, including the teardown at the closing brace.
    for (auto _ : state) {
        eng::Engine engine;
        eng::AudioDevice::init(true);
        auto atlas = eng::AtlasCache::open(TS_ASSET_DIR, TS_ASSET_CACHE);
        eng::Input input;
        eng::RenderSystem render(nullptr, atlas.get());
        eng::EventSystem events;
        // Must come before the load below, which finds the "Splash" builder by name.
        content::registerAll();
        engine.scenes().loadSceneNow("Splash");
        engine.step();
        // Locals are destroyed in reverse order, so the engine goes last. Unloading here lets the
        // scene's objects go while the renderer, input, events and atlas still exist.
        engine.scenes().unloadAll();
        eng::AudioDevice::shutdown();
    }
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
