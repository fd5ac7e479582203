// The two small splash controllers: the logo splash that leads to the emoji puzzles, and the
// bare splash that goes straight into drawing.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Animator.h"
#include "game/core/LogoAnimation.h"

namespace game {

class SplashScene : public eng::Component {
public:
    LogoParts logo;
    float TimeInSecond = 8;
    eng::Ref<eng::GameObject> pluginsObject, pluginsObject_1, loading_img;
    eng::Ref<eng::AudioSource> logoSound;
    eng::Ref<eng::Animator> loading_anim;

    void awake() override;
    // The three below are started by the splash's own animation.
    void animateTheLogo();
    eng::Routine MoveOverSeconds();
    void loadTheScene();
};

class splashScene : public eng::Component {
public:
    void start() override;
    void loadTheScene();
};

}  // namespace game
