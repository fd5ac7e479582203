// Alpha and input switches for a whole UI subtree.
//
// alpha multiplies the alpha of everything drawn below the group (nested groups multiply).
// A group that is not interactable makes every Button below it non-interactable; a group
// that does not block raycasts lets pointers pass through its whole subtree to whatever
// lies underneath. A disabled CanvasGroup component has no effect.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/AlphaProvider.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component, public AlphaProvider {
public:
    static constexpr Kind kKind = Kind::CanvasGroup;
    CanvasGroup() { setKind(kKind); }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = clampAlpha(a); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // The combined effect of every enabled group on `obj` and above it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State resolve(const GameObject& obj);

    float groupAlpha() const override { return alpha_; }

private:
    static float clampAlpha(float a) { return a < 0 ? 0 : (a > 1 ? 1 : a); }

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng
