// The intro cut scene with a play button that leads to the level selection.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

// Set when a scene change was started from a menu (read by the level selection).
class GlobalScript {
public:
    static inline bool isSceneLoaded = false;
    // The in-game ad counter asked for a timer-paced interstitial.
    static inline bool isInGame = false;
};

class cutSceneScript : public eng::Component {
public:
    static inline eng::Ref<cutSceneScript> instance;

    eng::Ref<eng::GameObject> helpBtn, ignoreBtn, playBtn;
    eng::Ref<eng::Image> blackLayer;

    void awake() override { instance = this; }
    void start() override;
    // Bound in the cut scene's animation: shows the play button.
    void showBtns();
    void ignoreAdBtn();
    void startTheGameNow();
};

// The cut-scene entry: shows the cut scene half a second after its scene starts.
class initialScript : public eng::Component {
public:
    eng::Ref<eng::GameObject> cutSceneOBJ;
    void start() override;
};

}  // namespace game
