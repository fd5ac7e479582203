// Delayed calls and routines of all components, run once per frame after update.
//
// Everything here is owned by a component (held through its token): when the component
// dies its entries are dropped, and GameObject deactivation calls stopOwner(). Entries added
// while the scheduler runs wait for the next frame, so a call that re-invokes itself with a
// zero delay cannot spin within one frame.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sched/Routine.h"

namespace eng {

class Tracked;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void addCall(const Tracked& owner, std::string_view name, double dueTime, float repeat,
                 std::function<void()> fn);
    void cancelCalls(const Tracked& owner, std::string_view name);
    void cancelCalls(const Tracked& owner);
    bool hasCall(const Tracked& owner, std::string_view name) const;
    bool hasCall(const Tracked& owner) const;

    RoutineHandle startRoutine(const Tracked& owner, Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutines(const Tracked& owner);
    // Stops both calls and routines of an owner.
    void stopOwner(const Tracked& owner) { cancelCalls(owner); stopRoutines(owner); }

    // Runs the calls that are due and resumes routines that are ready (not end-of-frame ones).
    void update();
    // Resumes routines waiting for the end of the frame.
    void endOfFrame();

    size_t callCount() const { return calls_.size(); }
    size_t routineCount() const { return routines_.size(); }
    void clear();

private:
    struct Call {
        std::shared_ptr<Tracked*> owner;
        std::string name;
        double due;
        float repeat;  // < 0: once
        std::function<void()> fn;
        bool dead = false;
    };
    struct Running {
        std::shared_ptr<Tracked*> owner;
        std::coroutine_handle<Routine::promise_type> h;
        unsigned long long id;
        bool dead = false;
        bool executing = false;      // inside resume(): its frame must not be destroyed yet
        bool stopRequested = false;  // stopped from inside itself; destroyed when it suspends
    };
    bool ready(const Running& r, bool endOfFrame) const;
    void resume(Running& r);
    void finish(Running& r);
    void compact();
    void pass(bool endOfFrame);

    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> routines_;  // stable addresses
    unsigned long long nextId_ = 1;
    bool running_ = false;
};

}  // namespace eng
