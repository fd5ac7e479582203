// A finished tattoo drawn from its level file in the colours the player painted (the
// drawing scene saves each part's colour under level name + part name). The studio shows
// it on a served customer whose drawing did not come over from the drawing scene.
#pragma once

#include "game/levels/LevelCatalog.h"

namespace eng {
class GameObject;
}

namespace content {

// A UI rect under `parent` (a canvas or a rect in one), `side` units across, holding the
// tattoo's parts, decor and line art. Null, with a log line, when the level cannot be read.
eng::GameObject* buildPaintedTattoo(eng::GameObject& parent, game::LevelFolder folder, int index, float side);

}  // namespace content
