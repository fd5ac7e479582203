// Pointer event dispatch: turns the frame's pointer input into calls on handler components.
//
// One EventSystem exists per run (the app or a test makes it after the Engine and the
// Input, so that its hook runs after Input's); EventSystem::current() finds it. Each frame, in the engine's input phase, it
// drains Input's pointer events in order. For every event it finds the topmost target
// under the pointer (UiRaycaster; then the world raycasters, when no UI graphic is hit)
// and calls the handlers of the target or of its nearest ancestor that has one.
//
// Frame by frame, for one pointer (threshold = dragThreshold(), 10 design px):
//
//   frame  input                      what is called
//   -----  -------------------------  ----------------------------------------------------
//   F      down over A                enter on A and its ancestors (outermost objects last);
//                                     the press target P = nearest PointerDownHandler from A
//                                     gets onPointerDown (P = nearest click handler when no
//                                     object has a down handler); the click target C =
//                                     nearest PointerClickHandler from A and the drag target
//                                     D = nearest DragHandler from A are remembered.
//   F+1..  move, within threshold     exit/enter as the pointer crosses objects; nothing else
//   F+k    move past the threshold    no click any more; D (if any) gets onBeginDrag then
//                                     onDrag; when D is not P, P gets onPointerUp now (a
//                                     scroll view taking over from a button releases it)
//   later  move while dragging        D gets onDrag
//   R      up over B                  P gets onPointerUp (unless released at drag start);
//                                     C gets onPointerClick when still eligible and C is
//                                     also the nearest click handler from B ("up outside"
//                                     gives no click); D gets onEndDrag when dragging;
//                                     then exit on every object the pointer was over.
//
// Press, drag and click targets are chosen at the down and kept: the up, drag and end drag
// go to the objects that got the down even when the pointer has left them. Pointers are
// tracked by id, each on its own. A second down for a pointer that is already down first
// releases it without a click. Handlers whose component is disabled or whose object is
// inactive at the moment of the call are skipped.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

class GameObject;

class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;

    // Registers on the current Engine's input phase.
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current() { return current_; }

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float px) { dragThreshold_ = px < 0 ? 0 : px; }
    // While off, pointer events are dropped; switching off releases every held pointer.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // A world raycaster returns the world object under a design-space point, or null.
    // They are asked in the order added, and only when no UI graphic is hit.
    int addWorldRaycaster(std::function<GameObject*(Vec2 designPoint)> fn);
    void removeWorldRaycaster(int id);

    struct Hit {
        GameObject* object = nullptr;
        bool ui = false;
    };
    Hit raycast(Vec2 design) const;

    // Whether this pointer's latest event was over a UI raycast target (false for a pointer
    // never seen). Game code asks this before treating a touch as a touch on the world.
    bool isPointerOverUI(int pointerId = 0) const;
    bool isPointerDown(int pointerId) const;
    bool isDragging(int pointerId) const;
    GameObject* pressObject(int pointerId) const;
    GameObject* hoverObject(int pointerId) const;

    // ---- feeding ----
    // The input hook calls these for each queued event; scripted input can too.
    void pointerDown(int pointerId, Vec2 design);
    void pointerMove(int pointerId, Vec2 design);
    void pointerUp(int pointerId, Vec2 design);
    // Ends a press without a click (ends its drag too), as when an ad covers the screen.
    void cancelPointer(int pointerId);
    void cancelAll();
    // Drains Input's queued pointer events; run from the engine's input phase.
    void processInput();

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool overUI = false;
        Vec2 position, pressPosition, delta;
        Ref<GameObject> hit, press, click, drag;
        std::vector<Ref<GameObject>> hovered;  // the hit object and its ancestors
    };
    Pointer& pointer(int id);
    const Pointer* findPointer(int id) const;
    void moveTo(Pointer& p, Vec2 design);
    void release(Pointer& p, bool allowClick);
    void updateHover(Pointer& p, GameObject* target);
    void clearHover(Pointer& p);
    PointerEvent eventFor(const Pointer& p) const;

    static inline EventSystem* current_ = nullptr;
    int hook_ = 0;
    float dragThreshold_ = kDefaultDragThreshold;
    bool enabled_ = true;
    // A deque keeps each Pointer in place while handlers cause new ones to be added.
    std::deque<Pointer> pointers_;
    struct WorldRaycaster {
        int id;
        std::function<GameObject*(Vec2)> fn;
    };
    std::vector<WorldRaycaster> worldRaycasters_;
    int nextRaycaster_ = 1;
};

}  // namespace eng
