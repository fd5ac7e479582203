/*
 * Keeps each object's local placement and derives its world matrix from the parent chain on
 * demand. Setters store a value and call markDirty(), which flags the subtree; localToWorld()
 * later rebuilds flagged matrices, parents first, and caches them. RectTransform stores an offset
 * from an anchor point instead of a position, and its localPosition() feeds localMatrix(), so
 * resizing a parent can move its children. A setter that skipped markDirty() would leave stale
 * matrices behind.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalEulerAngles(Vec3 d) {
    localEuler_ = d;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

void Transform::markDirty() {
    // A dirty transform's children are dirty too (a child can only clean itself by
    // cleaning its parent first), so the walk can stop here.
    if (dirty_) return;
    dirty_ = true;
    for (auto& c : owner_.children()) c->transform().markDirty();
}

// Calls the virtual localPosition() and not the field, because RectTransform computes its position
// from the anchors.
Mat4 Transform::localMatrix() const { return Mat4::trs(localPosition(), localEuler_, localScale_); }

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        Transform* p = parent();
        // The parent's matrix is on the left, so the local one acts first. The recursive call
        // cleans the ancestors before this transform is marked clean, which markDirty() depends
        // on.
        world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
        dirty_ = false;
    }
    return world_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    // If the parent's matrix cannot be inverted, inverse() gives the identity and world is stored
    // as the local position.
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    // Sums the angles per axis without wrapping: a parent and child both at 200 degrees give 400.
    for (Transform* p = parent(); p; p = p->parent()) e += p->localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 world) {
    Vec3 parentEuler{};
    for (Transform* p = parent(); p; p = p->parent()) parentEuler += p->localEuler_;
    setLocalEulerAngles(world - parentEuler);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vec3::scale(s, p->localScale_);
    return s;
}

// ---- RectTransform ----

Vec2 RectTransform::parentSize() const {
    Transform* p = parent();
    RectTransform* pr = p ? p->asRect() : nullptr;
    return pr ? pr->size() : Vec2{};
}

Vec2 RectTransform::size() const {
    Vec2 ps = parentSize();
    // With anchors 0 and 1 in a parent 400 wide and a sizeDelta of -20, the width is 380. With
    // equal anchors the parent's size drops out.
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    Transform* p = parent();
    RectTransform* pr = p ? p->asRect() : nullptr;
    if (!pr) return {};
    Rect r = pr->rect();
    // The reference point lies between the anchors where the pivot lies in the rect.
    Vec2 a{lerp(anchorMin_.x, anchorMax_.x, pivot_.x), lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    // A parent 400 wide with a centred pivot has r.x = -200, so both x anchors at 1 give -200 +
    // 400 = 200, its right edge.
    return {r.x + r.w * a.x, r.y + r.h * a.y};
}

Vec3 RectTransform::localPosition() const {
    Vec2 ref = anchorReference();
    return {ref.x + anchored_.x, ref.y + anchored_.y, z_};
}

void RectTransform::setLocalPosition(Vec3 p) {
    // Reverses localPosition(). Only the offset is kept, so a later change of the anchors or the
    // parent's size can move the object.
    Vec2 ref = anchorReference();
    anchored_ = {p.x - ref.x, p.y - ref.y};
    z_ = p.z;
    markDirty();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    markDirty();
}

void RectTransform::setPivot(Vec2 p) {
    pivot_ = p;
    markDirty();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    anchored_ = p;
    markDirty();
}

void RectTransform::setAnchoredPosition3D(Vec3 p) {
    anchored_ = p.xy();
    z_ = p.z;
    markDirty();
}

void RectTransform::setSizeDelta(Vec2 s) {
    sizeDelta_ = s;
    markDirty();
}

void RectTransform::stretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    anchored_ = {};
    sizeDelta_ = {};
    markDirty();
}

void RectTransform::setSize(Vec2 s) {
    Vec2 ps = parentSize();
    // Solves the formula in size() for sizeDelta. If the anchors differ, a later parent resize
    // still changes the size.
    sizeDelta_ = {s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)};
    markDirty();
}

void RectTransform::worldCorners(Vec3 out[4]) const {
    Rect r = rect();
    const Mat4& m = localToWorld();
    out[0] = m.transformPoint({r.x, r.y, 0});
    out[1] = m.transformPoint({r.x, r.y + r.h, 0});
    out[2] = m.transformPoint({r.x + r.w, r.y + r.h, 0});
    out[3] = m.transformPoint({r.x + r.w, r.y, 0});
}

}  // namespace eng
