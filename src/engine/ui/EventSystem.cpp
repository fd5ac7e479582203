/*
 * Turns pointer downs, moves and ups into handler calls, keeping one Pointer record per id between
 * events. Each event passes through moveTo, which raycasts, stores the hit and sends exits and
 * enters. A down then fixes the press, click and drag targets, a move may turn the press into a
 * drag, and release ends it and empties those targets. Handlers can destroy objects or feed more
 * events in the middle of a call, so targets are held as Refs and state is mostly stored before
 * the handlers run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {

namespace {

// Disabled or inactive handlers do not count, so findHandler goes on past them to an ancestor that
// can take the event.
template <class H>
bool hasHandler(const GameObject& obj) {
    for (auto& c : obj.components())
        if (!c->life().destroyed && dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or its nearest ancestor with an active handler of kind H.
template <class H>
GameObject* findHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (hasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every active handler of kind H on obj. The handlers are gathered first and
// re-checked before each call: one handler may switch off, destroy or add another.
template <class H, class Call>
void send(GameObject* obj, PointerEvent& e, Call call) {
    if (!obj || !obj->activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : obj->components())
        if (!c->life().destroyed && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || c->life().destroyed || !c->isActiveAndEnabled()) continue;
        // The cast cannot give null here, because the gathering loop kept only components that are
        // an H.
        call(*dynamic_cast<H*>(c), e);
    }
}

}  // namespace

EventSystem::EventSystem() {
    if (current_) Log::warning("a second EventSystem was made; the newest one takes the input");
    current_ = this;
    // Hooks run in the order they were added: the Input must exist first so that its
    // queue has become this frame's events by the time we read them.
    if (!Input::current()) Log::warning("EventSystem made before the Input: pointer events will arrive a frame late");
    // Without an Engine hook_ stays 0, and the destructor then has nothing to remove.
    if (Engine* e = Engine::current()) hook_ = e->addHook(Phase::Input, [this] { processInput(); });
    else Log::warning("EventSystem made without an Engine: it only dispatches what it is fed");
}

EventSystem::~EventSystem() {
    if (hook_)
        if (Engine* e = Engine::current()) e->removeHook(hook_);
    // An older system destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (current_ == this) current_ = nullptr;
}

void EventSystem::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Held presses are ended here because pointerUp returns early while off, which would leave
    // them down.
    if (!on) cancelAll();
    enabled_ = on;
}

int EventSystem::addWorldRaycaster(std::function<GameObject*(Vec2)> fn) {
    // Ids start at 1, so 0 tells the caller nothing was added, and removing 0 does nothing. An
    // empty function would throw when raycast called it.
    if (!fn) return 0;
    worldRaycasters_.push_back({nextRaycaster_, std::move(fn)});
    return nextRaycaster_++;
}

void EventSystem::removeWorldRaycaster(int id) {
    std::erase_if(worldRaycasters_, [id](const WorldRaycaster& w) { return w.id == id; });
}

EventSystem::Hit EventSystem::raycast(Vec2 design) const {
    if (UiHit h = UiRaycaster::raycast(design)) return {h.object, true};
    // Copied: a raycaster may add or remove raycasters.
    auto casters = worldRaycasters_;
    for (auto& w : casters)
        if (GameObject* o = w.fn(design)) return {o, false};
    return {};
}

EventSystem::Pointer& EventSystem::pointer(int id) {
    // Entries stay in the deque after a release, so a returning id finds its old record with the
    // last position still in it.
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

const EventSystem::Pointer* EventSystem::findPointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool EventSystem::isPointerOverUI(int id) const {
    const Pointer* p = findPointer(id);
    // Release leaves overUI alone, so code running after the up can still ask where the finger
    // lifted.
    return p && p->overUI;
}

bool EventSystem::isPointerDown(int id) const {
    const Pointer* p = findPointer(id);
    return p && p->down;
}

bool EventSystem::isDragging(int id) const {
    const Pointer* p = findPointer(id);
    return p && p->dragging;
}

GameObject* EventSystem::pressObject(int id) const {
    const Pointer* p = findPointer(id);
    return p ? p->press.get() : nullptr;
}

GameObject* EventSystem::hoverObject(int id) const {
    const Pointer* p = findPointer(id);
    return p ? p->hit.get() : nullptr;
}

// Builds a snapshot: what a handler writes into the event is not copied back to the Pointer.
PointerEvent EventSystem::eventFor(const Pointer& p) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = p.position;
    e.delta = p.delta;
    e.pressPosition = p.pressPosition;
    e.hitObject = p.hit.get();
    e.pressObject = p.press.get();
    e.dragObject = p.drag.get();
    e.hitIsUI = p.overUI;
    e.dragging = p.dragging;
    e.eligibleForClick = p.eligibleForClick;
    return e;
}

// Compares the old and new chains of hit object plus ancestors and notifies only the difference.
// Moving from a label to the button that holds it sends an exit to the label alone, since the
// button is in both chains.
void EventSystem::updateHover(Pointer& p, GameObject* target) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = target; o; o = o->parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* o) {
        return std::any_of(v.begin(), v.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
    };
    std::vector<Ref<GameObject>> before;
    before.swap(p.hovered);
    // Stored before any handler runs, so a handler that feeds this pointer again is compared with
    // the new chain.
    p.hovered = now;
    PointerEvent e = eventFor(p);
    // Innermost first, both ways.
    for (auto& r : before)
        if (GameObject* o = r.get(); o && !contains(now, o))
            send<PointerExitHandler>(o, e, [](PointerExitHandler& h, PointerEvent& ev) { h.onPointerExit(ev); });
    for (auto& r : now)
        if (GameObject* o = r.get(); o && !contains(before, o))
            send<PointerEnterHandler>(o, e, [](PointerEnterHandler& h, PointerEvent& ev) { h.onPointerEnter(ev); });
}

void EventSystem::clearHover(Pointer& p) { updateHover(p, nullptr); }

void EventSystem::moveTo(Pointer& p, Vec2 design) {
    // The delta needs the old position, so it is taken before the overwrite. The hit and overUI
    // are likewise set before updateHover, whose events carry them.
    p.delta = design - p.position;
    p.position = design;
    Hit h = raycast(design);
    p.hit.reset(h.object);
    p.overUI = h.ui;
    updateHover(p, h.object);
}

void EventSystem::pointerDown(int id, Vec2 design) {
    if (!enabled_) return;
    Pointer& p = pointer(id);
    if (p.down) release(p, false);
    // A new touch does not travel from where the last one ended; setting the position first gives
    // the enter and exit events a zero delta.
    p.position = design;
    moveTo(p, design);
    p.delta = {};
    p.pressPosition = design;
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    // Read back from the Ref, since an enter or exit handler may have changed what is there.
    GameObject* hit = p.hit.get();
    p.click.reset(findHandler<PointerClickHandler>(hit));
    p.drag.reset(findHandler<DragHandler>(hit));
    GameObject* press = findHandler<PointerDownHandler>(hit);
    // A click target standing in as press target gets no down call, but release still sends it an
    // up if it handles one.
    p.press.reset(press ? press : p.click.get());
    if (press) {
        PointerEvent e = eventFor(p);
        send<PointerDownHandler>(press, e, [](PointerDownHandler& h, PointerEvent& ev) { h.onPointerDown(ev); });
    }
}

void EventSystem::pointerMove(int id, Vec2 design) {
    if (!enabled_) return;
    Pointer& p = pointer(id);
    moveTo(p, design);
    if (!p.down) return;
    // The distance must exceed the threshold: at 10, a move from (100, 100) to (106, 108) is
    // exactly 10 and can still click. Eligibility drops on the first crossing, so this block runs
    // once per press, with or without a drag target.
    if (!p.dragging && p.eligibleForClick && Vec2::distance(design, p.pressPosition) > dragThreshold_) {
        p.eligibleForClick = false;
        if (GameObject* d = p.drag.get()) {
            p.dragging = true;
            PointerEvent e = eventFor(p);
            send<BeginDragHandler>(d, e, [](BeginDragHandler& h, PointerEvent& ev) { h.onBeginDrag(ev); });
            if (GameObject* press = p.press.get(); press && press != d) {
                PointerEvent up = eventFor(p);
                send<PointerUpHandler>(press, up, [](PointerUpHandler& h, PointerEvent& ev) { h.onPointerUp(ev); });
                // Emptied so that release does not send this object a second up.
                p.press.reset();
            }
        }
    }
    // Tested again instead of joined to the block above: the crossing move sends both begin drag
    // and drag, unless a begin handler cancelled the pointer.
    if (p.dragging) {
        PointerEvent e = eventFor(p);
        send<DragHandler>(p.drag.get(), e, [](DragHandler& h, PointerEvent& ev) { h.onDrag(ev); });
    }
}

void EventSystem::pointerUp(int id, Vec2 design) {
    if (!enabled_) return;
    Pointer& p = pointer(id);
    // The press may already have ended through cancelPointer; such an up only refreshes the hit
    // and hover.
    if (!p.down) {
        moveTo(p, design);
        return;
    }
    // A release away from the last known position is a move first (it may start a drag);
    // either way the target under the pointer is looked up afresh.
    if (design != p.position) pointerMove(id, design);
    else moveTo(p, design);
    // If a handler cancelled the press during the move, the targets are empty by now and no up,
    // click or end drag is sent twice.
    release(p, true);
}

void EventSystem::release(Pointer& p, bool allowClick) {
    // Taken once, before the flags and targets are cleared, so up, click and end drag all describe
    // the press as it was.
    PointerEvent e = eventFor(p);
    if (GameObject* press = p.press.get())
        send<PointerUpHandler>(press, e, [](PointerUpHandler& h, PointerEvent& ev) { h.onPointerUp(ev); });
    GameObject* click = p.click.get();
    // Handlers are compared, not hit objects: pressing a button's label and lifting over its icon
    // still clicks, as both lead to the button.
    if (allowClick && p.eligibleForClick && click && findHandler<PointerClickHandler>(p.hit.get()) == click)
        send<PointerClickHandler>(click, e, [](PointerClickHandler& h, PointerEvent& ev) { h.onPointerClick(ev); });
    if (p.dragging)
        send<EndDragHandler>(p.drag.get(), e, [](EndDragHandler& h, PointerEvent& ev) { h.onEndDrag(ev); });
    p.down = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.press.reset();
    p.click.reset();
    p.drag.reset();
    // Touch semantics: a lifted finger is over nothing.
    clearHover(p);
}

void EventSystem::cancelPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id && p.down) release(p, false);
}

void EventSystem::cancelAll() {
    // By id: a handler may make new pointer entries while we walk.
    std::vector<int> ids;
    for (auto& p : pointers_)
        if (p.down) ids.push_back(p.id);
    // cancelPointer checks down again, so a pointer that an earlier handler released is skipped.
    for (int id : ids) cancelPointer(id);
}

void EventSystem::processInput() {
    Input* in = Input::current();
    if (!in || !enabled_) return;
    // Copied: a handler may inject more input (queued for the next frame) or reset Input.
    std::vector<PointerInput> events = in->events();
    // Playing events in queue order lets a down and an up within one frame still make a click.
    for (const PointerInput& ev : events) {
        switch (ev.phase) {
            case PointerPhase::Down: pointerDown(ev.id, ev.position); break;
            case PointerPhase::Move: pointerMove(ev.id, ev.position); break;
            case PointerPhase::Up: pointerUp(ev.id, ev.position); break;
        }
    }
}

}  // namespace eng
