/*
 * Finds the canvas that governs an object by walking up its parents, and keeps a root overlay
 * canvas fitted to the play area. Root, mode and order are looked up on each call, so reparenting
 * or disabling a canvas shows at once. fitPlayArea() saves the builder's layout before its first
 * change, and restoreLayout() hands it back when the canvas turns to World.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/SafeArea.h"

namespace eng {

Canvas* Canvas::of(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        for (auto& c : o->components())
            if (c->kind() == Kind::Canvas) {
                auto* cv = static_cast<Canvas*>(c.get());
                // A disabled canvas is passed over, so its subtree falls to the next enabled one
                // above.
                if (cv->enabled() && !cv->life().destroyed) return cv;
            }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    GameObject* p = gameObject().parent();
    return p ? of(*p) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

bool Canvas::isOverlay() const { return rootCanvas()->mode_ == Mode::Overlay; }

int Canvas::sortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    Canvas* p = parentCanvas();
    // A canvas with order 5 under a parent with order 2 reports 2; the climb ends at the first
    // canvas that overrides sorting, or at the root.
    return p ? p->sortingOrder() : sortingOrder_;
}

void Canvas::setMode(Mode m) {
    mode_ = m;
    if (m == Mode::World) restoreLayout();
    else fitPlayArea();
}

void Canvas::setScaleFactor(float s) {
    // Written as a negation so that NaN is refused too; fitPlayArea() divides by this value.
    if (!(s > 0)) {
        Log::warning("Canvas \"" + name() + "\": scale factor must be positive; keeping " + std::to_string(scale_));
        return;
    }
    scale_ = s;
    fitPlayArea();
}

void Canvas::restoreLayout() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt || !fitted_) return;
    // Cleared so that a later return to Overlay saves the layout afresh, with any edits made in
    // World mode.
    fitted_ = false;
    rt->setAnchors(saved_.anchorMin, saved_.anchorMax);
    rt->setPivot(saved_.pivot);
    rt->setSizeDelta(saved_.sizeDelta);
    rt->setAnchoredPosition3D(saved_.anchored);
    rt->setLocalScale(saved_.scale);
    rt->setLocalEulerAngles(saved_.euler);
}

void Canvas::awake() {
    if (!gameObject().rectTransform()) Log::warning("Canvas on \"" + name() + "\" needs a UI object (RectTransform)");
    fitPlayArea();
}

void Canvas::onEnable() { fitPlayArea(); }

// Builders may move the canvas after it woke up; put it back before anything draws.
void Canvas::lateUpdate() { fitPlayArea(); }

void Canvas::fitPlayArea() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt || mode_ != Mode::Overlay || !isRootCanvas()) return;
    // Setters only when something differs: each marks the subtree's matrices dirty.
    Vec2 size = kReferenceResolution / scale_;
    float scale = scale_;
    // Inside the safe area the rect loses the edge bands, or the whole of it is scaled down
    // to what they leave; either way its centre moves to the centre of what is left.
    Vec3 at{};
    if (safeAreaFit_ != SafeAreaFit::Ignore) {
        SafeArea::Bands b = SafeArea::bands();
        const float full = kReferenceResolution.y;
        // With bands of 100 at the top and 60 at the bottom, 1760 of 1920 is left. At scale_ 2,
        // Shrink gives a rect height of 880, while Scale keeps 960 and lowers the scale to about
        // 1.83. The floor of 1 keeps both above zero when the bands take everything.
        const float left = std::max(1.0f, full - b.top - b.bottom);
        if (safeAreaFit_ == SafeAreaFit::Shrink) size.y = left / scale_;
        else scale = scale_ * std::min(1.0f, left / full);
        // The same bands give -20: the centre moves away from the larger one.
        at.y = (b.bottom - b.top) / 2;
    }
    Vec2 centre{0.5f, 0.5f};
    // Only the first fit saves; a later one would record the fitted values over the builder's.
    if (!fitted_) {
        saved_ = {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta(),
                  rt->anchoredPosition3D(), rt->localScale(), rt->localEulerAngles()};
        fitted_ = true;
    }
    if (rt->anchorMin() != centre || rt->anchorMax() != centre) rt->setAnchors(centre, centre);
    if (rt->pivot() != centre) rt->setPivot(centre);
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);
    if (rt->localScale() != Vec3{scale, scale, 1}) rt->setLocalScale({scale, scale, 1});
    if (rt->localEulerAngles() != Vec3{}) rt->setLocalEulerAngles({});
    // Compared and set in world space, so a moved parent without a canvas does not carry the root
    // off the play area.
    if (rt->position() != at) rt->setPosition(at);
}

}  // namespace eng
