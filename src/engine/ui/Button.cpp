/*
 * Turns pointer events into listener calls and keeps a graphic's tint and the object's scale in
 * step with the button's state. The press is held as one pointer id plus whether that pointer is
 * inside, and refresh() derives the shown state from these and isInteractable(). It runs after
 * pointer changes and again in lateUpdate(), which picks up switches made elsewhere.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Button::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::resolve(gameObject()).interactable;
}

int Button::addListener(std::function<void()> fn) {
    // Ids start at 1, so 0 never names a listener and removing it does nothing.
    if (!fn) return 0;
    listeners_.push_back({nextListener_, std::move(fn)});
    return nextListener_++;
}

void Button::removeListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::click() {
    // A listener may add, remove or clear listeners, or switch this button off.
    auto calls = listeners_;
    // A listener removed by an earlier one in this round still runs, because the copy holds it.
    for (auto& l : calls) l.fn();
}

Graphic* Button::targetGraphic() const {
    if (targetSet_) return static_cast<Graphic*>(target_.get());  // only ever set from a Graphic
    // Lists no components and casts only the graphics: this runs every frame per button.
    for (auto& c : gameObject().components())
        if (c->kind() == Kind::Graphic && !c->life().destroyed) return static_cast<Graphic*>(c.get());
    return nullptr;
}

void Button::setTargetGraphic(Graphic* g) {
    if (Graphic* old = targetGraphic(); old && old != g) old->setTint(Color::white());
    target_.reset(g);
    // Even a null g counts as a choice: targetGraphic() then stops searching the button's own
    // object.
    targetSet_ = true;
    refresh(true);
}

Button::State Button::state() const {
    if (!isInteractable()) return State::Disabled;
    return isPressed() ? State::Pressed : State::Normal;
}

void Button::refresh(bool force) {
    State s = state();
    // Ahead of the early return, so a press scale set during a hold still takes effect.
    applyScale(s == State::Pressed);
    if (s == shown_ && !force) return;
    shown_ = s;
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition_ != Transition::ColorTint) {
        g->setTint(Color::white());
        return;
    }
    g->setTint(s == State::Disabled ? colors_.disabled : s == State::Pressed ? colors_.pressed : colors_.normal);
}

void Button::applyScale(bool pressed) {
    Transform& t = transform();
    // scaled_ keeps the factor from compounding: a rest scale of 2 with press scale 0.95 stays at
    // 1.9 however many frames the press lasts.
    if (pressed && !scaled_ && pressScale_ != 1) {
        restScale_ = t.localScale();
        t.setLocalScale(restScale_ * pressScale_);
        scaled_ = true;
    } else if (!pressed && scaled_) {
        t.setLocalScale(restScale_);
        scaled_ = false;
    }
}

void Button::onPointerDown(PointerEvent& e) {
    if (!isInteractable()) return;
    pressPointer_ = e.pointerId;
    inside_ = true;
    refresh();
}

void Button::onPointerUp(PointerEvent& e) {
    if (e.pointerId != pressPointer_) return;
    pressPointer_ = -1;
    refresh();
}

void Button::onPointerClick(PointerEvent&) {
    if (!isInteractable()) return;
    click();
}

void Button::onPointerEnter(PointerEvent& e) {
    // During a press only the pressing pointer counts, so a second finger crossing the button
    // changes nothing.
    if (pressPointer_ < 0 || e.pointerId == pressPointer_) inside_ = true;
    refresh();
}

void Button::onPointerExit(PointerEvent& e) {
    if (pressPointer_ < 0 || e.pointerId == pressPointer_) inside_ = false;
    refresh();
}

// Forced, because onDisable() left the graphic white with shown_ at Normal, and the normal colour
// may differ from white.
void Button::onEnable() { refresh(true); }

void Button::onDisable() {
    pressPointer_ = -1;
    inside_ = false;
    applyScale(false);
    // The graphic may stay on screen without its button: show it untinted.
    if (Graphic* g = targetGraphic()) g->setTint(Color::white());
    shown_ = State::Normal;
}

void Button::lateUpdate() { refresh(); }

}  // namespace eng
