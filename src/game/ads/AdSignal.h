// A list of listeners raised together: the ad managers' events that the facade and scene
// controls subscribe to. A listener that captures a component guards it with a Ref.
#pragma once

#include <functional>
#include <vector>

namespace game {

template <typename... Args>
class AdSignal {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        // A copy, so a listener may add listeners while the event is raised.
        auto copy = listeners_;
        for (auto& fn : copy)
            if (fn) fn(args...);
    }
    size_t count() const { return listeners_.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace game
