/*
 * Ties a component to its owner and to the engine's scheduler. Position, rect and name are read
 * through the owner, so these calls need a component that is already attached. Delayed calls and
 * routines are filed with the scheduler under the component itself, which lets the destructor
 * withdraw them by owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"

namespace eng {

Component::~Component() {
    // current() gives null without an engine, where get() would abort, so a component may be
    // destroyed after the engine is gone.
    if (Engine* e = Engine::current()) e->scheduler().stopOwner(*this);
}

Transform& Component::transform() const { return owner_->transform(); }
RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !life_.destroyed && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is kept even when no hook can run now; awakeComponent reads it once the object
    // becomes active.
    if (!owner_ || life_.destroyed || !owner_->activeInHierarchy()) return;
    if (on && life_.awoken && !life_.enabledCalled) {
        // Set before the hook, so an onEnable that calls setEnabled(false) gets its matching
        // onDisable at once.
        life_.enabledCalled = true;
        onEnable();
    } else if (!on && life_.enabledCalled) {
        life_.enabledCalled = false;
        onDisable();
    }
}

void Component::invoke(std::string_view name, float seconds, std::function<void()> fn) {
    // The due time is absolute: 2 seconds asked for at time 10 means 12. The -1 marks a call
    // without repeat.
    Engine::get().scheduler().addCall(*this, name, Time::time() + seconds, -1, std::move(fn));
}

void Component::invokeRepeating(std::string_view name, float seconds, float repeat, std::function<void()> fn) {
    Engine::get().scheduler().addCall(*this, name, Time::time() + seconds, repeat, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) { Engine::get().scheduler().cancelCalls(*this, name); }
void Component::cancelInvoke() { Engine::get().scheduler().cancelCalls(*this); }
bool Component::isInvoking(std::string_view name) const { return Engine::get().scheduler().hasCall(*this, name); }
bool Component::isInvoking() const { return Engine::get().scheduler().hasCall(*this); }

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || life_.destroyed) {
        Log::warning("routine not started: \"" + (owner_ ? owner_->name() : std::string("?")) + "\" is inactive");
        return {};
    }
    return Engine::get().scheduler().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
    Engine::get().scheduler().stopRoutine(handle);
    handle = {};
}

void Component::stopAllRoutines() { Engine::get().scheduler().stopRoutines(*this); }

}  // namespace eng
