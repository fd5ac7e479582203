// The counter panel that comes before an in-game interstitial in the drawing scene.
#pragma once

namespace content {
struct GameplaySceneContext;

// Builds the hidden counter panel (3, 2, 1) on the screens canvas and has the spray step's
// Next control offer it, so an interstitial between the spray and the sponge is announced.
void buildInGameAdCounter(GameplaySceneContext& ctx);
}  // namespace content
