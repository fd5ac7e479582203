// The flag list of the hub's flags panel: each entry knows its flag, the arrow over the
// list previews the entry under it on the customer, and the flags button cycles through
// flag pictures to draw the eye.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

// On each flag entry of the list; its object carries a 2D collider tagged "flagsTuple".
class flagsTupleData : public eng::Component {
public:
    int flagsIndex = 0;
};

// On the arrow object named "arrowPointer", which has a 2D trigger collider: previews the
// flag whose entry enters it.
class flagsArrowPointer : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

// On the flags button: each call shows the next flag picture.
class flagsBtnAnim : public eng::Component {
public:
    eng::Ref<eng::Image> flagImage;
    std::vector<std::string> flags;
    int flagIndex = 0;

    void changeFlagAnim();
};

}  // namespace game
