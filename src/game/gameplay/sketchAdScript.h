// The overlay shown before the ad that may follow the sketch: its animation calls
// showSketchAd() (which asks the ad facade, when there is one, for the ad of the player's
// test group) and then setActiveFalseLoadingCanvas() to take the overlay away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class sketchAdScript : public eng::Component {
public:
    static inline eng::Ref<sketchAdScript> instance;

    eng::Ref<eng::GameObject> loadingCanvas;
    eng::Ref<eng::Animator> loadingAnim;

    void awake() override;

    void showSketchAd();
    void setActiveFalseLoadingCanvas();
};

}  // namespace game
