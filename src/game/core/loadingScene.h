// The loading screen between scenes: it plays the logo animation, then its loading
// animation, whose end calls loadTheScene() to load `sceneToBeLoaded`.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Animator.h"
#include "game/core/LogoAnimation.h"

namespace game {

class loadingScene : public eng::Component {
public:
    // The scene to load next; keeps its last value for the whole run.
    static inline std::string sceneToBeLoaded;

    LogoParts logo;

    void start() override;
    void animateTheLogo();
    void showTheAd();
    // Bound to the end of the loading animation.
    void loadTheScene();
};

}  // namespace game
