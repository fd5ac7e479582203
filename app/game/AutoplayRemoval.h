// The removal part of --autoplay: on a level that starts by removing an old tattoo, it
// drags the laser (or the razor, then the ointment) over the patches that are left and
// presses the done button once it shows. Like the rest of the autoplay it reads the
// scene to see where things are and acts only through simulated pointer input.
#pragma once

#include "engine/core/Math.h"

namespace game {
class draggableScript;
}

namespace app {

class AutoplayRemoval {
public:
    // True while a removal step wants the player: a done button is up, or a machine is
    // ready with patches left.
    static bool wantsControl();
    void tick();

private:
    void press(eng::Vec2 p);
    void moveTo(eng::Vec2 p);
    void release();

    bool holding_ = false;
    eng::Vec2 pointer_;
    int target_ = 0;
    int held_ = 0;
    int wait_ = 0;
};

}  // namespace app
