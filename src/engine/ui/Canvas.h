// The root of a UI tree: decides where and in which order its subtree is drawn.
//
// An overlay canvas (the default) draws on top of the world in design space; a root overlay
// canvas places itself over the whole 1080 x 1920 play area, centred at the origin, so UI
// and world coordinates coincide. With a scaleFactor s the canvas is scaled by s and its
// rect is the play area divided by s. A world canvas (for example under a 3D character)
// keeps the rect and transform its builder gave it and is drawn through the camera among
// the world's renderers.
//
// Each canvas is a sort layer of its own. Overlay canvases are drawn by ascending
// sortingOrder (earlier in the hierarchy first on ties) and raycast the other way round. A
// nested canvas reports its parent's order and mode unless it overrides sorting, so its
// layer lands right after its parent's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SortingGroup.h"

namespace eng {

class GameObject;

class Canvas : public Component, public SortingGroup {
public:
    static constexpr Kind kKind = Kind::Canvas;
    Canvas() { setKind(kKind); }
    enum class Mode { Overlay, World };
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    Mode mode() const { return mode_; }
    void setMode(Mode m);
    // True when this canvas's root canvas is an overlay canvas.
    bool isOverlay() const;
    bool overlay() const override { return isOverlay(); }

    // The order this canvas's subtree is drawn in (its own, or its parent canvas's).
    int sortingOrder() const override;
    void setSortingOrder(int order) { sortingOrder_ = order; }
    int ownSortingOrder() const { return sortingOrder_; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    float scaleFactor() const { return scale_; }
    void setScaleFactor(float s);
    Vec2 referenceResolution() const { return kReferenceResolution; }

    // How a root overlay canvas keeps inside the safe area (SafeArea.h):
    //   Shrink  its rect loses the edge bands, so widgets anchored to an edge move in with
    //           the band and the rest keep their size (the default);
    //   Scale   the whole play-area layout is scaled down, about the safe area's centre,
    //           until it fits (for screens composed as one picture, whose widgets must
    //           keep their places relative to each other);
    //   Ignore  it covers the whole play area (what draws the bands, the banners
    //           themselves, and what must cover everything, a full-screen ad).
    enum class SafeAreaFit { Shrink, Scale, Ignore };
    SafeAreaFit safeAreaFit() const { return safeAreaFit_; }
    void setSafeAreaFit(SafeAreaFit fit) { safeAreaFit_ = fit; }

    // The nearest enabled canvas above this one, or null.
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }

    // The nearest enabled canvas on `obj` or above it.
    static Canvas* of(const GameObject& obj);

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    // Keeps a root overlay canvas covering the play area.
    void fitPlayArea();
    // Puts back the layout the builder gave, when an overlay canvas becomes a world one.
    void restoreLayout();

    // The rect as it was before the first fit.
    struct Layout {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        Vec3 anchored, scale, euler;
    };
    Layout saved_{};
    bool fitted_ = false;

    Mode mode_ = Mode::Overlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    SafeAreaFit safeAreaFit_ = SafeAreaFit::Shrink;
    float scale_ = 1;
};

}  // namespace eng
