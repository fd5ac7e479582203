// A scroll view: dragging moves a content rect inside a viewport rect.
//
// The content should be a direct child of the viewport (or of the scroll view itself when
// no viewport is set), without rotation or scale of its own; its anchoredPosition is what
// scrolling changes. After a release the content keeps its velocity and slows down by
// decelerationRate per second (inertia). Past the edges the content is either held back
// (Clamped), pulled back by a spring (Elastic, stretching with resistance while dragged), or
// left free (Unrestricted). Physics runs in lateUpdate on unscaled time, so a paused game
// still scrolls.
//
//   auto& sr = panel.add<eng::ScrollRect>();
//   sr.setContent(&content.rect());
//   sr.setHorizontal(false);
//   sr.addValueChangedListener([](eng::Vec2 n) { ... n.y ... });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void setContent(RectTransform* content);
    // The visible area; null means the scroll view's own rect.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    Movement movementType() const { return movement_; }
    void setMovementType(Movement m) { movement_ = m; }
    // Seconds the elastic spring takes to settle (roughly).
    float elasticity() const { return elasticity_; }
    void setElasticity(float s) { elasticity_ = s; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Fraction of the velocity kept after one second.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = clamp01(r); }
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float s) { sensitivity_ = s; }

    // Content velocity in design units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 = left / bottom edge of the content showing, 1 = right / top edge.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(1, v); }

    // Called with normalizedPosition after any frame in which the content moved.
    void addValueChangedListener(std::function<void(Vec2)> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllValueChangedListeners() { listeners_.clear(); }

    // A mouse-wheel style scroll of `amount` notches (y up = towards the top).
    void scroll(Vec2 amount);

    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    RectTransform& view() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content must move (in viewport space) to be back inside its limits
    // if it were moved by `delta` first.
    Vec2 offsetFor(Vec2 delta) const;
    Vec2 offsetFor(Vec2 delta, const Bounds& view, const Bounds& content) const;
    void setContentPosition(Vec2 anchored);
    void setNormalizedAxis(int axis, float value);
    bool pointerLocal(Vec2 design, Vec2& out) const;

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    bool horizontal_ = true, vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1;

    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    // Last frame's content position and bounds, to measure drag speed and see changes.
    bool havePrev_ = false;
    Vec2 prevPosition_;
    Bounds prevView_, prevContent_;
    std::vector<std::function<void(Vec2)>> listeners_;
};

}  // namespace eng
