// Animator: named states built from tweens and timed events, with bool parameters,
// triggers and transitions between states.
//
//   auto& anim = panel.add<eng::Animator>();
//   anim.addState("openPanel", 0.3f, [](eng::Animator& a) {
//       eng::tween::scale(a.transform(), 1.0f, 0.3f).setEase(eng::Ease::OutBack);
//   });
//   anim.addEvent("loading", 2.0f, [this] { loadTheScene(); });   // an animation event
//   anim.addTransition("idle", "wave", eng::Animator::Condition::trigger("hello"));
//   anim.setDefaultState("idle");
//
// A state runs its `enter` when it begins; the tweens it starts through `track()` are killed
// when the state is left. A state with `next` moves on by itself after its length. When the
// animator is enabled it (re)enters its default state; disabled, it stops.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace eng {

class Animator : public Component {
public:
    struct Condition {
        std::string param;
        bool isTrigger = false;
        bool value = true;
        static Condition trigger(std::string name) { return {std::move(name), true, true}; }
        static Condition boolean(std::string name, bool v) { return {std::move(name), false, v}; }
    };
    using Enter = std::function<void(Animator&)>;

    Animator& addState(const std::string& name, float length, Enter enter = {}, const std::string& next = {}, bool loop = false);
    Animator& addEvent(const std::string& state, float time, std::function<void()> fn);
    // Transitions are tested every frame, in the order they were added.
    Animator& addTransition(const std::string& from, const std::string& to, Condition c);
    // From any state.
    Animator& addAnyTransition(const std::string& to, Condition c);
    void setDefaultState(const std::string& name) { default_ = name; }

    void play(const std::string& state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return stateTime_; }
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }

    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_[name] = false; }

    // Playback rate of the states (their length and events) and of their tracked tweens.
    void setSpeed(float rate);
    float speed() const { return speed_; }

    // Tweens started by a state's enter should be passed here so they end with the state.
    Tween& track(Tween& t);

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct State {
        float length = 0;
        Enter enter;
        std::string next;
        bool loop = false;
        std::vector<std::pair<float, std::function<void()>>> events;
    };
    struct Transition {
        std::string from, to;  // from empty = any state
        Condition cond;
    };
    void enterState(const std::string& name);
    void endStateTweens();
    bool test(Condition& c);

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_, triggers_;
    std::string default_, current_;
    float stateTime_ = 0;
    float speed_ = 1;
    size_t nextEvent_ = 0;
    std::vector<Ref<Tween>> tweens_;
};

}  // namespace eng
