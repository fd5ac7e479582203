// Per-frame costs of the Mix Emoji screen with both reels spinning and a merge running
// (flying emoji, the result's pop, the star burst and the coin flight):
//
//   mix_update   one frame of game logic, over ten seconds of that
//   mix_render   one software-rendered frame of that screen at 540 x 960, with the atlas
//
// The screen is opened as a returning player sees it (tutorial done); the load is kept up by
// pressing merge again whenever a merge has ended and by setting both reels spinning.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "content/emoji/EmojiArt.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/MixEmojieController.h"
#include "game/emoji/ReelScroller.h"
#include "game/emoji/SnappingDemo.h"
#include "game/emoji/SlotCells.h"

namespace {

class MixScreen {
public:
    MixScreen() {
        eng::Prefs::setInt(game::keys::isAllTutorialDone_MixEmoji, 1);
        engine_.scenes().loadSceneNow(game::scenes::MixEmojie);
        engine_.runFor(12);  // both reels have snapped once
        ready_ = game::MixEmojieController::Instance.get() != nullptr;
        for (int i = 0; i < 60; ++i) frame();  // a merge under way
    }
    bool ready() const { return ready_; }
    eng::RenderSystem& render() { return game_.render; }

    void frame() {
        auto* mix = game::MixEmojieController::Instance.get();
        if (mix && !mix->merging()) {
            eng::Prefs::setInt(game::keys::LeftScReward, 0);
            eng::Prefs::setInt(game::keys::RightScReward, 0);
            mix->PreMirgEmojiCaller();
        }
        for (auto* demo : {mix ? mix->snappingDemoLeft.get() : nullptr, mix ? mix->snappingDemoRight.get() : nullptr})
            if (demo)
                if (auto* list = demo->scroller.get(); list && list->velocity() == 0 && list->isSnapped())
                    list->setVelocity(5000);
        engine_.step();
    }

private:
    bench::BenchGame game_;
    eng::Engine& engine_ = game_.engine;
    bool ready_ = false;
};

void BM_MixUpdate(benchmark::State& state) {
    MixScreen screen;
    if (!screen.ready()) {
        state.SkipWithError("Mix Emoji did not open");
        return;
    }
    for (auto _ : state) screen.frame();
}
BENCHMARK(BM_MixUpdate)->Name("mix_update")->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MixRender(benchmark::State& state) {
    MixScreen screen;
    if (!screen.ready()) {
        state.SkipWithError("Mix Emoji did not open");
        return;
    }
    // The reels and the merge move on between measured frames.
    bench::measureRender(state, screen.render(), [&screen] { screen.frame(); });
}
BENCHMARK(BM_MixRender)->Name("mix_render")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
