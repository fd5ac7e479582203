// A fading ribbon behind a moving object.
//
// After each frame's updates (lateUpdate) the object's world position is recorded when it
// has moved at least minVertexDistance from the last recorded point; points older than
// `time` seconds are dropped. The newest end has startWidth and startColor, the oldest
// endWidth and endColor (by age, so the tail fades as it gets old). The head always
// follows the object.
//
//   auto& trail = emoji.add<eng::TrailRenderer>();
//   trail.setTime(0.4f);
//   trail.setWidths(40, 0);
//   trail.setColors({1, 1, 1, 0.8f}, {1, 1, 1, 0});
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PolylineMesh.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderable {
public:
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds > 0 ? seconds : 0; }
    float minVertexDistance() const { return minDistance_; }
    void setMinVertexDistance(float d) { minDistance_ = d; }
    void setWidths(float start, float end) { startWidth_ = start; endWidth_ = end; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    // While not emitting no new points are recorded; the old ones still age out.
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    void setRoundCaps(bool on) { style_.capVertices = on ? 6 : 0; }
    void setUnscaledTime(bool on) { unscaled_ = on; }
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode b) { blend_ = b; }

    // Forgets every recorded point.
    void clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }
    // The ribbon as it would be drawn now.
    const PolylineMesh& mesh();

    void onEnable() override;
    void lateUpdate() override;
    void draw(DrawContext& ctx) override;

private:
    struct Point {
        Vec3 position;
        double time = 0;
    };
    double now() const;

    std::deque<Point> points_;  // oldest first
    float time_ = 5;
    float minDistance_ = 0.1f;
    float startWidth_ = 1, endWidth_ = 0;
    Color startColor_ = Color::white(), endColor_ = Color::white().withAlpha(0);
    bool emitting_ = true;
    bool unscaled_ = false;
    PolylineStyle style_;
    BlendMode blend_ = BlendMode::Alpha;
    PolylineMesh mesh_;
    std::vector<PolylinePoint> scratch_;
};

}  // namespace eng
