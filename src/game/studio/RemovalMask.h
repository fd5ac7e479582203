// One patch of a removal layer: a disc that clears its surface around the patch as the
// patch grows, the way a mask reveals clean skin under an old tattoo (laser) or uncovers
// the cream where the ointment was dabbed. It starts disabled; the drag tool enables it and
// grows the patch from scale 0 when it touches the patch.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ScratchSurface;
}

namespace game {

class RemovalMask : public eng::Component {
public:
    eng::Ref<eng::ScratchSurface> surface;
    float radius = 14;       // the patch's radius in its parent's units
    float fullScale = 150;   // the scale at which the disc reaches its full size
    float spread = 1.6f;     // disc radius over patch radius, so neighbours overlap

    // The disc's world radius at the patch's current scale.
    float discWorldRadius() const;

    void lateUpdate() override;

private:
    float stampedScale_ = -1;
};

}  // namespace game
