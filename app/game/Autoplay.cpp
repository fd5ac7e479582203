#include "game/Autoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Input.h"
#include "game/AutoplayAds.h"
#include "game/AutoplayDrawing.h"
#include "game/AutoplayEmoji.h"
#include "game/AutoplayHub.h"
#include "game/AutoplayRemoval.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"

namespace app {

// Each scene's player: the drawing scene's and the studio's. The other scenes route on by
// themselves (splash, loading) or are left at once through their own controls.
struct Autoplay::Impl {
    Impl(eng::Input& in, std::uint64_t s) : hub(in), seed(s) {}
    AutoplayDrawing drawing;
    AutoplayEmoji emoji;
    AutoplayRemoval removal;
    AutoplayHub hub;
    AutoplayAds ads;
    std::uint64_t seed;
    int seededDay = -1;
};

Autoplay::Autoplay(eng::Input& input, std::uint64_t seed) : impl_(std::make_unique<Impl>(input, seed)) {}
Autoplay::~Autoplay() = default;

void Autoplay::tick() {
    eng::Engine* e = eng::Engine::current();
    if (!e) return;
    int day = eng::Prefs::getInt(game::keys::topLevelNumber);
    if (day != impl_->seededDay) {
        impl_->seededDay = day;
        eng::Random::seed(impl_->seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(day));
    }
    if (impl_->ads.tick()) return;  // an ad, a store panel or a reward on its way comes first
    // The day-2 visit of the emoji games takes the frames it needs, first.
    if (impl_->emoji.wantsControl()) {
        impl_->emoji.tick();
        return;
    }
    if (AutoplayDrawing::active()) {
        // A removal level first hands the drawing scene to the removal module.
        if (AutoplayRemoval::wantsControl()) impl_->removal.tick();
        else impl_->drawing.tick();
    }
    else if (e->scenes().activeSceneName() == game::scenes::Hub) impl_->hub.tick();
}

}  // namespace app
