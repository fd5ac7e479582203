// Adds the click sound to the button on the same object (sound index 0; other values are
// silent).
#pragma once

#include "engine/core/Component.h"

namespace game {

class ButtonClickSound : public eng::Component {
public:
    int soundIndux = 0;
    void start() override;
};

}  // namespace game
