// A thick line through a list of points.
//
// Points are in world space by default, or in the object's local space. The width runs from
// startWidth to endWidth along the line's length (times widthMultiplier), the colour from
// startColor to endColor. Caps and joins are rounded with setRoundCaps / setRoundJoins.
// The mesh is built only when something changed, so a line of thousands of points that
// grows by one point a frame costs one rebuild a frame and a still line costs none.
//
//   auto& line = obj.add<eng::LineRenderer>();
//   line.setWidth(12);
//   line.setColor(ink);
//   line.setRoundCaps(true);
//   line.setRoundJoins(true);
//   line.addPosition({x, y, 0});
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PolylineMesh.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderable {
public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void setPositionCount(int n);
    // Out-of-range indices are ignored (position returns the origin).
    Vec3 position(int i) const;
    void setPosition(int i, Vec3 p);
    void addPosition(Vec3 p);
    void setPositions(std::vector<Vec3> points);
    const std::vector<Vec3>& positions() const { return points_; }
    void clearPositions() { setPositionCount(0); }

    bool useWorldSpace() const { return world_; }
    void setUseWorldSpace(bool on) { world_ = on; changed(); }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; changed(); }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setStartWidth(float w) { startWidth_ = w; changed(); }
    void setEndWidth(float w) { endWidth_ = w; changed(); }
    void setWidth(float w) { startWidth_ = endWidth_ = w; changed(); }
    float widthMultiplier() const { return widthMul_; }
    void setWidthMultiplier(float m) { widthMul_ = m; changed(); }

    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setStartColor(Color c) { startColor_ = c; changed(); }
    void setEndColor(Color c) { endColor_ = c; changed(); }
    void setColor(Color c) { startColor_ = endColor_ = c; changed(); }

    // Vertices in each rounded cap / join; 0 = flat.
    int capVertices() const { return style_.capVertices; }
    void setCapVertices(int n) { style_.capVertices = n < 0 ? 0 : n; changed(); }
    int cornerVertices() const { return style_.cornerVertices; }
    void setCornerVertices(int n) { style_.cornerVertices = n < 0 ? 0 : n; changed(); }
    void setRoundCaps(bool on) { setCapVertices(on ? 6 : 0); }
    void setRoundJoins(bool on) { setCornerVertices(on ? 4 : 0); }

    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode b) { blend_ = b; }

    // The current mesh (in world or local space, as the points are), rebuilt if needed.
    const PolylineMesh& mesh();
    // How many times the mesh has been built (a rebuild happens only after a change).
    int meshBuilds() const { return builds_; }

    void draw(DrawContext& ctx) override;

private:
    void changed() { dirty_ = true; }

    std::vector<Vec3> points_;
    bool world_ = true;
    bool loop_ = false;
    float startWidth_ = 1, endWidth_ = 1, widthMul_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    PolylineStyle style_;
    BlendMode blend_ = BlendMode::Alpha;
    PolylineMesh mesh_;
    std::vector<PolylinePoint> scratch_;
    bool dirty_ = true;
    int builds_ = 0;
};

}  // namespace eng
