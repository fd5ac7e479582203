// Celebration particles that outlive the scene that started them: the first copy becomes
// the shared instance and survives scene loads (a later copy stays an ordinary object).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class canvasParticles : public eng::Component {
public:
    static inline eng::Ref<canvasParticles> instance;

    eng::Ref<eng::ParticleSystem> p1, p2;

    void awake() override;
    void showLevelCompleteParticles();
};

}  // namespace game
