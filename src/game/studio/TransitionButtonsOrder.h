// Orders the three game-switch buttons of a screen (mix, draw, find) as the remote test
// group says ("buttonPositions" 0: mix, draw, find; 1: find, mix, draw; 2: draw, mix,
// find) and marks the button of the screen's own game as selected.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class TransitionButtonsOrder : public eng::Component {
public:
    bool isMixScene = false, isDrawingScene = false, isFindScene = false;
    std::string selectedSprite, unSelectedSprite;
    eng::Ref<eng::GameObject> mix_button, draw_button, find_button;

    void start() override;
};

}  // namespace game
