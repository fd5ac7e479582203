// A picture that a brush wipes away where it passes (scratch cards, shaving a layer of
// hair, lasering off old ink) or, in Reveal mode, uncovers where it passes (a cream that
// appears where it is dabbed). The surface owns the texture it shows: hand texture() to an
// Image or anything else that draws a DynamicTexture over the object's rectangle.
//
// Brush positions are world points; the surface maps them through its object's transform
// onto the local rectangle the picture covers (the object's rect when it is a UI object,
// unless setPicture names another). Strokes only ever add to what is cleared, so brushing
// the same spot twice changes nothing.
//
//   auto& s = hair.add<eng::ScratchSurface>();
//   s.setPicture(std::move(hairBitmap));
//   hairImage.setTexture(&s.texture());
//   s.brush = razorTip;             // follows the tip while `brushing` is on
//   s.brushRadius = 30;             // world units
//   if (s.clearedFraction() > 0.95f) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DynamicTexture.h"

namespace eng {

class ScratchSurface : public Component {
public:
    enum class Mode {
        Erase,   // the picture shows until brushed away
        Reveal,  // the picture is hidden until brushed in
    };

    ScratchSurface();
    ~ScratchSurface() override;

    // The picture, stretched over `localArea` (local units of this object, y up). Without
    // an area the object's own rect is used (or a rectangle of the picture's pixel size
    // centred on the origin for a plain object). Resets what was cleared.
    void setPicture(Bitmap picture, std::optional<Rect> localArea = std::nullopt);
    Mode mode() const { return mode_; }
    void setMode(Mode m);

    DynamicTexture& texture() { return *texture_; }
    const Bitmap& picture() const { return picture_; }
    Rect localArea() const;

    // ---- brushing ----
    // A disc of `worldRadius` at a world point.
    void scratchAt(Vec3 world, float worldRadius);
    // Discs along the segment, close enough together to leave a continuous trail.
    void scratchLine(Vec3 fromWorld, Vec3 toWorld, float worldRadius);
    // A disc in the object's local units.
    void scratchLocal(Vec2 local, float localRadius);
    // Everything at once: erased away (Erase) or fully shown (Reveal).
    void clearAll();
    // Back to the untouched picture.
    void reset();

    // Share of the picture's visible pixels that are cleared, 0..1 (1 for an empty picture).
    float clearedFraction() const;
    // How cleared the pixel under a local point is, 0..1 (0 outside the picture).
    float clearedAtLocal(Vec2 local) const;

    // An object to follow: while `brushing` is on, each frame scratches from where the
    // brush was last frame to where it is now.
    Ref<GameObject> brush;
    float brushRadius = 20;  // world units
    bool brushing = false;
    // Width of the brush's soft rim as a fraction of its radius.
    float softness = 0.3f;

    void lateUpdate() override;

private:
    void stampPixels(float cx, float cy, float r);
    void refreshPixel(size_t i);
    bool worldToPixel(Vec3 world, float& px, float& py) const;
    float pixelsPerLocalUnit() const;

    Bitmap picture_;
    std::unique_ptr<DynamicTexture> texture_;
    std::vector<uint8_t> cleared_;  // 0..255 per pixel
    std::optional<Rect> area_;
    Mode mode_ = Mode::Erase;
    size_t visiblePixels_ = 0;  // pixels of the picture that count towards the fraction
    size_t clearedPixels_ = 0;
    std::optional<Vec3> lastBrush_;
};

}  // namespace eng
