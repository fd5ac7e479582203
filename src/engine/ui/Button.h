// A clickable UI control.
//
// A pointer click (see the table in EventSystem.h) calls the listeners when the button is
// interactable: its own flag is on and every canvas group above lets it be. Pressing shows
// the pressed tint on the target graphic (the Graphic on the button's object unless told
// otherwise) and, with a press scale other than 1, shrinks or grows the object while held.
// A non-interactable button shows the disabled tint and still takes the pointer (the click
// does not fall through to what is behind it).
//
//   auto& b = obj.add<eng::Button>();
//   b.addListener([this] { nextBtnFun(); });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };
    struct Colors {
        Color normal = Color::white();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled on an active object, and allowed by every canvas group above.
    bool isInteractable() const;

    // Returns an id for removeListener.
    int addListener(std::function<void()> fn);
    void removeListener(int id);
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Calls the listeners now, as code asking for the button's action; unlike a pointer
    // click it does not look at interactable.
    void click();

    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; refresh(true); }
    const Colors& colors() const { return colors_; }
    void setColors(const Colors& c) { colors_ = c; refresh(true); }
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    // Scale applied while pressed (1 = none), e.g. 0.95 for a small squeeze.
    float pressScale() const { return pressScale_; }
    void setPressScale(float s) { pressScale_ = s; }

    // What the button shows right now.
    State state() const;
    bool isPressed() const { return pressPointer_ >= 0 && inside_; }

    void onPointerDown(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    void onPointerClick(PointerEvent& e) override;
    void onPointerEnter(PointerEvent& e) override;
    void onPointerExit(PointerEvent& e) override;
    void onEnable() override;
    void onDisable() override;
    // Canvas groups can change at any time, so the shown state is checked every frame.
    void lateUpdate() override;

private:
    void refresh(bool force = false);
    void applyScale(bool pressed);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Colors colors_;
    Ref<Component> target_;
    bool targetSet_ = false;
    float pressScale_ = 1;
    int pressPointer_ = -1;
    bool inside_ = false;
    State shown_ = State::Normal;
    bool scaled_ = false;
    Vec3 restScale_{1, 1, 1};
    struct Listener {
        int id;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace eng
