/*
 * Waits two seconds on a named timer, then starts the level through its manager and plays the fly
 * sound, each only when its reference is set.
 */
#include "game/gameplay/autoStartScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/gameplay/LevelsManager.h"

namespace game {

void autoStartScript::awake() {
    if (!instance) instance = this;
}

void autoStartScript::StartHideOBJ() {
    eng::Log::debug("Hide OBJ");
    invoke("startPanel", 2.0f, [this] {
        if (auto* m = levelManagerOBJ.get()) m->startPanelFun();
        if (auto* s = flySound.get()) s->play();
    });
}

}  // namespace game
