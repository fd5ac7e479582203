#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

bool Mask::clipCorners(Vec3 out[4]) const {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return false;  // a mask on a non-UI object has no rect to clip to
    rt->worldCorners(out);
    return true;
}

}  // namespace eng
