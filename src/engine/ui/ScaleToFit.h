// Keeps a sheet laid out for a given size whole inside its parent: the rect keeps that size,
// centred, and is scaled down uniformly when the parent is smaller (as a parent inside the
// safe area is while a banner holds an edge band), and back to full size when there is room.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class ScaleToFit : public Component {
public:
    // The size the sheet's widgets were laid out in; the play area by default.
    Vec2 designSize{1080, 1920};
    // Room kept round the rect besides (for the parts of it that stick out), in all.
    Vec2 margin{0, 0};

    void awake() override { fit(); }
    void lateUpdate() override { fit(); }

private:
    void fit();
};

}  // namespace eng
