/*
 * Opens one level and lends its record to the rest of the game. At start the manager takes its
 * parent's rectangle, then hands over to one of two openings of GameplayScript, or to the tattoo
 * cleaning module. The records in MyLevels are edited in place through the reference that level()
 * returns.
 */
#include "game/gameplay/LevelsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderable.h"
#include "game/gameplay/GameplayScript.h"

namespace game {

LevelsManager::LevelsManager() = default;

void LevelsManager::awake() {
    if (!instance) instance = this;
    levelParentOBJ = &gameObject();
}

void LevelsManager::start() {
    if (eng::GameObject* p = gameObject().parent(); p && p->rectTransform()) parentRect = p->rect().rect();
    if (complicatedLevel) startPanelFun_complicated();
    else startPanelFun();
}

void LevelsManager::startPanelFun() {
    // With cleaning first, this object switches itself off and the game is not started here; a
    // later call with the flag cleared goes on to Start_The_Game.
    if (isFirstTattoClean) {
        if (auto* m = tattoCleaningModule.get()) m->setActive(true);
        gameObject().setActive(false);
        return;
    }
    if (auto* g = GameplayScript::instance.get()) g->Start_The_Game(0);
}

void LevelsManager::startPanelFun_complicated() {
    if (auto* g = GameplayScript::instance.get()) g->Start_The_Game_Complicated();
}

void LevelsManager::changeRemaingSpriteRendersSortingOrder() {
    constexpr int kOnTop = 5000;
    auto lift = [](eng::GameObject* obj) {
        if (!obj) return;
        for (auto* r : obj->getAll<eng::Renderable>()) r->setSortingOrder(kOnTop);
    };
    for (levels& lv : MyLevels) {
        for (auto& r : lv.remainingPartsToShow_sprites)
            if (auto* sr = r.get()) sr->setSortingOrder(kOnTop);
        for (painting& p : lv.myPainting) {
            lift(p.actualPNG.get());
            lift(p.actualPNG_fill.get());
        }
    }
}

LevelsManager::levels& LevelsManager::level() {
    // Shared by all managers and reset on each call without records, so values written into it
    // earlier do not linger.
    static levels empty;
    if (MyLevels.empty()) {
        empty = levels{};
        return empty;
    }
    return MyLevels.front();
}

}  // namespace game
