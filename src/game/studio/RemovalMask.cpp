/*
 * Clears a disc of the scratch surface around this patch, stamping a larger one each time the
 * patch reaches a new greatest scale.
 */
#include "game/studio/RemovalMask.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScratchSurface.h"

namespace game {

float RemovalMask::discWorldRadius() const {
    float parentScale = 1;
    if (eng::GameObject* p = gameObject().parent()) parentScale = std::abs(p->transform().lossyScale().x);
    // At scale 75 with a fullScale of 150 the disc is half grown: 14 * 1.6 * 0.5 = 11.2 parent
    // units. Past fullScale it stops growing.
    float grown = fullScale > 0 ? std::abs(transform().localScale().x) / fullScale : 1;
    return radius * spread * parentScale * std::min(grown, 1.0f);
}

void RemovalMask::lateUpdate() {
    eng::ScratchSurface* s = surface.get();
    if (!s) return;
    // Only a growing disc adds anything: stamping the same size again would change nothing.
    float scale = std::abs(transform().localScale().x);
    // stampedScale_ starts at -1, so scale 0 needs its own test. Shrinking stamps nothing either.
    if (scale <= stampedScale_ || scale <= 0) return;
    stampedScale_ = scale;
    s->scratchAt(transform().position(), discWorldRadius());
}

}  // namespace game
