// Clips its subtree to its own rectangle: nothing below it is drawn, or hit by a pointer,
// outside the rectangle. Clipping is rectangular (the rect's bounding box on screen), so
// a rotated mask clips to the box around it. With showMaskGraphic off the Image on the
// mask's own object is not drawn, but it still takes pointer hits inside the rect.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ClipProvider.h"

namespace eng {

class Mask : public Component, public ClipProvider {
public:
    static constexpr Kind kKind = Kind::Mask;
    Mask() { setKind(kKind); }
    bool showMaskGraphic() const { return showGraphic_; }
    void setShowMaskGraphic(bool on) { showGraphic_ = on; }

    bool clipCorners(Vec3 out[4]) const override;

private:
    bool showGraphic_ = true;
};

}  // namespace eng
