/*
 * Holds a list of points and turns it into a triangle mesh only when it is asked for. The setters
 * here just edit points_ and raise dirty_; mesh() does the work on the next call and keeps the
 * result, which draw() hands to the context. Any new setter that affects the shape, width or
 * colour must call changed(), or the old mesh stays in use.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

void LineRenderer::setPositionCount(int n) {
    if (n < 0) n = 0;
    if (static_cast<int>(points_.size()) == n) return;
    Vec3 fill = points_.empty() ? Vec3{} : points_.back();
    points_.resize(static_cast<size_t>(n), fill);
    changed();
}

Vec3 LineRenderer::position(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return points_[static_cast<size_t>(i)];
}

void LineRenderer::setPosition(int i, Vec3 p) {
    if (i < 0 || i >= positionCount()) return;
    Vec3& slot = points_[static_cast<size_t>(i)];
    // Writing the same value again keeps the cached mesh.
    if (slot == p) return;
    slot = p;
    changed();
}

void LineRenderer::addPosition(Vec3 p) {
    points_.push_back(p);
    changed();
}

void LineRenderer::setPositions(std::vector<Vec3> points) {
    points_ = std::move(points);
    changed();
}

const PolylineMesh& LineRenderer::mesh() {
    if (!dirty_) return mesh_;
    dirty_ = false;
    ++builds_;
    size_t n = points_.size();
    // Width and colour follow the distance along the line, not the point index, so
    // unevenly spaced points still taper evenly.
    float total = 0;
    // The total is needed before any point can get its fraction. With points at x = 0, 1 and 4 and
    // widths 10 to 2, t is 0, 0.25 and 1, giving widths 10, 8 and 2. When all points coincide, t
    // stays 0 and the start values apply.
    for (size_t i = 1; i < n; ++i) total += (points_[i] - points_[i - 1]).length();
    scratch_.resize(n);
    float run = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += (points_[i] - points_[i - 1]).length();
        float t = total > 0 ? run / total : 0;
        scratch_[i].position = points_[i];
        scratch_[i].width = lerp(startWidth_, endWidth_, t) * widthMul_;
        scratch_[i].color = Color::lerp(startColor_, endColor_, t);
    }
    PolylineStyle style = style_;
    style.loop = loop_;
    mesh_.build(scratch_.data(), static_cast<int>(n), style);
    return mesh_;
}

void LineRenderer::draw(DrawContext& ctx) {
    const PolylineMesh& m = mesh();
    if (m.indices.empty()) return;
    ctx.setBlend(blend_);
    const int vc = static_cast<int>(m.vertices.size()), ic = static_cast<int>(m.indices.size());
    if (world_) ctx.drawTriangles(m.vertices.data(), vc, m.indices.data(), ic);
    else ctx.drawTriangles(transform().localToWorld(), m.vertices.data(), vc, m.indices.data(), ic);
}

}  // namespace eng
