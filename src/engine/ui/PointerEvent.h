// What a pointer handler receives, and the handler interfaces.
//
// A component takes part in pointer dispatch by also deriving from one or more of the
// handler interfaces below:
//
//   class Knob : public eng::Component, public eng::DragHandler {
//       void onDrag(eng::PointerEvent& e) override { ... e.delta ... }
//   };
//
// The EventSystem looks for handlers on the object under the pointer and, failing that,
// on its nearest ancestor that has one (bubbling). Only handlers whose component is
// enabled on an active object are called. Positions are in design space.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // movement since this pointer's previous event
    Vec2 pressPosition;  // where it went down
    // The object under the pointer now (a UI graphic or a world object), and the objects
    // that took the down and the drag. Valid for the duration of the call only.
    GameObject* hitObject = nullptr;
    GameObject* pressObject = nullptr;
    GameObject* dragObject = nullptr;
    bool hitIsUI = false;
    bool dragging = false;
    // Still a click if released now: no movement beyond the drag threshold yet.
    bool eligibleForClick = false;
    // A handler may mark the event as used; the EventSystem itself does not act on it.
    bool used = false;
    void use() { used = true; }
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& e) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& e) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEvent& e) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& e) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent& e) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent& e) = 0;
};

}  // namespace eng
