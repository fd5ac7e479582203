// Keeps a rect covering the whole play area whatever its parent does: a screen's backdrop
// stays full-window while the canvas above it is scaled into the safe area, so only the
// content shrinks and no empty margin shows beside it. Meant for a direct child of a canvas
// (or of any rect without rotation).
#pragma once

#include "engine/core/Component.h"

namespace eng {

class CoverPlayArea : public Component {
public:
    void awake() override { fit(); }
    void onEnable() override { fit(); }
    // After the canvas above has refitted itself for this frame's bands.
    void lateUpdate() override { fit(); }

private:
    void fit();
};

}  // namespace eng
