/*
 * Runs one state at a time: each frame it first looks for a transition that may fire, otherwise it
 * advances the state's clock, fires the events the clock has passed and, at the state's length,
 * moves on or loops. Every entry goes through enterState(), which ends the tracked tweens and
 * resets clock and event cursor before the new state's enter runs. Event callbacks may switch
 * state, disable or destroy the animator, so update() checks for that after each one.
 */
#include "engine/tween/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

Animator& Animator::addState(const std::string& name, float length, Enter enter, const std::string& next, bool loop) {
    State& s = states_[name];
    s.length = length;
    s.enter = std::move(enter);
    s.next = next;
    s.loop = loop;
    if (default_.empty()) default_ = name;
    return *this;
}

Animator& Animator::addEvent(const std::string& state, float time, std::function<void()> fn) {
    auto& ev = states_[state].events;
    // Events may be added before their state, since addState() leaves this list alone. The stable
    // sort keeps events of equal time in the order added, and update() needs ascending times.
    ev.emplace_back(time, std::move(fn));
    std::stable_sort(ev.begin(), ev.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return *this;
}

Animator& Animator::addTransition(const std::string& from, const std::string& to, Condition c) {
    transitions_.push_back({from, to, std::move(c)});
    return *this;
}

Animator& Animator::addAnyTransition(const std::string& to, Condition c) {
    transitions_.push_back({"", to, std::move(c)});
    return *this;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

Tween& Animator::track(Tween& t) {
    tweens_.emplace_back(&t);
    return t.setSpeed(speed_);
}

void Animator::setSpeed(float rate) {
    speed_ = rate;
    for (auto& r : tweens_)
        if (Tween* t = r.get()) t->setSpeed(rate);
}

void Animator::endStateTweens() {
    for (auto& r : tweens_)
        if (Tween* t = r.get()) t->kill(false);
    tweens_.clear();
}

void Animator::play(const std::string& state) {
    if (!states_.count(state)) {
        Log::warning("animator on \"" + gameObject().name() + "\" has no state \"" + state + "\"");
        return;
    }
    enterState(state);
}

void Animator::enterState(const std::string& name) {
    endStateTweens();
    current_ = name;
    stateTime_ = 0;
    nextEvent_ = 0;
    State& s = states_[name];
    Ref<Animator> self(this);
    if (s.enter) s.enter(*this);
    if (!self) return;
    // Events at time 0 fire with the state's first frame.
}

bool Animator::test(Condition& c) {
    if (c.isTrigger) {
        auto it = triggers_.find(c.param);
        if (it != triggers_.end() && it->second) {
            it->second = false;  // a trigger is consumed by the transition it fires
            return true;
        }
        return false;
    }
    return getBool(c.param) == c.value;
}

void Animator::onEnable() {
    if (!default_.empty() && states_.count(default_)) enterState(default_);
}

void Animator::onDisable() {
    endStateTweens();
    current_.clear();
}

void Animator::update() {
    if (current_.empty()) return;
    for (auto& t : transitions_) {
        // test() comes last because it consumes a trigger: one whose transition leads to the
        // current state stays set.
        if ((t.from.empty() || t.from == current_) && t.to != current_ && test(t.cond)) {
            enterState(t.to);
            return;
        }
    }
    Ref<Animator> self(this);
    State& s = states_[current_];
    std::string state = current_;
    stateTime_ += Time::deltaTime() * speed_;
    while (nextEvent_ < s.events.size() && s.events[nextEvent_].first <= stateTime_ + 1e-6f) {
        // The cursor moves before the call, so an event that enters another state leaves that
        // state's cursor at 0.
        auto fn = s.events[nextEvent_++].second;
        fn();
        if (!self || current_ != state || !isActiveAndEnabled()) return;  // the event changed things
    }
    // Time beyond the length is dropped: a 0.3 s state ending at 0.35 s starts its successor at 0.
    // A state of length 0 stays until something else moves it.
    if (s.length > 0 && stateTime_ >= s.length) {
        if (!s.next.empty()) enterState(s.next);
        else if (s.loop) enterState(state);
    }
}

}  // namespace eng
