/*
 * Opens the intro cut scene half a second after its scene starts, records it as played and leads
 * on to the level selection. The cut scene's animation calls showBtns() to bring in the play
 * button, and startTheGameNow() fades to black before it changes scene.
 */
#include "game/studio/cutSceneScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"

namespace game {

void cutSceneScript::start() { eng::Prefs::setInt(keys::isCutScenePlayed, 1); }

void cutSceneScript::showBtns() {
    eng::GameObject* play = playBtn.get();
    if (!play) return;
    play->setActive(true);
    play->transform().setLocalScale(0.0f);
    eng::tween::scale(play->transform(), 1.0f, 0.5f).setEase(eng::Ease::OutBack).onComplete([] {
        eng::tween::restartById("YOYOhELP");
    });
}

void cutSceneScript::ignoreAdBtn() {
    if (auto* ads = AdsManager::Instance.get()) ads->ShowVideoAdOnTimer("IgnoreBtnClick");
}

void cutSceneScript::startTheGameNow() {
    // Shared by both exits: without a black layer the scene changes at once, otherwise after the
    // 0.5 s fade.
    auto go = [] {
        GlobalScript::isSceneLoaded = true;
        eng::Engine::get().scenes().loadScene(scenes::LevelSelection);
    };
    eng::Image* layer = blackLayer.get();
    if (!layer) return go();
    layer->gameObject().setActive(true);
    eng::tween::fade(*layer, 1.0f, 0.5f).onComplete(go);
}

void initialScript::start() {
    invoke("showCutScene", 0.5f, [this] {
        if (auto* o = cutSceneOBJ.get()) o->setActive(true);
    });
}

}  // namespace game
