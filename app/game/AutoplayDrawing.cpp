/*
 * Plays the drawing scene frame by frame with presses, moves and releases of a single pointer.
 * tick() first finishes a tap or a wait, then takes the first thing that applies: gift panel,
 * level complete screen, a next button, the two cleaning tools, paint, and last the sketch.
 * Helpers that return true have used the frame, which ends the search. gesture_ remembers the
 * press under way between frames, and release() clears it.
 */
#include "game/AutoplayDrawing.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/drawingPenScript.h"

namespace app {
namespace {

eng::Vec2 at(const eng::GameObject& o) { return o.transform().position().xy(); }

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

// Enabled circle triggers under every object called `parentName` (the current targets).
void targets(const eng::GameObject& root, const std::string& parentName, std::vector<eng::Vec2>& out) {
    if (!root.activeInHierarchy()) return;
    if (root.name() == parentName) {
        for (auto& c : root.children())
            if (auto* cc = c->get<eng::CircleCollider2D>(); cc && cc->isActiveAndEnabled()) out.push_back(at(*c));
        // Stops at the match: only its direct children count as targets, and nothing deeper is
        // searched.
        return;
    }
    for (auto& c : root.children()) targets(*c, parentName, out);
}

void enabledFoam(const eng::GameObject& root, std::vector<eng::Vec2>& out) {
    if (!root.activeInHierarchy()) return;
    // Tests for a prefix, so foamPart12 counts. The object was found active just above, so only
    // the collider's own switch is left to check.
    if (root.name().rfind("foamPart", 0) == 0) {
        if (auto* cc = root.get<eng::CircleCollider2D>(); cc && cc->enabled()) out.push_back(at(root));
        return;
    }
    for (auto& c : root.children()) enabledFoam(*c, out);
}

}  // namespace

bool AutoplayDrawing::active() {
    eng::Engine* e = eng::Engine::current();
    return e && e->scenes().activeSceneName() == game::scenes::Gameplay;
}

void AutoplayDrawing::press(eng::Vec2 p) {
    pointer_ = p;
    eng::Input::get().injectPointer(0, eng::PointerPhase::Down, p);
    held_ = 0;
}

void AutoplayDrawing::moveTo(eng::Vec2 p) {
    pointer_ = p;
    eng::Input::get().injectPointer(0, eng::PointerPhase::Move, p);
}

void AutoplayDrawing::release(eng::Vec2 p) {
    eng::Input::get().injectPointer(0, eng::PointerPhase::Up, p);
    gesture_ = Gesture::None;
    wait_ = 6;
}

// Only presses; the release comes on the next tick(). A null, hidden or non-interactable object
// gives false with nothing changed, so a find() result can be passed straight in. A running
// gesture is let go first, since all gestures share pointer 0.
bool AutoplayDrawing::tapIfShown(eng::GameObject* obj) {
    if (!shown(obj)) return false;
    if (auto* b = obj->get<eng::Button>(); b && !b->isInteractable()) return false;
    if (gesture_ != Gesture::None) release(pointer_);
    press(at(*obj));
    gesture_ = Gesture::Tap;
    return true;
}

void AutoplayDrawing::tick() {
    ++frame_;
    eng::Scene* scene = eng::Engine::get().scenes().activeScene();
    if (!scene || !active()) return;
    // Comes before the wait: wait_ can be above 0 while a tap is still down, and would otherwise
    // delay its release.
    if (gesture_ == Gesture::Tap) {
        release(pointer_);
        wait_ = 20;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // The first day's gift panel opens over the level complete screen: open the box, then
    // continue once that shows.
    if (eng::GameObject* gift = scene->find("flagsSegmnetPanel"); shown(gift)) {
        if (gesture_ != Gesture::None) release(pointer_);
        if (!tapIfShown(gift->findDeep("tapToOpenBtn")) && !tapIfShown(gift->findDeep("tapToContinue"))) wait_ = 10;
        return;
    }
    // The level complete screen: decline the multiplier and leave.
    if (eng::GameObject* lc = scene->find("levelCompleteScreen"); shown(lc)) {
        if (gesture_ != Gesture::None) release(pointer_);
        for (const char* name : {"noThanksBtn", "noThanks_front", "noThanks_claim", "nextBtn_claim", "tapToContinueBtn"})
            if (eng::GameObject* b = lc->findDeep(name); shown(b) && tapIfShown(b)) return;
        wait_ = 10;
        return;
    }
    // Checked before the tools, so a next button is pressed as soon as it shows, even in the
    // middle of a scrub.
    for (const char* next : {"nextBtn_spunch", "nextBtn_spray", "nextBtn_painting"})
        if (tapIfShown(scene->find(next))) return;
    if (clean(*scene, "foam_spunch")) return;
    if (clean(*scene, "soapSpray")) return;
    if (paint(*scene)) return;
    sketch(*scene);
}

// Holds the sketch button down, sending no moves, until the pen reports that it is in range or the
// hold passes 60 * 40 = 2400 frames.
void AutoplayDrawing::sketch(eng::Scene& scene) {
    eng::GameObject* btn = scene.find("drawSketchBtn");
    eng::GameObject* pen = scene.find("DrawingPen");
    if (!btn || !pen) return;
    auto* img = btn->get<eng::Image>();
    auto* penScript = pen->get<game::drawingPenScript>();
    if (gesture_ == Gesture::None) {
        if (!shown(btn) || !img || !img->raycastTarget() || !penScript || !penScript->isSketchPenActiveNow) return;
        press(at(*btn));
        gesture_ = Gesture::Sketch;
        return;
    }
    if (gesture_ != Gesture::Sketch) return;
    ++held_;
    // Let go as soon as the pen sits inside the armed end marker (or it has waited long).
    if ((penScript && penScript->isInTriggerRange) || held_ > 60 * 40) release(pointer_);
}

bool AutoplayDrawing::paint(eng::Scene& scene) {
    eng::GameObject* penObj = scene.find("paintingPen");
    auto* pen = penObj ? penObj->get<game::draggableScript>() : nullptr;
    eng::GameObject* panel = scene.find("colorsPanel");
    if (!pen) return false;
    if (!pen->isStartPainting) {
        if (gesture_ == Gesture::Scrub) release(pointer_);
        if (!shown(panel) || panel->rect().anchoredPosition().y < 120) return false;
        // Pick the real colour on every other step when it is free, else a plain one.
        bool actualFree = eng::Prefs::getInt("topLevelNumber") == 0 || eng::Prefs::getInt("RemoveAdsBuyForZavrel") == 1;
        // For stepsSeen_ 0, 1, 2, 3 this gives 1, 2, 1, 2 when the real colour is free, and 0, 2,
        // 0, 2 when it is not.
        int index = (stepsSeen_ % 2 == 0 && actualFree) ? 1 : (stepsSeen_ % 2 == 0 ? 0 : 2);
        eng::GameObject* b = panel->findDeep(std::to_string(index));
        if (!shown(b)) b = panel->findDeep("0");
        // Counted only when a press was made, so a failed one repeats the same choice after 30
        // frames. After a press, the Tap branch in tick() replaces that wait with 20.
        if (tapIfShown(b)) ++stepsSeen_;
        wait_ = 30;
        return true;
    }
    std::vector<eng::Vec2> points;
    // The drawing lives on its own carrier canvas, which survives scene loads.
    targets(scene.root(), "paintingColliders", points);
    targets(eng::Engine::get().scenes().persistent().root(), "paintingColliders", points);
    return scrub(*penObj, points, 4, 25);
}

bool AutoplayDrawing::clean(eng::Scene& scene, const char* toolName) {
    eng::GameObject* toolObj = scene.find(toolName);
    auto* tool = toolObj ? toolObj->get<game::draggableScript>() : nullptr;
    if (!tool || !shown(toolObj) || !tool->isStartPainting) return false;
    std::vector<eng::Vec2> foam;
    enabledFoam(scene.root(), foam);
    enabledFoam(eng::Engine::get().scenes().persistent().root(), foam);
    // The tool's trigger sits on its own position, so it is dragged right onto each part.
    return scrub(*toolObj, foam, 10, 20);
}

bool AutoplayDrawing::scrub(const eng::GameObject& tool, const std::vector<eng::Vec2>& points, float close,
                            int patience) {
    // The tool stays pressed when no points are left; a later release ends the gesture, such as
    // the one in tapIfShown().
    if (points.empty()) return false;
    if (gesture_ != Gesture::Scrub) {
        press(at(tool));
        gesture_ = Gesture::Scrub;
        target_ = 0;
        return true;
    }
    ++held_;
    // The list is built anew each frame and can shrink, so the index wraps: target_ 7 with 5
    // points gives point 2.
    eng::Vec2 goal = points[static_cast<size_t>(target_) % points.size()];
    moveTo(goal);
    // Nearness is measured from the tool, not the pointer. held_ counts from the press, not from
    // each target: with a patience of 20, the target changes at frames 20, 40 and 60 even if one
    // was reached at 15.
    if (eng::Vec2::distance(at(tool), goal) < close || held_ % patience == 0) ++target_;
    return true;
}

}  // namespace app
