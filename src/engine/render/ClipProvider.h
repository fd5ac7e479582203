// A component that clips its subtree to a rectangle (a UI Mask). The render system takes
// the four world-space corners, projects them the way the provider's own layer is drawn,
// and clips everything below to their bounding box in design space, intersected with any
// clip above. The clip is axis-aligned: a rotated mask clips to its bounding box.
// Return false to clip nothing this frame.
//
//   class Mask : public eng::Component, public eng::ClipProvider {
//       bool clipCorners(eng::Vec3 out[4]) const override {
//           gameObject().rect().worldCorners(out);
//           return true;
//       }
//   };
//
// The provider's own object is clipped too. Only an enabled component counts.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class ClipProvider {
public:
    virtual ~ClipProvider() = default;
    virtual bool clipCorners(Vec3 out[4]) const = 0;
};

}  // namespace eng
