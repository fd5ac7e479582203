#include "game/Autoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "game/AutoplayDrawing.h"

namespace app {

// Each scene's player: the drawing scene's and, in the studio, the hub's.
struct Autoplay::Impl {
    explicit Impl(eng::Input& in) : input(in) {}
    eng::Input& input;
    AutoplayDrawing drawing;
};

Autoplay::Autoplay(eng::Input& input) : impl_(std::make_unique<Impl>(input)) {}
Autoplay::~Autoplay() = default;

void Autoplay::tick() {
    if (AutoplayDrawing::active()) impl_->drawing.tick();
}

}  // namespace app
