// Placing the level of the day and taking it down again.
#include "game/gameplay/LevelPlacement.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PlayedLevel.h"
#include "game/gameplay/draggableScript.h"

namespace game {

void LevelPlacement::loadTheLevel(int currentLevel) {
    if (auto* b = g_.nextBtn.get()) b->setActive(false);
    if (auto* b = g_.nextBtn_painting.get()) b->setActive(false);
    PlayedLevel played = PlayedLevel::chosen(currentLevel);
    std::string path = played.templatePath();
    const eng::Template* t = eng::Resources::load(path);
    // Falls back only when the missing template wasn't level 0 itself, since loading the same path
    // again would gain nothing.
    if (!t && path != "Zavrel_Levels/0") {
        eng::Log::warning("no level template at " + path + "; playing level 0 instead");
        // Replacing the choice as well as the template makes recordPlaced below store the level
        // that is really on the canvas, not the one asked for.
        played = {LevelFolder::Main, 0};
        t = eng::Resources::load(played.templatePath());
    }
    eng::GameObject* parent = g_.canvasObject.get();
    if (!t || !parent) {
        eng::Log::error("the drawing scene has no level to place");
        return;
    }
    eng::GameObject& lvl = eng::Resources::instantiate(*t, *parent);
    if (auto* rt = lvl.rectTransform()) rt->setAnchoredPosition3D({0, 0, 0});
    else lvl.transform().setLocalPosition({0, 0, 0});
    lvl.transform().setLocalScale(0.85f);
    lvl.setActive(true);
    g_.instantiatedLevel = &lvl;
    PlayedLevel::recordPlaced(played);
    // The level table is expected on the template's first child. Without it levelManagerObj is
    // null and the template stays placed, but the stages have no table to work from.
    g_.levelManagerObj = lvl.childCount() > 0 ? lvl.child(0).get<LevelsManager>() : nullptr;
    if (!g_.levelManagerObj) eng::Log::error("level template " + path + " has no level table on its first child");
    if (auto* t2 = g_.levelText.get()) t2->setText("DAY " + std::to_string(g_.dayNumber()));
}

// Call this after a level is placed and before a stage starts. It returns false before touching
// any tool when there is no level table, so the caller can stop there.
bool LevelPlacement::prepareStages(int paintStep) {
    LevelsManager* m = g_.manager();
    if (!m) return false;
    if (auto* p = m->levelParentOBJ.get()) p->setActive(true);
    for (auto* tool : {g_.paintingPen.get(), g_.soapSpray.get(), g_.foam_spunch.get()})
        if (tool) tool->levelManagerOBJ = m;
    if (g_.hasPaintingSteps()) {
        auto& lv = m->level();
        g_.lineForPainting = lv.lineRenderedForPainting;
        if (auto* pen = g_.paintingPen.get()) {
            // Keeps the step inside the list: with three steps, 5 becomes 2 and -1 becomes 0. The
            // clamp needs at least one step, because an empty list would give an upper bound of
            // -1, below the lower one; hence the hasPaintingSteps test around it.
            int i = std::clamp(paintStep, 0, static_cast<int>(lv.myPainting.size()) - 1);
            pen->circlePaintingClones = lv.myPainting[i].paintingClones;
        }
    }
    return true;
}

// Takes the level down, opens the pen gallery, parks both pens hidden at fixed places and then
// places the current level afresh. The painting step goes back to 0 so the new copy doesn't begin
// at a step reached in the old one.
void LevelPlacement::backComplexLevel() {
    if (auto* lvl = g_.instantiatedLevel.get()) eng::destroy(*lvl);
    g_.currentStepIndexPainting = 0;
    GameplayHooks::call(g_.hooks.openPenGallery);
    if (auto* pen = g_.paintingPen.get()) {
        pen->transform().setLocalPosition({-1062.04f, 167.13f, 0});
        pen->gameObject().setActive(false);
    }
    if (auto* pen = g_.DrawingPen.get()) {
        if (auto* f = pen->get<eng::SplineFollower>()) {
            // The follower drops its path and progress before the pen is parked, so it no longer
            // refers to a spline of the level being destroyed.
            f->setPath(nullptr);
            f->resetProgress();
        }
        pen->transform().setLocalPosition({641.37f, 92.05f, 0});
        pen->setActive(false);
    }
    g_.loadTheLevel(GameManager::currentLevel);
}

}  // namespace game
