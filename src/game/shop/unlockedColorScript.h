// The lock on a selectable item that a rewarded video opens: colour buttons of the
// painting stage, flags and special tattoos, pens and complex levels. The item's owner
// reads the flags when the item is pressed and asks for a video instead of acting while
// it is locked; its reward handler then unlocks it.
//
// A colour button's lock lasts only for its scene (the scene sets it). Every other item is
// unlocked for good under a saved key named exactly like the item's object, so renaming
// the object in a scene locks it again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class unlockedColorScript : public eng::Component {
public:
    bool isNotColor = false;      // flags, special tattoos, pens, complex levels
    bool isColorLocked = false;   // colour buttons only
    bool isActualColor = false;   // the step's real artwork colour
    eng::Ref<eng::GameObject> watchAdImg;  // the video badge
    eng::Ref<eng::GameObject> freeTag;     // may be absent
    eng::Ref<eng::GameObject> penObject;
    bool isItemLocked = false;

    void start() override;

    // Unlocks an item for good (not a colour button, which this leaves alone).
    void callLockedItemFun();

    // A colour button's lock as the drawing controller decides it for the current step,
    // with the badges it should show.
    void setColorLock(bool locked, bool videoBadge, bool showFreeTag);

    // Whether ad-free play was bought: then every item is open.
    static bool adsRemoved();
};

}  // namespace game
