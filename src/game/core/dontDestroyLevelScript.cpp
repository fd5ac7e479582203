/*
 * Keeps the first carrier alive across scene loads through the shared instance, and lets other
 * code show, hide, layer, reparent or destroy it. The references are tested before use, so an
 * unset one makes the call do nothing.
 */
#include "game/core/dontDestroyLevelScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace game {

void dontDestroyLevelScript::awake() {
    if (!instance) {
        instance = this;
        eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    }
}

void dontDestroyLevelScript::deactivateLevelObj() {
    if (auto* o = levelObject.get()) o->setActive(false);
}

void dontDestroyLevelScript::activateLevelObj() {
    if (auto* o = levelObject.get()) o->setActive(true);
}

void dontDestroyLevelScript::changeCanvasLayer(int sortingOrder) {
    if (auto* c = canvasOBJ.get()) c->setSortingOrder(sortingOrder);
}

void dontDestroyLevelScript::changeParentFun(eng::Transform& parent, eng::Vec3 pos, eng::Vec3 rot, eng::Vec3 scale) {
    // Parented first, because the position, rotation and scale below are relative to the new
    // parent.
    gameObject().setParent(&parent.gameObject(), false);
    // A UI object is placed by its anchors, a plain one by its local position.
    if (auto* rc = gameObject().rectTransform()) rc->setAnchoredPosition3D(pos);
    else transform().setLocalPosition(pos);
    transform().setLocalEulerAngles(rot);
    transform().setLocalScale(scale);
}

void dontDestroyLevelScript::destroyInstance() {
    if (auto* d = instance.get()) eng::destroy(d->gameObject());
    // The object goes at the end of the frame; a carrier made before then takes its place.
    instance = nullptr;
}

}  // namespace game
