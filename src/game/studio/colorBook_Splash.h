// The splash screen's controller: resets the cross-scene state, forces sound and music on,
// keeps trying the app-open ad for `TimeInSecond`, and when the splash animation ends
// (loadTheScene) routes a new player into drawing and everyone else into the studio.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Animator.h"

namespace game {

class colorBook_Splash : public eng::Component {
public:
    static inline eng::Ref<colorBook_Splash> instance;

    float TimeInSecond = 8;
    eng::Ref<eng::Animator> loading_anim;

    void awake() override { instance = this; }
    void start() override;
    // Bound to the end of the splash animation.
    void loadTheScene();

    // The shared state reset done at every launch (also used by tests).
    static void resetSharedState();
};

}  // namespace game
