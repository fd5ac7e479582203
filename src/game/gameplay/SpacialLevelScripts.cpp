/*
 * Decides at scene start whether the special-level pop-up opens by itself, and plays its opening.
 * The automatic start and the call by hand both end in openPopUp, with a different state and
 * speed.
 */
#include "game/gameplay/SpacialLevelScripts.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/settings/SoundManager.h"

namespace game {

bool SpacialLevelScripts::opensAutomatically(const std::string& sceneName) {
    // The field only seeds the store: once a number is stored, that number decides. With 5 stored,
    // level 4 stays closed and level 5 opens.
    if (!eng::Prefs::hasKey(keys::SpecialLvlOpenIndux)) eng::Prefs::setInt(keys::SpecialLvlOpenIndux, SpacialLvlOpenIndux);
    if (sceneName == scenes::MixEmojie) return false;
    int curLvl = GameManager::Instance ? GameManager::Instance->CurLvl : 1;
    return curLvl >= eng::Prefs::getInt(keys::SpecialLvlOpenIndux, SpacialLvlOpenIndux);
}

void SpacialLevelScripts::start() {
    if (!opensAutomatically(eng::Engine::get().scenes().activeSceneName())) return;
    if (auto* s = SoundManager::Instance.get()) s->playWithClip(popUpOpenAudio, 0.2f);
    openPopUp(kOpenState, 1.0f);
}

// Opened by hand it plays slower, so the player can take it in.
void SpacialLevelScripts::showSpacialLvel() { openPopUp(clipName, 0.4f); }

void SpacialLevelScripts::openPopUp(const std::string& state, float speed) {
    if (auto* a = Animator.get()) {
        a->setEnabled(false);
        a->setEnabled(true);
        a->setSpeed(speed);
    }
    if (hideOverlayLevel) hideOverlayLevel();
    if (auto* p = SpecialLvelPopUP.get()) p->setActive(true);
    // A state name the animator lacks is skipped, and the pop-up still shows.
    if (auto* a = Animator.get(); a && a->hasState(state)) a->play(state);
}

}  // namespace game
