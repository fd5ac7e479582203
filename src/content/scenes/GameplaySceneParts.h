// Extension points of the drawing scene ("GameplayScene").
//
// The scene's builder (GameplaySceneBuilder.cpp) builds the backdrop, the level canvas, the
// pens and tools, the colour panel and the controls, wires GameplayScript, and then calls
// each part below in this order so that other subsystems add their own objects:
//
//   buildGameplayTools(ctx)          tool UI, pain meter, side reward, removal module,
//                                    camera fit and shake, sketch ad overlay, particles
//   buildColorButtonLock(ctx, b, i)  once per colour button, after the button is built
//   buildLevelCompleteScreen(ctx)    level complete screen, praise and coin-fly effects
//
// A part implements its function in its own file (namespace content, exactly these
// signatures). Until a part is linked in, a do-nothing default stands in for it, so the
// scene always builds. A part finds what it needs in the context and sets the matching
// fields of GameplayScript (levelCompleteScreen, stepDoneSound_praise, ...) and hooks
// (ctx.gameplay.hooks: tool UI calls, praise, removal, analytics), all optional.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Scene;
}  // namespace eng

namespace game {
class GameplayScript;
class drawingPenScript;
class draggableScript;
}  // namespace game

namespace content {

struct GameplaySceneContext {
    eng::Scene& scene;
    game::GameplayScript& gameplay;
    // Canvases, back to front: the level canvas (the tattoo), the game UI (buttons, tools,
    // colour panel; faded out at the finish) and the screens canvas (level complete).
    eng::GameObject& levelCanvas;
    eng::GameObject& canvasObject;  // parent of the placed level template
    eng::GameObject& gameUi;        // gameUi_OBJ's object
    eng::GameObject& toolsRoot;     // parent of the pens, spray and sponge (design space)
    eng::GameObject& screens;       // above everything else
    eng::GameObject& topBar;        // settings and restart slide in here
    // The tools, for parts that show or swap their art.
    eng::GameObject& sketchPen;          // DrawingPen
    eng::GameObject& sketchPenArt;       // inner_DrawingPen: put the selected gun's art here
    eng::GameObject& paintingPen;        // draggable painting pen
    eng::GameObject& paintingPenArt;     // its art holder
    eng::GameObject& soapSpray;
    eng::GameObject& soapSprayArt;
    eng::GameObject& foamSponge;
    eng::GameObject& foamSpongeArt;
    std::vector<eng::Ref<eng::Image>> colorButtons;  // by index
};

void buildGameplayTools(GameplaySceneContext& ctx);
void buildColorButtonLock(GameplaySceneContext& ctx, eng::GameObject& button, int index);
void buildLevelCompleteScreen(GameplaySceneContext& ctx);

}  // namespace content
