/*
 * Turns queued pointer events into one frame's event list and per-pointer state. Injecting only
 * appends to the queue; the state changes when processFrame() runs, normally from the engine hook
 * set up by the constructor. What game code reads therefore stays the same until the next run, and
 * one event can be dropped or rewritten according to the state left by those before it.
 */
#include "engine/platform/Input.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Input::Input() {
    engine_ = Engine::current();
    if (engine_) hook_ = engine_->addHook(Phase::Input, [this] { processFrame(); });
    else Log::warning("input: no engine running; call processFrame() yourself");
    current_ = this;
}

Input::~Input() {
    // The stored engine is only compared here, and is used only if it is still the current one.
    if (engine_ && Engine::current() == engine_) engine_->removeHook(hook_);
    // A newer Input may have taken over current_, and must keep it when an older one goes.
    if (current_ == this) current_ = nullptr;
}

Input::Input(Detached) {}

Input& Input::get() {
    if (current_) return *current_;
    // Never hooked to an engine, so it reads as no pointer ever down.
    static Input idle{Detached{}};
    return idle;
}

void Input::injectPointer(int id, PointerPhase phase, Vec2 position) {
    if (!valid(id)) {
        Log::warning("input: pointer id " + std::to_string(id) + " is out of range; dropped");
        return;
    }
    queue_.push_back({id, phase, position});
}

void Input::processFrame() {
    // The pump comes before both the back flag and the queue are read, so what it injects counts
    // in this same frame.
    if (pump_) pump_();
    back_ = backQueued_;
    backQueued_ = false;
    for (Pointer& p : pointers_) p.downThisFrame = p.upThisFrame = false;
    frame_.clear();
    for (const PointerInput& e : queue_) {
        Pointer& p = pointers_[e.id];
        switch (e.phase) {
        case PointerPhase::Down: {
            if (p.down) {
                // A second down without an up: take it as a move.
                if (p.ignored) continue;
                p.position = e.position;
                frame_.push_back({e.id, PointerPhase::Move, e.position});
                continue;
            }
            bool other = false;
            // Ignored pointers do not block others: with 0 held and 1 ignored, lifting 0 lets a
            // new finger 2 count, while 1 stays ignored until its own up.
            for (int i = 0; i < kMaxPointers; ++i)
                if (i != e.id && pointers_[i].down && !pointers_[i].ignored) other = true;
            p.down = true;
            p.ignored = !multiTouch_ && other;
            if (p.ignored) continue;
            p.position = e.position;
            p.downThisFrame = true;
            frame_.push_back(e);
            break;
        }
        case PointerPhase::Move:
            // There is no check for down, so a hovering mouse still updates its position and
            // yields Move events.
            if (p.ignored) continue;
            p.position = e.position;
            frame_.push_back(e);
            break;
        case PointerPhase::Up:
            if (!p.down) continue;  // an up we never saw go down
            p.down = false;
            if (p.ignored) {
                // Cleared without an event, so the next down of this id is judged afresh.
                p.ignored = false;
                continue;
            }
            p.position = e.position;
            p.upThisFrame = true;
            frame_.push_back(e);
            break;
        }
    }
    queue_.clear();
}

bool Input::isPointerDown(int id) const { return valid(id) && pointers_[id].down && !pointers_[id].ignored; }

bool Input::anyPointerDown() const { return pointersDown() > 0; }

int Input::pointersDown() const {
    int n = 0;
    for (int i = 0; i < kMaxPointers; ++i) n += isPointerDown(i) ? 1 : 0;
    return n;
}

Vec2 Input::pointerPosition(int id) const { return valid(id) ? pointers_[id].position : Vec2{}; }
bool Input::pointerDownThisFrame(int id) const { return valid(id) && pointers_[id].downThisFrame; }
bool Input::pointerUpThisFrame(int id) const { return valid(id) && pointers_[id].upThisFrame; }

void Input::reset() {
    queue_.clear();
    frame_.clear();
    for (Pointer& p : pointers_) p = Pointer{};
}

}  // namespace eng
