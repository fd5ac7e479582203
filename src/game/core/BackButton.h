// The phone's back button (Escape on a keyboard, the browser page's Escape too). In the
// studio it opens the exit confirmation (and, pressed again, stays); in the drawing scene it
// opens the settings panel. In both, an open settings panel is closed by it once its own
// close button takes presses. (The emoji games answer it with their exit panel.)
// One instance lives on a persistent object, so every scene gets the same behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BackButton : public eng::Component {
public:
    static inline eng::Ref<BackButton> instance;

    void awake() override;
    void update() override;
    // What one press does (update calls it on a press).
    static void press();
};

}  // namespace game
