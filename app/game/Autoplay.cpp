#include "game/Autoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "game/AutoplayDrawing.h"
#include "game/AutoplayEmoji.h"
#include "game/AutoplayHub.h"
#include "game/AutoplayRemoval.h"
#include "game/core/SceneNames.h"

namespace app {

// Each scene's player: the drawing scene's and the studio's. The other scenes route on by
// themselves (splash, loading) or are left at once through their own controls.
struct Autoplay::Impl {
    explicit Impl(eng::Input& in) : hub(in) {}
    AutoplayDrawing drawing;
    AutoplayEmoji emoji;
    AutoplayRemoval removal;
    AutoplayHub hub;
};

Autoplay::Autoplay(eng::Input& input) : impl_(std::make_unique<Impl>(input)) {}
Autoplay::~Autoplay() = default;

void Autoplay::tick() {
    eng::Engine* e = eng::Engine::current();
    if (!e) return;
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
