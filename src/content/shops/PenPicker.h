// The drawing scene's pen picker and gallery of complex levels. The drawing scene's builder
// calls buildPenPicker(ctx) after its own parts: it adds the pen button, the pen panel and
// the gallery to the scene and wires GameplayScript's pen panel fields and its
// openPenGallery hook.
#pragma once

namespace content {
struct GameplaySceneContext;
}

namespace content::shops {

void buildPenPicker(GameplaySceneContext& ctx);

}  // namespace content::shops
