// The drawing scene's menus: the pen picker, the gallery of complex levels and the level
// panel. The drawing scene's builder calls buildPenPicker(ctx) after its own parts: it adds
// the pen and levels buttons, the three panels, and wires GameplayScript's pen and level
// panel fields and its openPenGallery hook.
#pragma once

namespace content {
struct GameplaySceneContext;
}

namespace content::shops {

void buildPenPicker(GameplaySceneContext& ctx);

}  // namespace content::shops
