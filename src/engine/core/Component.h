// Behaviour attached to a GameObject.
//
// Lifecycle, in this order: awake (once, when first active), onEnable, start (once, before
// the first update), update, lateUpdate, onDisable, onDestroy. A component also owns its
// timed work: delayed calls by name and coroutine routines. Deactivating its object or
// destroying it stops them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace eng {

class GameObject;
class Transform;
class RectTransform;
class Collider;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // ---- hooks ----
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Trigger contacts, reported once per contact to the components of both objects.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // ---- delayed calls by name ----
    // Calls fn once after `seconds` of game time. The name identifies the call for
    // cancelInvoke and isInvoking; several calls may share a name.
    void invoke(std::string_view name, float seconds, std::function<void()> fn);
    // Calls fn after `seconds`, then every `repeatSeconds`.
    void invokeRepeating(std::string_view name, float seconds, float repeatSeconds, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();  // all of this component's delayed calls
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // ---- routines ----
    // Runs the routine at once up to its first wait. Refused (empty handle, log line) when
    // the object is inactive, like starting work on a switched-off object would be.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

    // Internal state used by GameObject and the engine.
    struct LifeState {
        bool awoken = false;
        bool started = false;
        bool enabledCalled = false;  // onEnable ran without a matching onDisable
        bool destroyed = false;      // destroy requested or done
        bool pendingAwake = false;   // queued while a builder runs
        bool destroyHookRan = false;
    };
    LifeState& life() { return life_; }

    // What kind of component this is, for hot loops (the UI raycaster) that would otherwise
    // test every component with dynamic_cast. Set by the few engine classes they look for.
    enum class Kind : unsigned char { Other, Canvas, CanvasGroup, Mask, Graphic };
    Kind kind() const { return kind_; }

    // The kind every object of class T has: the class's kKind, or Other for classes without one.
    template <class T>
    static constexpr Kind kindOf() {
        if constexpr (requires { T::kKind; }) return T::kKind;
        else return Kind::Other;
    }

protected:
    void setKind(Kind k) { kind_ = k; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    Kind kind_ = Kind::Other;
    LifeState life_;
};

}  // namespace eng
