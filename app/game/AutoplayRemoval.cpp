/*
 * Plays the tattoo removal steps by asking the scene two questions: is a done button up, and which
 * ready machine still has patches to pass over. wantsControl() and tick() share these queries, so
 * the module is given the frame on the same conditions it acts on. A done button comes first;
 * otherwise the machine is pressed once and then dragged from patch to patch while holding_ is
 * true. Patches are collected anew each time, so finished ones drop out by themselves.
 */
#include "game/AutoplayRemoval.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/studio/tattoToRemoveScript.h"

namespace app {
namespace {

eng::Vec2 at(const eng::GameObject& o) { return o.transform().position().xy(); }

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

// A done button that is up and takes presses.
eng::GameObject* doneButton() {
    game::GameplayScript* g = game::GameplayScript::instance.get();
    if (!g) return nullptr;
    for (eng::GameObject* b : {g->laserDoneBtn.get(), g->safteyDoneBtn.get(), g->ointmentDoneBtn.get()}) {
        if (!shown(b)) continue;
        auto* button = b->get<eng::Button>();
        // An object without a Button component is accepted as long as it is shown.
        if (!button || button->isInteractable()) return b;
    }
    return nullptr;
}

// The machine in use and the patches it still has to pass over.
game::draggableScript* activeMachine(std::vector<eng::Vec2>& patches) {
    game::tattoToRemoveScript* r = game::tattoToRemoveScript::instance.get();
    if (!r || !r->gameObject().activeInHierarchy()) return nullptr;
    auto ready = [](game::draggableScript* m) {
        return m && m->gameObject().activeInHierarchy() && m->isStartPainting;
    };
    auto collect = [&patches](const std::vector<eng::Ref<eng::GameObject>>& list) {
        for (auto& p : list)
            if (auto* o = p.get(); o && o->activeInHierarchy()) patches.push_back(at(*o));
    };
    // The ointment is asked first, but with no patches left it gives way to the laser and the
    // razor, which share one list of patches.
    if (ready(r->ointmentMachine.get())) {
        collect(r->ointmentMasksList);
        if (!patches.empty()) return r->ointmentMachine.get();
    }
    for (game::draggableScript* m : {r->laserMachine.get(), r->safteyMachine.get()}) {
        if (!ready(m)) continue;
        patches.clear();
        collect(r->spriteMasksForTattoRemove);
        if (!patches.empty()) return m;
    }
    return nullptr;
}

}  // namespace

bool AutoplayRemoval::wantsControl() {
    if (doneButton()) return true;
    std::vector<eng::Vec2> patches;
    // The patches are only gathered to learn whether there are some; tick() collects its own.
    return activeMachine(patches) != nullptr;
}

void AutoplayRemoval::press(eng::Vec2 p) {
    pointer_ = p;
    eng::Input::get().injectPointer(0, eng::PointerPhase::Down, p);
    holding_ = true;
    held_ = 0;
}

void AutoplayRemoval::moveTo(eng::Vec2 p) {
    pointer_ = p;
    eng::Input::get().injectPointer(0, eng::PointerPhase::Move, p);
}

void AutoplayRemoval::release() {
    eng::Input::get().injectPointer(0, eng::PointerPhase::Up, pointer_);
    holding_ = false;
}

void AutoplayRemoval::tick() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (eng::GameObject* done = doneButton()) {
        // Finish the stroke first, then tap the button like a finger would.
        if (holding_) {
            release();
            wait_ = 10;
            return;
        }
        press(at(*done));
        // Down and up go out in the same frame at the same point; the 40 idle frames then give the
        // game time to react.
        release();
        wait_ = 40;
        return;
    }
    std::vector<eng::Vec2> patches;
    game::draggableScript* machine = activeMachine(patches);
    if (!machine) {
        if (holding_) release();
        return;
    }
    if (!holding_) {
        press(at(machine->gameObject()));
        target_ = 0;
        return;
    }
    ++held_;
    // The list shrinks as patches go, so the index is wrapped: target_ 5 with 3 patches left gives
    // index 2.
    eng::Vec2 goal = patches[static_cast<size_t>(target_) % patches.size()];
    // Glide there over a few frames, as a dragging finger does.
    eng::Vec2 here = at(machine->gameObject());
    eng::Vec2 step = goal - here;
    float len = step.length();
    // A step is at most 40 units: at a distance of 100 it is scaled by 0.4, at 30 it is taken
    // whole. It is added to the finger's position, not the machine's, so an offset between the two
    // does no harm.
    eng::Vec2 next = len > 40 ? pointer_ + step * (40 / len) : pointer_ + step;
    moveTo(next);
    // Moves on when within 8 units, or at every 20th held frame, so a patch that cannot be reached
    // does not stall the run.
    if (len < 8 || held_ % 20 == 0) ++target_;
}

}  // namespace app
