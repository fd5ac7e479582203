// Starts a level from scene content after a short pause (the flying-in of the level).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class LevelsManager;

class autoStartScript : public eng::Component {
public:
    static inline eng::Ref<autoStartScript> instance;
    eng::Ref<LevelsManager> levelManagerOBJ;
    eng::Ref<eng::AudioSource> flySound;

    void awake() override;
    void StartHideOBJ();
};

}  // namespace game
