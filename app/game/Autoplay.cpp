#include "game/Autoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "game/AutoplayDrawing.h"
#include "game/AutoplayHub.h"
#include "game/core/SceneNames.h"

namespace app {

// Each scene's player: the drawing scene's and, in the studio, the hub's.
struct Autoplay::Impl {
    explicit Impl(eng::Input& in) : input(in), hub(in) {}
    eng::Input& input;
    AutoplayDrawing drawing;
    AutoplayHub hub;
};

Autoplay::Autoplay(eng::Input& input) : impl_(std::make_unique<Impl>(input)) {}
Autoplay::~Autoplay() = default;

void Autoplay::tick() {
    if (AutoplayDrawing::active()) impl_->drawing.tick();
    else if (eng::Engine::get().scenes().activeSceneName() == game::scenes::Hub) impl_->hub.tick();
}

}  // namespace app
