// Pointer input in design space: the mouse and touch fingers, and scripted pointers.
//
// Everything goes through one queue: the window's SDL events (through the pump) and
// injectPointer() calls from autoplay and tests. On the engine's Input phase the queue
// becomes this frame's events, in order, and the pointer state follows them:
//
//   events this frame       isPointerDown  pointerDownThisFrame  pointerUpThisFrame
//   (none, pointer up)      false          false                 false
//   Down                    true           true                  false
//   (none, held)            true           false                 false
//   Move                    true           false                 false
//   Up                      false          false                 true
//   Down, Up (a quick tap)  false          true                  true
//
// The mouse is pointer 0; fingers take the lowest free id. With multi-touch off, a
// pointer that goes down while another is held is ignored until it lifts, so only the
// first finger counts.
//
//   eng::Input input;                      // registers itself on the engine
//   input.injectPointer(0, eng::PointerPhase::Down, {0, -400});
//   engine.step();
//   EXPECT_TRUE(eng::Input::get().pointerDownThisFrame(0));
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Engine;

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // design space
};

class Input {
public:
    static constexpr int kMaxPointers = 10;

    // Registers on the current engine's Input phase; becomes Input::current().
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* current() { return current_; }
    // The current input, or an idle one (no pointer ever down) when there is none.
    static Input& get();

    // ---- feeding ----
    // Queued for the next Input phase. Ids outside 0..kMaxPointers-1 are logged and dropped.
    void injectPointer(int id, PointerPhase phase, Vec2 designPosition);
    // Runs at the start of every Input phase, before the queue is read (the window's pump).
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }
    // What the Input hook does: pump, then turn the queue into this frame's events.
    void processFrame();

    // ---- this frame ----
    const std::vector<PointerInput>& events() const { return frame_; }
    bool isPointerDown(int id = 0) const;
    bool anyPointerDown() const;
    int pointersDown() const;
    // Where the pointer was last seen (held or not).
    Vec2 pointerPosition(int id = 0) const;
    bool pointerDownThisFrame(int id = 0) const;
    bool pointerUpThisFrame(int id = 0) const;

    // The back key (a desktop's Escape, a phone's back button): queued like the pointers,
    // seen for one frame.
    void injectBack() { backQueued_ = true; }
    bool backPressedThisFrame() const { return back_; }

    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Back to no pointers and empty queues (the multi-touch switch stays).
    void reset();

private:
    struct Pointer {
        bool down = false;
        bool ignored = false;  // went down while multi-touch was off and another was held
        bool downThisFrame = false, upThisFrame = false;
        Vec2 position;
    };
    struct Detached {};
    explicit Input(Detached);
    static bool valid(int id) { return id >= 0 && id < kMaxPointers; }

    static inline Input* current_ = nullptr;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::function<void()> pump_;
    std::vector<PointerInput> queue_, frame_;
    Pointer pointers_[kMaxPointers];
    bool multiTouch_ = true;
    bool backQueued_ = false, back_ = false;
};

}  // namespace eng
