/*
 * Advances a 0 to 1 progress along a path each frame and places the object there.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"

namespace eng {

void SplineFollower::setPath(SplinePath* path) { path_ = path; }

void SplineFollower::setProgress(float t) { progress_ = clamp01(t); }

void SplineFollower::snapToPath() {
    if (SplinePath* p = path_.get(); p && !p->empty())
        transform().setPosition(p->worldPointAtProgress(progress_));
}

void SplineFollower::update() {
    SplinePath* p = path_.get();
    if (!follow || !p || p->empty()) return;
    // Speed 100 on a path of length 400 with a 0.1 second frame adds 0.025. A path without length
    // counts as finished at once.
    float len = p->length();
    if (len > 0 && progress_ < 1.0f) progress_ = clamp01(progress_ + speed * Time::deltaTime() / len);
    else if (len <= 0) progress_ = 1.0f;
    // Also runs at the end, so a resting object keeps up with a moving path.
    transform().setPosition(p->worldPointAtProgress(progress_));
}

}  // namespace eng
