#include "game/gameplay/canvasParticles.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void canvasParticles::awake() {
    if (instance) return;
    instance = this;
    // Only a root object can be carried over; a nested copy still serves its scene.
    eng::Scene* s = gameObject().scene();
    if (s && gameObject().parent() == &s->root()) eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
}

void canvasParticles::showLevelCompleteParticles() {
    if (auto* p = p1.get()) p->play();
    if (auto* p = p2.get()) p->play();
}

}  // namespace game
