// Position, rotation and scale of a GameObject relative to its parent.
//
// Transform is the plain 3D transform; RectTransform adds the UI layout of a rectangle
// anchored inside its parent's rectangle. Both belong to their GameObject (never shared,
// never copied). World matrices are cached and recomputed only after a change above them.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class RectTransform;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    virtual RectTransform* asRect() { return nullptr; }

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    void setLocalScale(float s) { setLocalScale({s, s, s}); }

    Vec3 position() const { return localToWorld().translationPart(); }
    void setPosition(Vec3 world);
    // World rotation as Euler angles; exact for the usual case of rotations about Z.
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 world);
    // Product of the scales up the chain (ignores rotation shear).
    Vec3 lossyScale() const;

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }

    // Marks this transform and everything below it as needing a new world matrix.
    void markDirty();

protected:
    virtual Mat4 localMatrix() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable bool dirty_ = true;
};

// A rectangle inside the parent's rectangle. The pivot sits at `anchoredPosition` from the
// anchor reference point (the anchors interpolated by the pivot); the size is the anchors'
// span of the parent plus `sizeDelta`. Coordinates are y-up, as everywhere in the engine.
class RectTransform : public Transform {
public:
    using Transform::Transform;
    RectTransform* asRect() override { return this; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchored_; }
    Vec3 anchoredPosition3D() const { return {anchored_.x, anchored_.y, z_}; }
    Vec2 sizeDelta() const { return sizeDelta_; }

    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 v) { setAnchors(v, anchorMax_); }
    void setAnchorMax(Vec2 v) { setAnchors(anchorMin_, v); }
    void setPivot(Vec2 p);
    void setAnchoredPosition(Vec2 p);
    void setAnchoredPosition3D(Vec3 p);
    void setSizeDelta(Vec2 s);
    // Stretch to fill the parent (anchors 0..1, no size delta, centred).
    void stretchToParent();
    // Set the size along the axes (keeps the anchors; adjusts sizeDelta).
    void setSize(Vec2 size);

    Vec2 size() const;
    // The rectangle in this object's own local space (pivot at the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec3 out[4]) const;

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 p) override;

private:
    Vec2 parentSize() const;
    Vec2 anchorReference() const;  // in the parent's local space

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchored_{};
    Vec2 sizeDelta_{100, 100};
    float z_ = 0;
};

}  // namespace eng
