/*
 * Runs named delayed calls and coroutine routines on behalf of owners identified by their tokens.
 * A co_await stores its wait condition in the coroutine's promise, and later passes read it
 * through ready() and resume the body once it holds. update() runs due calls first, then a normal
 * pass over the routines; endOfFrame() makes a pass for end-of-frame waits alone. Cancelling only
 * marks entries dead, and compact() removes them after the loops, so indices stay valid while
 * callbacks run.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace eng {

// Rethrowing gives access to the exception's type. Nothing escapes to the scheduler: the coroutine
// goes on to its final suspend, where resume() sees it as done and finishes it like any other.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::error("routine failed with an unknown error");
    }
}

// Times become absolute here: seconds(0.5f) awaited at game time 2.0 stores a wakeTime of 2.5. The
// frame number lets nextFrame() tell a later frame from the current one.
void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = h.promise().state;
    s.wait = kind;
    s.frame = Time::frameCount();
    if (kind == WaitKind::Seconds) s.wakeTime = Time::time() + seconds;
    if (kind == WaitKind::SecondsRealtime) s.wakeTime = Time::unscaledTime() + seconds;
    s.until = until;
    s.waitingFor = routineDone;
}

detail::WaitAwaiter WaitSeconds::operator co_await() const {
    return {realtime ? WaitKind::SecondsRealtime : WaitKind::Seconds, duration, {}, {}};
}
detail::WaitAwaiter seconds(float s) { return {WaitKind::Seconds, s, {}, {}}; }
detail::WaitAwaiter secondsRealtime(float s) { return {WaitKind::SecondsRealtime, s, {}, {}}; }
detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}, {}}; }
detail::WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}, {}}; }
detail::WaitAwaiter waitUntil(std::function<bool()> c) { return {WaitKind::Until, 0, std::move(c), {}}; }
detail::WaitAwaiter waitFor(const RoutineHandle& other) { return {WaitKind::Routine, 0, {}, other.doneFlag()}; }

Scheduler::~Scheduler() { clear(); }

// The done flags are set before the frames go, because handles share them and must report the
// routines as stopped.
void Scheduler::clear() {
    for (auto& r : routines_)
        if (r->h) { *r->h.promise().state.done = true; r->h.destroy(); }
    routines_.clear();
    calls_.clear();
}

void Scheduler::addCall(const Tracked& owner, std::string_view name, double due, float repeat,
                        std::function<void()> fn) {
    calls_.push_back({owner.token(), std::string(name), due, repeat, std::move(fn)});
}

void Scheduler::cancelCalls(const Tracked& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == owner.token() && c.name == name) c.dead = true;
}

void Scheduler::cancelCalls(const Tracked& owner) {
    for (auto& c : calls_)
        if (c.owner == owner.token()) c.dead = true;
}

bool Scheduler::hasCall(const Tracked& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.dead && c.owner == owner.token() && c.name == name;
    });
}

bool Scheduler::hasCall(const Tracked& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && c.owner == owner.token(); });
}

RoutineHandle Scheduler::startRoutine(const Tracked& owner, Routine routine) {
    if (!routine.valid()) return {};
    // Ownership of the coroutine frame passes from the Routine to the Running entry, and finish()
    // or clear() destroys it. The done flag is copied out first, since the body may end in the
    // first resume and take its promise with it.
    auto h = routine.release();
    auto done = h.promise().state.done;
    unsigned long long id = nextId_++;
    routines_.push_back(std::make_unique<Running>(Running{owner.token(), h, id}));
    // Run at once up to the first wait, like a plain call would.
    resume(*routines_.back());
    return RoutineHandle(id, done);
}

// The flag is raised even when destruction has to wait, so a routine that stops itself counts as
// done at once, though its body runs on to its next suspension.
void Scheduler::finish(Running& r) {
    if (r.dead) return;
    if (r.h) *r.h.promise().state.done = true;
    if (r.executing) {
        // Stopped from inside its own body: destroy the frame once it suspends.
        r.stopRequested = true;
        return;
    }
    if (r.h) r.h.destroy();
    r.h = {};
    r.dead = true;
}

// Ids start at 1, so a default handle, whose id is 0, matches nothing.
void Scheduler::stopRoutine(const RoutineHandle& handle) {
    for (auto& r : routines_)
        if (r->id == handle.id()) finish(*r);
}

void Scheduler::stopRoutines(const Tracked& owner) {
    for (auto& r : routines_)
        if (r->owner == owner.token()) finish(*r);
}

// End-of-frame waits and all the others exclude each other through eof, so a routine is resumed
// only in its own kind of pass. The 1e-9 slack keeps rounding from delaying a wake-up by a frame.
bool Scheduler::ready(const Running& r, bool eof) const {
    const RoutineState& s = r.h.promise().state;
    switch (s.wait) {
        case WaitKind::EndOfFrame: return eof;
        case WaitKind::None: return !eof;
        case WaitKind::NextFrame: return !eof && Time::frameCount() > s.frame;
        case WaitKind::Seconds: return !eof && Time::time() + 1e-9 >= s.wakeTime;
        case WaitKind::SecondsRealtime: return !eof && Time::unscaledTime() + 1e-9 >= s.wakeTime;
        case WaitKind::Until: return !eof && (!s.until || s.until());
        case WaitKind::Routine: return !eof && (!s.waitingFor || *s.waitingFor);
    }
    return false;
}

void Scheduler::resume(Running& r) {
    // Cleared first so that an old condition cannot linger if the body suspends on an awaiter that
    // sets no wait.
    r.h.promise().state.wait = WaitKind::None;
    r.executing = true;
    r.h.resume();
    r.executing = false;
    // executing is already false here, so finish() really destroys the frame this time.
    if (r.stopRequested || r.h.done()) {
        r.stopRequested = false;
        finish(r);
    }
}

void Scheduler::pass(bool eof) {
    // Only routines present when the pass starts: ones started now wait for the next pass.
    size_t m = routines_.size();
    for (size_t i = 0; i < m; ++i) {
        // The reference survives routines being started inside resume(): the vector may grow, but
        // each Running is allocated separately.
        Running& r = *routines_[i];
        if (r.dead) continue;
        if (!r.owner || !*r.owner) { finish(r); continue; }
        if (ready(r, eof)) resume(r);
    }
}

void Scheduler::update() {
    // Calls: only those present when the pass starts, so new ones wait a frame.
    size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].dead) continue;
        if (!calls_[i].owner || !*calls_[i].owner) { calls_[i].dead = true; continue; }
        if (Time::time() + 1e-9 < calls_[i].due) continue;
        std::function<void()> fn = calls_[i].fn;  // the vector may grow inside fn
        // The next due time builds on the last one, not on now: due 1.0 with repeat 0.5, run at
        // 1.02, is next due at 1.5, so lateness does not add up. The minimum step makes a zero
        // repeat move forward too. A one-time call is marked dead before it runs, so hasCall() no
        // longer reports it from inside fn.
        if (calls_[i].repeat >= 0) {
            calls_[i].due += std::max(calls_[i].repeat, 1e-4f);
        } else {
            calls_[i].dead = true;
        }
        fn();
    }
    pass(false);
    compact();
}

void Scheduler::endOfFrame() {
    pass(true);
    compact();
}

void Scheduler::compact() {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }),
                 calls_.end());
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<Running>& r) { return r->dead; }),
                    routines_.end());
}

}  // namespace eng
