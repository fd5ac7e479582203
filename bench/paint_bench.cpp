// Per-frame costs of the drawing scene while a step is painted, on a heavy step: 5,000 paint
// blobs already placed and 800 coverage points in the step.
//
//   paint_update   one frame of game logic while the pen is dragged around the area (no drawing),
//                  over ten seconds of painting
//   paint_render   one software-rendered frame of that screen at 540 x 960, with the asset atlas
//
// The scene is reached the way a player reaches it: the autoplay sketches and picks a colour;
// the blobs and extra coverage points are then placed directly so every run measures the same load.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Prefs.h"
#include "game/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/draggableScript.h"

namespace {

constexpr size_t kBlobs = 5000;
constexpr size_t kCoveragePoints = 800;

// The drawing scene of main level 0, its first step ready to paint and loaded as above.
class PaintingScene {
public:
    PaintingScene() {
        eng::Prefs::setInt(game::keys::topLevelNumber, 1);  // a later day: no hints
        game::GameManager::isPlayBtnClicked = true;
        engine_.scenes().loadSceneNow(game::scenes::Gameplay);

        app::Autoplay autoplay(input_);
        while (eng::Time::time() < 120 && !penReady()) {
            autoplay.tick();
            engine_.step();
        }
        if (!penReady()) {
            eng::Log::error("paint_bench: the painting pen never became ready");
            return;
        }
        // Let go, and let the pen finish moving onto the area (its arrival resets the step).
        input_.injectPointer(0, eng::PointerPhase::Up, {0, 0});
        for (int i = 0; i < 60; ++i) engine_.step();
        load();
        ready_ = true;
    }
    bool ready() const { return ready_; }
    eng::Engine& engine() { return engine_; }
    eng::RenderSystem& render() { return game_.render; }
    size_t blobs() const { return pen().circlePositions_painting.size(); }
    size_t coverage() const { return step().paintingColliders.size(); }

    // Presses on the pen and then drags it around a circle inside the area, one point a frame.
    void pressPen() { input_.injectPointer(0, eng::PointerPhase::Down, pen().transform().position().xy()); }
    void dragFrame() {
        angle_ += 0.15f;
        eng::Vec2 c = area_.center();
        float r = 0.3f * std::min(area_.w, area_.h);
        input_.injectPointer(0, eng::PointerPhase::Move, c + eng::Vec2{std::cos(angle_) * r, std::sin(angle_) * r});
        engine_.step();
    }

private:
    game::GameplayScript& gs() const { return *game::GameplayScript::instance.get(); }
    game::draggableScript& pen() const { return *gs().paintingPen.get(); }
    game::LevelsManager::painting& step() const {
        return gs().manager()->level().myPainting[gs().currentStepIndexPainting];
    }
    bool penReady() const {
        auto* g = game::GameplayScript::instance.get();
        return g && g->paintingPen && g->paintingPen->isStartPainting;
    }
    bool inside(eng::Vec2 p) const { return step().areaForPainting->overlapPoint(p); }
    eng::Vec2 randomInside() const {
        for (int tries = 0; tries < 10000; ++tries) {
            eng::Vec2 p{eng::Random::range(area_.x, area_.x + area_.w), eng::Random::range(area_.y, area_.y + area_.h)};
            if (inside(p)) return p;
        }
        return area_.center();
    }

    // Fills the step up to the measured load: blobs placed by the pen itself, and coverage
    // points added beside the level's own (or the level's own cut down) to the set count.
    void load() {
        game::LevelsManager::painting& s = step();
        area_ = s.areaForPainting->bounds();
        game::draggableScript& p = pen();
        eng::Vec3 home = p.transform().position();
        for (int guard = 0; blobs() < kBlobs && guard < 100000; ++guard) {
            eng::Vec2 at = randomInside();
            p.transform().setPosition({at.x, at.y, 0});
            p.instantitateCirclePrefab();
        }
        p.transform().setPosition(home);

        auto& points = s.paintingColliders;
        if (points.size() > kCoveragePoints) points.resize(kCoveragePoints);
        eng::GameObject* parent = points.empty() ? nullptr : points.front()->gameObject().parent();
        float radius = points.empty() ? 8.0f : points.front()->radius();
        for (size_t i = points.size(); parent && i < kCoveragePoints; ++i) {
            eng::GameObject& o = parent->addChild("paintingColliders_extra_" + std::to_string(i), eng::TransformKind::Rect);
            eng::Vec2 at = randomInside();
            o.transform().setPosition({at.x, at.y, 0});
            o.add<eng::CircleCollider2D>().setRadius(radius);
            points.push_back(o.get<eng::CircleCollider2D>());
        }
        s.paintingColliders_backup = points;
        for (int i = 0; i < 30; ++i) engine_.step();  // the blobs finish growing
    }

    bench::BenchGame game_;
    eng::Engine& engine_ = game_.engine;
    eng::Input& input_ = game_.input;
    eng::Rect area_;
    float angle_ = 0;
    bool ready_ = false;
};

void BM_PaintUpdate(benchmark::State& state) {
    PaintingScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the drawing scene did not reach painting");
        return;
    }
    state.counters["blobs"] = static_cast<double>(scene.blobs());
    state.counters["coverage"] = static_cast<double>(scene.coverage());
    scene.pressPen();
    scene.engine().step();
    for (auto _ : state) scene.dragFrame();
    state.counters["blobs_after"] = static_cast<double>(scene.blobs());
}
// Ten seconds of painting: the step grows from 5,000 blobs by about one a frame.
BENCHMARK(BM_PaintUpdate)->Name("paint_update")->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PaintRender(benchmark::State& state) {
    PaintingScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the drawing scene did not reach painting");
        return;
    }
    state.counters["blobs"] = static_cast<double>(scene.blobs());
    bench::measureRender(state, scene.render());
}
BENCHMARK(BM_PaintRender)->Name("paint_render")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
