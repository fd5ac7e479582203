/*
 * Shows the countdown entries one by one, each call of show scheduling the next, and starts Find
 * Emoji after the last; a separate menu button loads Mix Emoji.
 */
#include "game/emoji/startCount.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/emoji/MixEmojieFindMatchController.h"
#include "game/studio/cutSceneScript.h"

namespace game {

void startCount::start() { show(0); }

void startCount::show(size_t i) {
    // With four entries and a step of 1 s, play starts after 4 s; an empty list starts it at once.
    if (i >= startCountValue.size()) {
        EndValue();
        return;
    }
    if (auto* t = textStrtcounter.get()) {
        t->setText(startCountValue[i]);
        t->transform().setLocalScale(1.6f);
        // Taking 0.6 of the step, the shrink ends before the next entry resets the scale.
        eng::tween::scale(t->transform(), 1.0f, step * 0.6f).setEase(eng::Ease::OutBack);
    }
    invoke("count", step, [this, i] { show(i + 1); });
}

void startCount::EndValue() {
    gameObject().setActive(false);
    if (auto* f = MixEmojieFindMatchController::Instance.get()) f->StartGameToPlay();
}

void MainMenuMixEmoji::loadEmjoScene() {
    GlobalScript::isSceneLoaded = true;
    eng::Engine::get().scenes().loadScene(scenes::MixEmojie);
}

}  // namespace game
