// Puts the served customer's new tattoo on its body part in the studio.
//
// When the finished drawing's carrier came over from the drawing scene, the drawing itself
// (the strokes and paint the player made) is attached to the body part of the customer's
// pose, placed like the customer's own tattoo canvas. Without a carrier (the studio was
// started from a saved game, or the drawing was dropped) the tattoo is drawn again from
// its level file in the saved colours, through `drawFromFile`.
#pragma once

#include <functional>

#include "game/levels/LevelCatalog.h"

namespace eng {
class GameObject;
}

namespace game {

class characterData;

class ServedTattoo {
public:
    using DrawFromFile = std::function<void(eng::GameObject& canvas, LevelFolder folder, int index)>;

    // True when the carrier was attached (the caller then shows it); false when the
    // fall-back drawing was used or nothing could be shown. `savedMainLevel` names the main
    // level when this run never placed one.
    static bool putOn(characterData& customer, const DrawFromFile& drawFromFile, int savedMainLevel);
};

}  // namespace game
