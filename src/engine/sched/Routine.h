// Coroutine routines: timed scripts written as C++20 coroutines.
//
//   eng::Routine Door::openSlowly() {
//       co_await eng::seconds(0.5f);      // game time (follows the time scale)
//       co_await eng::nextFrame();
//       co_await eng::endOfFrame();       // after rendering, before destruction
//       co_await eng::secondsRealtime(1); // unscaled time
//       co_await eng::waitUntil([&] { return ready; });
//   }
//   startRoutine(openSlowly());
//
// A routine belongs to the component that started it: the scheduler destroys its frame
// when the component's object is deactivated or destroyed. Its state machine is
// Running -> Done (finished) or Stopped (killed from outside).
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, Routine };

struct RoutineState {
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;      // for Seconds / SecondsRealtime
    long long frame = 0;      // frame in which it yielded (NextFrame)
    std::function<bool()> until;
    std::shared_ptr<bool> waitingFor;  // "done" flag of an awaited routine
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

class Routine {
public:
    struct promise_type {
        RoutineState state;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = o.h_; o.h_ = {}; }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { Handle h = h_; h_ = {}; return h; }
    bool valid() const { return static_cast<bool>(h_); }

private:
    void reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

// A handle to a started routine: tells whether it still runs and lets its owner stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(unsigned long long id, std::shared_ptr<bool> done) : id_(id), done_(std::move(done)) {}
    bool running() const { return done_ && !*done_; }
    unsigned long long id() const { return id_; }
    const std::shared_ptr<bool>& doneFlag() const { return done_; }
    explicit operator bool() const { return running(); }

private:
    unsigned long long id_ = 0;
    std::shared_ptr<bool> done_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    std::shared_ptr<bool> routineDone;
    bool await_ready() const noexcept {
        if (kind == WaitKind::Routine) return !routineDone || *routineDone;
        if (kind == WaitKind::Until) return until && until();
        return false;
    }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// A reusable wait object: `co_await someWait;` waits its duration each time.
struct WaitSeconds {
    float duration = 0;
    bool realtime = false;
    detail::WaitAwaiter operator co_await() const;
};

// Waits for `s` seconds of game time.
detail::WaitAwaiter seconds(float s);
// Waits for `s` seconds of unscaled (real) time.
detail::WaitAwaiter secondsRealtime(float s);
detail::WaitAwaiter nextFrame();
detail::WaitAwaiter endOfFrame();
detail::WaitAwaiter waitUntil(std::function<bool()> condition);
// Waits until another started routine has finished (or was stopped).
detail::WaitAwaiter waitFor(const RoutineHandle& other);

}  // namespace eng
