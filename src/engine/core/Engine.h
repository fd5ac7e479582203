// The frame loop and the owner of the per-process engine services.
//
// One fixed order per frame, with a single point where deletion happens:
//   input hooks -> start (new components) -> update -> delayed calls and routines -> tweens
//   -> late update -> physics hooks (triggers) -> render hooks -> end-of-frame routines
//   -> destroy queue -> pending scene load.
// Modules that are not part of the core (input, physics, rendering, audio) plug in as hooks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Component;
class GameObject;

// The per-frame hooks (start, update, lateUpdate) a component class gives its own body.
struct FrameHooks {
    bool start = true, update = true, lateUpdate = true;
};
class Scheduler;
class TweenManager;
class SceneManager;

enum class Phase { Input, Physics, Render, EndOfFrame };

struct EngineConfig {
    float fixedStep = 1.0f / 60.0f;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static Engine* current() { return current_; }

    Scheduler& scheduler() { return *scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return *scenes_; }
    const EngineConfig& config() const { return config_; }

    // One frame of `dt` real seconds.
    void step(float dt);
    void step() { step(config_.fixedStep); }
    // Steps on the fixed step until `seconds` of unscaled time have passed.
    void runFor(float seconds);

    int addHook(Phase phase, std::function<void()> fn);
    void removeHook(int id);

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // ---- lifecycle plumbing used by GameObject ----
    void registerBehaviour(Component& c, FrameHooks hooks = {});
    void queueDestroy(GameObject& obj);
    void queueDestroy(Component& c);
    bool holdingLifecycle() const { return hold_ > 0; }
    void holdLifecycle() { ++hold_; }
    void releaseLifecycle();
    void queueAwake(Component& c);
    // Runs the destroy queue now (also done at the end of every frame).
    void flushDestroyed();

private:
    void runHooks(Phase p);
    void compactBehaviours();

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    struct Hook { int id; Phase phase; std::function<void()> fn; };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    // Components with any per-frame hook, in creation order, in three lists that each phase
    // walks: those still to start, and those whose class has its own update / lateUpdate.
    // A component with none of the three never needs a frame call and is in none of them.
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> lateUpdating_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<Component>> pendingAwake_;
    int hold_ = 0;
    bool quit_ = false;
};

// Holds awake/onEnable back while a builder wires a new subtree, the way a loaded scene
// has its fields set before anything wakes up. Nestable; the outermost scope flushes.
class BuildScope {
public:
    BuildScope() { Engine::get().holdLifecycle(); }
    ~BuildScope() { Engine::get().releaseLifecycle(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace eng
