// The cost of a level template: building it (what every level start pays, headless or
// not) and drawing all of its pictures (paid only when the level is shown).
//
//   level_build           instantiate "Zavrel_Levels/4" (areas, splines, removal) once
//   level_build_and_draw  the same, then read every picture as the first draw would
#include <benchmark/benchmark.h>

#include <set>

#include "content/levels/LevelTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DynamicTexture.h"
#include "engine/ui/Image.h"

namespace {

void buildLevel(benchmark::State& state, bool draw) {
    eng::Engine engine;
    eng::SceneManager::registerScene("bench", [](eng::Scene&) {});
    engine.scenes().loadSceneNow("bench");
    auto level = content::loadLevelForResource(TS_ASSET_DIR "/levels", "Zavrel_Levels/4");
    if (!level) {
        state.SkipWithError("level 4 did not load");
        return;
    }
    eng::Scene& s = *engine.scenes().activeScene();
    for (auto _ : state) {
        eng::GameObject& root = s.create("level", eng::TransformKind::Rect);
        content::buildLevelTemplate(root, *level);
        if (draw) {
            std::vector<eng::Image*> images;
            root.getAllInChildren<eng::Image>(images, true);
            std::set<eng::DynamicTexture*> seen;
            for (eng::Image* img : images)
                if (eng::DynamicTexture* tex = img->texture(); tex && seen.insert(tex).second)
                    benchmark::DoNotOptimize(tex->bitmap().rgba.data());
        }
        eng::destroy(root);
        engine.step();
    }
}

void BM_LevelBuild(benchmark::State& state) { buildLevel(state, false); }
BENCHMARK(BM_LevelBuild)->Name("level_build")->Unit(benchmark::kMillisecond);

void BM_LevelBuildAndDraw(benchmark::State& state) { buildLevel(state, true); }
BENCHMARK(BM_LevelBuildAndDraw)->Name("level_build_and_draw")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
