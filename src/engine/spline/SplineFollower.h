// Moves its object along an assigned SplinePath at a speed in the path's own units per
// second while following is switched on and the component is enabled. Progress runs from
// 0 to 1 and stops at the end: a follower left on resting at the end of its path stays there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class SplinePath;

class SplineFollower : public Component {
public:
    float speed = 100;   // path units per second
    bool follow = false;  // the follow switch; the enabled flag is the component's own

    void setPath(SplinePath* path);
    SplinePath* path() const { return path_.get(); }

    // 0 at the start of the path, 1 at its end.
    float progress() const { return progress_; }
    void setProgress(float t);
    void resetProgress() { setProgress(0); }
    bool atEnd() const { return progress_ >= 1.0f; }

    // Puts the object on the path at the current progress.
    void snapToPath();

    void update() override;

private:
    Ref<SplinePath> path_;
    float progress_ = 0;
};

}  // namespace eng
