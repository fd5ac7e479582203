#include "game/Autoplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"

namespace app {

struct Autoplay::Impl {
    explicit Impl(eng::Input& in) : input(in) {}
    eng::Input& input;
};

Autoplay::Autoplay(eng::Input& input) : impl_(std::make_unique<Impl>(input)) {}
Autoplay::~Autoplay() = default;

void Autoplay::tick() {}

}  // namespace app
