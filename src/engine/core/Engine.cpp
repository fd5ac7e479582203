/*
 * Drives one frame at a time over components registered with a single global engine. Registration
 * sorts components into start, update and late-update lists of weak references, which step walks
 * in a fixed order around the scheduler, the tweens and the phase hooks. Awake and destruction go
 * through queues: releaseLifecycle drains the first when the last hold ends, flushDestroyed the
 * second near the end of the frame. Scene loads and list compaction come last, when no list is
 * being walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"
#include "engine/tween/Tween.h"

namespace eng {

Engine::Engine(EngineConfig config)
    : config_(config), scheduler_(std::make_unique<Scheduler>()), tweens_(std::make_unique<TweenManager>()) {
    if (current_) {
        std::fprintf(stderr, "only one engine may exist at a time\n");
        std::abort();
    }
    current_ = this;
    Time::reset();
    // Built after current_ is set, so code run by the scene manager can already call get().
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes go while the scheduler and tweens still exist: onDestroy hooks may use them.
    scenes_.reset();
    tweens_->clear();
    scheduler_->clear();
    hooks_.clear();
    // Cleared last, so onDestroy hooks run by the teardown above can still reach the engine
    // through get().
    current_ = nullptr;
}

Engine& Engine::get() {
    if (!current_) {
        std::fprintf(stderr, "no engine: create an eng::Engine first\n");
        std::abort();
    }
    return *current_;
}

int Engine::addHook(Phase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

void Engine::removeHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

// Walks by index and rereads the size, since a hook may add others and reallocate the vector; one
// added for the same phase runs in this same pass. The function is copied first so that it
// outlives its own entry if the hook removes itself.
void Engine::runHooks(Phase p) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == p) {
            auto fn = hooks_[i].fn;
            fn();
        }
}

void Engine::registerBehaviour(Component& c, FrameHooks hooks) {
    // Start runs for update's sake too: update waits until the component has started.
    if (!hooks.start && !hooks.update && !hooks.lateUpdate) return;
    starting_.emplace_back(&c);
    if (hooks.update) updating_.emplace_back(&c);
    if (hooks.lateUpdate) lateUpdating_.emplace_back(&c);
}

void Engine::queueAwake(Component& c) {
    c.life().pendingAwake = true;
    pendingAwake_.emplace_back(&c);
}

// Holds nest: with hold_ at 2, the first release only lowers it to 1 and the second drains the
// queue. The swap lets an awake queue more components without disturbing the batch being walked.
void Engine::releaseLifecycle() {
    if (hold_ > 0) --hold_;
    if (hold_ > 0) return;
    // Awake and enable in creation order; awake may create more objects (immediately awake).
    std::vector<Ref<Component>> batch;
    batch.swap(pendingAwake_);
    for (auto& r : batch) {
        if (Component* c = r.get()) c->life().pendingAwake = false;
    }
    for (auto& r : batch) {
        Component* c = r.get();
        if (!c || c->life().destroyed) continue;
        if (!c->gameObject().activeInHierarchy()) continue;  // wakes when activated
        if (!c->life().awoken) {
            c->life().awoken = true;
            c->awake();
        }
    }
    // A second pass, so every awake in the batch has run before the first onEnable here. The
    // enabledCalled test skips components that were enabled in the meantime.
    for (auto& r : batch) {
        Component* c = r.get();
        if (!c || c->life().destroyed || !c->life().awoken) continue;
        if (c->enabled() && c->gameObject().activeInHierarchy() && !c->life().enabledCalled) {
            c->life().enabledCalled = true;
            c->onEnable();
        }
    }
}

void Engine::queueDestroy(GameObject& obj) { destroyObjects_.emplace_back(&obj); }
void Engine::queueDestroy(Component& c) { destroyComponents_.emplace_back(&c); }

// Flags change before their hooks run, so a component queued twice, or queued again by its own
// hook, is not torn down twice. Work still queued after 16 rounds waits for the next flush.
void Engine::flushDestroyed() {
    // Hooks may queue more destruction; loop until quiet.
    for (int guard = 0; guard < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents_);
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c || c->life().destroyed) continue;
            auto& life = c->life();
            if (life.enabledCalled) { life.enabledCalled = false; c->onDisable(); }
            life.destroyed = true;
            if (life.awoken && !life.destroyHookRan) { life.destroyHookRan = true; c->onDestroy(); }
            scheduler_->stopOwner(*c);
            c->gameObject().removeDestroyedComponents();
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyObjects_);
        for (auto& r : objs) {
            GameObject* o = r.get();
            if (!o) continue;
            o->runDestroyHooks();
        }
        // Detaching waits until the destroy hooks of the whole batch have run. References are
        // checked again because freeing a parent may already have freed a queued child.
        for (auto& r : objs) {
            GameObject* o = r.get();
            if (!o || !o->parent()) continue;
            o->parent()->detachChild(*o);  // the returned owner frees it here
        }
    }
}

void Engine::compactBehaviours() {
    auto drop = [](std::vector<Ref<Component>>& list, auto gone) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Ref<Component>& r) {
                                      Component* c = r.get();
                                      return !c || gone(c->life());
                                  }),
                   list.end());
    };
    // Unstarted components stay listed, so one that is inactive now still gets its start once it
    // is active.
    drop(starting_, [](const Component::LifeState& l) { return l.started; });
    drop(updating_, [](const Component::LifeState&) { return false; });
    drop(lateUpdating_, [](const Component::LifeState&) { return false; });
}

void Engine::step(float dt) {
    Time::advance(dt);
    runHooks(Phase::Input);

    // Start comes before the first update; components created during this frame's
    // updates get theirs next frame.
    size_t n = starting_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = starting_[i].get();
        if (c && !c->life().started && c->life().awoken && c->isActiveAndEnabled()) {
            c->life().started = true;
            c->start();
        }
    }
    n = updating_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updating_[i].get();
        if (c && c->life().started && c->isActiveAndEnabled()) c->update();
    }
    scheduler_->update();
    // Tweens and scheduled work advance before lateUpdate, which therefore sees this frame's
    // results.
    tweens_->update(Time::deltaTime(), Time::unscaledDeltaTime());
    n = lateUpdating_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdating_[i].get();
        if (c && c->life().started && c->isActiveAndEnabled()) c->lateUpdate();
    }
    runHooks(Phase::Physics);
    runHooks(Phase::Render);
    scheduler_->endOfFrame();
    runHooks(Phase::EndOfFrame);
    flushDestroyed();
    scenes_->applyPendingLoad();
    compactBehaviours();
}

void Engine::runFor(float seconds) {
    // The small slack absorbs rounding: for one second from zero, a clock at 0.9999995 ends the
    // loop instead of costing an extra step.
    double end = Time::unscaledTime() + seconds - 1e-6;
    while (Time::unscaledTime() < end && !quit_) step();
}

}  // namespace eng
