/*
 * Scrolls a content rect under a view by changing its anchored position. Drag and wheel handlers
 * place the content directly, and lateUpdate then applies spring or inertia, measures the drag
 * speed and tells the listeners. Limits are worked out in the view's local space: viewBounds and
 * contentBounds give two boxes there, and offsetFor gives the correction between them. The prev
 * fields carry the last recorded state from one lateUpdate to the next, and clearing havePrev_
 * makes the next one record without notifying.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSpace.h"

namespace eng {

namespace {

// Critically damped spring towards `target` (the usual game smooth-damp); updates `speed`.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor avoids a division by zero. `decay` approximates exp(-x): a smoothTime of 0.1 and a
    // dt of 0.016 give x = 0.32 and a decay of about 0.726.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// The stretch shown for pulling `over` units past an edge of a view `viewSize` long:
// grows ever more slowly and never reaches the view size.
float rubberDelta(float over, float viewSize) {
    // A view without size would divide by zero. For a view of 400, pulling 100 past the edge shows
    // about 48, and pulling 400 shows about 142.
    if (viewSize <= 0) return 0;
    float s = (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize;
    return over < 0 ? -s : s;
}

}  // namespace

// Null when no content is set or its object is gone, so callers check it on every use.
RectTransform* ScrollRect::content() const {
    GameObject* o = content_.get();
    return o ? o->rectTransform() : nullptr;
}

void ScrollRect::setContent(RectTransform* c) {
    content_.reset(c ? &c->gameObject() : nullptr);
    // Otherwise the jump from the old content to the new one would be read as drag speed and
    // reported as a change.
    havePrev_ = false;
}

RectTransform* ScrollRect::viewport() const {
    GameObject* o = viewport_.get();
    return o ? o->rectTransform() : nullptr;
}

void ScrollRect::setViewport(RectTransform* v) {
    viewport_.reset(v ? &v->gameObject() : nullptr);
    havePrev_ = false;
}

RectTransform& ScrollRect::view() const {
    if (RectTransform* v = viewport()) return *v;
    return gameObject().rect();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    Rect r = view().rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content();
    if (!c) return {};
    RectTransform& v = view();
    Vec3 corners[4];
    c->worldCorners(corners);
    Mat4 toView = v.worldToLocal();
    // Starts inside out, so the first corner sets both min and max.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (Vec3 w : corners) {
        Vec2 p = toView.transformPoint(w).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view, placed by its pivot:
    // a short list rests where its pivot says instead of being pushed to an edge.
    Bounds vb = viewBounds();
    Vec2 size = b.size(), centre = (b.min + b.max) * 0.5f;
    Vec2 excess = vb.size() - size;
    Vec2 pivot = c->pivot();
    // Example on y: view -200..200, content 100 high with pivot 1, resting at 100..200. The excess
    // is 300, the centre moves from 150 to 0 and the size becomes 400, so the box equals the view
    // and no correction is due.
    if (excess.x > 0) { centre.x -= excess.x * (pivot.x - 0.5f); size.x = vb.size().x; }
    if (excess.y > 0) { centre.y -= excess.y * (pivot.y - 0.5f); size.y = vb.size().y; }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::offsetFor(Vec2 delta) const { return offsetFor(delta, viewBounds(), contentBounds()); }

// Returns zero on an axis that is locked or within limits. With a view of 0..400 and content of
// 0..1000 on x, a delta of 50 leaves a gap on the left and gives -50; a delta of -700 puts the
// right edge at 300 and gives 100.
Vec2 ScrollRect::offsetFor(Vec2 delta, const Bounds& vb, const Bounds& cb) const {
    Vec2 off;
    if (movement_ == Movement::Unrestricted) return off;
    Vec2 mn = cb.min + delta, mx = cb.max + delta;
    if (horizontal_) {
        if (mn.x > vb.min.x) off.x = vb.min.x - mn.x;
        else if (mx.x < vb.max.x) off.x = vb.max.x - mx.x;
    }
    if (vertical_) {
        if (mx.y < vb.max.y) off.y = vb.max.y - mx.y;
        else if (mn.y > vb.min.y) off.y = vb.min.y - mn.y;
    }
    return off;
}

// A locked axis keeps its current value, so callers can pass both coordinates without checking.
void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p != cur) c->setAnchoredPosition(p);
}

bool ScrollRect::pointerLocal(Vec2 design, Vec2& out) const { return UiSpace::designToLocal(view(), design, out); }

// One pointer owns the drag, and others are ignored until it ends. Clearing the velocity stops a
// gliding content when it is grabbed.
void ScrollRect::onBeginDrag(PointerEvent& e) {
    if (!content() || dragging_) return;
    if (!pointerLocal(e.position, pointerStart_)) return;
    contentStart_ = content()->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::onDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !content()) return;
    Vec2 local;
    if (!pointerLocal(e.position, local)) return;
    // Measured from the start of the drag, not summed from deltas, so no error builds up and the
    // content follows the pointer back after an over-pull.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    // Pulled past an edge: clamped stops there, elastic gives way with resistance.
    Vec2 off = offsetFor(pos - content()->anchoredPosition());
    // This puts the content exactly at its limit. Elastic then gives back part of the pull: an
    // offset of -100 in a view of 400 ends about 48 past the edge.
    pos += off;
    if (movement_ == Movement::Elastic) {
        Vec2 vs = viewBounds().size();
        if (off.x != 0) pos.x -= rubberDelta(off.x, vs.x);
        if (off.y != 0) pos.y -= rubberDelta(off.y, vs.y);
    }
    setContentPosition(pos);
}

void ScrollRect::onEndDrag(PointerEvent& e) {
    // The velocity is left as it is, for lateUpdate to glide on.
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

// Drops the drag and the speed, so the view doesn't resume either when it is enabled again.
void ScrollRect::onDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = {};
    havePrev_ = false;
}

void ScrollRect::scroll(Vec2 amount) {
    RectTransform* c = content();
    if (!c) return;
    // Moving the content down shows its top, so a positive wheel y lowers the anchored y.
    Vec2 d{amount.x, -amount.y};
    // A one-axis view takes whichever wheel axis moved most.
    if (vertical_ && !horizontal_) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 pos = c->anchoredPosition() + d * sensitivity_;
    // Only Clamped is held here. Elastic may pass the edge, and the spring in lateUpdate brings it
    // back.
    if (movement_ == Movement::Clamped) pos += offsetFor(pos - c->anchoredPosition());
    setContentPosition(pos);
    scrolling_ = true;
}

// The order matters: the content moves first, then the drag speed is measured against
// prevPosition_, and only then is prevPosition_ overwritten.
void ScrollRect::lateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Bounds vb = viewBounds(), cb = contentBounds();
    Vec2 off = offsetFor({}, vb, cb);
    // Skipped while dragging, when the pointer decides the position, and when the content is at
    // rest inside its limits.
    if (!dragging_ && dt > 0 && (off != Vec2{} || velocity_ != Vec2{})) {
        Vec2 start = c->anchoredPosition();
        Vec2 pos = start;
        float* vel[2] = {&velocity_.x, &velocity_.y};
        float* p[2] = {&pos.x, &pos.y};
        const float o[2] = {off.x, off.y};
        for (int axis = 0; axis < 2; ++axis) {
            float& v = *vel[axis];
            if (movement_ == Movement::Elastic && o[axis] != 0) {
                // A wheel scroll softens the spring: 0.1 s becomes 0.3 s for this frame.
                float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                *p[axis] = smoothDamp(*p[axis], *p[axis] + o[axis], v, smooth, dt);
                // Speeds below one unit per second are cut to zero, so the motion really ends.
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second and to 135 after one.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                *p[axis] += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == Movement::Clamped) {
            // The boxes were measured before the move, so the move is passed as the delta.
            Vec2 o2 = offsetFor(pos - start, vb, cb);
            pos += o2;
            // Stopped at an edge: the speed into it is gone.
            if (o2.x != 0) velocity_.x = 0;
            if (o2.y != 0) velocity_.y = 0;
        }
        // Speed on a locked axis can't move anything, but would keep this block running each
        // frame.
        if (!horizontal_) velocity_.x = 0;
        if (!vertical_) velocity_.y = 0;
        setContentPosition(pos);
    }
    if (dragging_ && inertia_ && dt > 0 && havePrev_) {
        // Blended so that one jerky frame doesn't set the release speed: a frame of 0.016 s counts
        // for 16%, one of 0.1 s or more entirely. Holding the pointer still lets the speed fade
        // before the release.
        Vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    Vec2 at = c->anchoredPosition();
    // Measured again because the content may have moved above. A resized view or content counts as
    // a change too, since it alters the normalized position.
    Bounds nvb = viewBounds(), ncb = contentBounds();
    bool changed = !havePrev_ || at != prevPosition_ || nvb.min != prevView_.min || nvb.max != prevView_.max ||
                   ncb.min != prevContent_.min || ncb.max != prevContent_.max;
    if (changed) {
        if (havePrev_ && !listeners_.empty()) {
            Vec2 n = normalizedPosition();
            auto fns = listeners_;  // a listener may add or clear listeners
            for (auto& fn : fns) fn(n);
        }
        // `at` was read before the listeners ran, so a move made by a listener shows up as a
        // change in the next frame.
        prevPosition_ = at;
        prevView_ = nvb;
        prevContent_ = ncb;
        havePrev_ = true;
    }
    scrolling_ = false;
}

// With a view of 0..400 and content of -150..850, 600 units are hidden and 150 of them lie before
// the view, giving 0.25. The result leaves 0..1 while the content is past an edge. With nothing
// hidden there is no ratio, so it is 0 or 1.
Vec2 ScrollRect::normalizedPosition() const {
    if (!content()) return {};
    Bounds vb = viewBounds(), cb = contentBounds();
    Vec2 out;
    float vmin[2] = {vb.min.x, vb.min.y}, cmin[2] = {cb.min.x, cb.min.y};
    float vs[2] = {vb.size().x, vb.size().y}, cs[2] = {cb.size().x, cb.size().y};
    float* o[2] = {&out.x, &out.y};
    for (int a = 0; a < 2; ++a) {
        float hidden = cs[a] - vs[a];
        if (hidden <= 0.001f) *o[a] = vmin[a] > cmin[a] + 0.001f ? 1.0f : 0.0f;
        else *o[a] = (vmin[a] - cmin[a]) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedAxis(0, p.x);
    setNormalizedAxis(1, p.y);
}

// The inverse of normalizedPosition: a value of 0.25 with 600 hidden puts the content's min 150
// before the view's. The value isn't clamped, so lateUpdate deals with one that lands past an
// edge.
void ScrollRect::setNormalizedAxis(int axis, float value) {
    RectTransform* c = content();
    if (!c) return;
    Bounds vb = viewBounds(), cb = contentBounds();
    float vmin = axis == 0 ? vb.min.x : vb.min.y;
    float cmin = axis == 0 ? cb.min.x : cb.min.y;
    float hidden = axis == 0 ? cb.size().x - vb.size().x : cb.size().y - vb.size().y;
    float wantMin = vmin - value * hidden;
    Vec2 pos = c->anchoredPosition();
    float& coord = axis == 0 ? pos.x : pos.y;
    float moved = coord + (wantMin - cmin);
    // A move too small to see leaves the content and its velocity alone.
    if (std::fabs(moved - coord) < 0.01f) return;
    coord = moved;
    c->setAnchoredPosition(pos);  // code may move an axis the user cannot drag
    // Only this axis stops; the other one may go on gliding.
    velocity_ = axis == 0 ? Vec2{0, velocity_.y} : Vec2{velocity_.x, 0};
}

}  // namespace eng
