/*
 * Records where an object has been and turns those timed points into a coloured ribbon.
 * lateUpdate() adds and expires points, while draw() has mesh() rebuild the ribbon from them on
 * each call, reusing scratch_ and mesh_.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace eng {

double TrailRenderer::now() const { return unscaled_ ? Time::unscaledTime() : Time::time(); }

void TrailRenderer::onEnable() {
    // A trail that reappears starts fresh rather than drawing a streak from where it was.
    points_.clear();
}

void TrailRenderer::lateUpdate() {
    // Points are stored oldest first, so expiry stops at the first one young enough. It runs
    // before the emitting check so that a paused trail still fades out.
    double t = now();
    while (!points_.empty() && t - points_.front().time > time_) points_.pop_front();
    if (!emitting_) return;
    Vec3 p = transform().position();
    if (points_.empty() || (p - points_.back().position).length() >= minDistance_) points_.push_back({p, t});
}

const PolylineMesh& TrailRenderer::mesh() {
    double t = now();
    Vec3 head = transform().position();
    size_t n = points_.size();
    scratch_.clear();
    auto add = [&](Vec3 p, double when) {
        // 0 at the newest end, 1 at the age where points are dropped.
        float age = time_ > 0 ? static_cast<float>((t - when) / time_) : 1;
        age = clamp01(age);
        scratch_.push_back({p, lerp(startWidth_, endWidth_, age), Color::lerp(startColor_, endColor_, age)});
    };
    for (size_t i = 0; i < n; ++i)
        if (t - points_[i].time <= time_) add(points_[i].position, points_[i].time);
    // The live head joins only a surviving point, and only while emitting; otherwise the ribbon
    // stays detached from the object.
    if (!scratch_.empty() && emitting_) add(head, t);
    mesh_.build(scratch_.data(), static_cast<int>(scratch_.size()), style_);
    return mesh_;
}

void TrailRenderer::draw(DrawContext& ctx) {
    if (points_.empty()) return;
    const PolylineMesh& m = mesh();
    if (m.indices.empty()) return;
    ctx.setBlend(blend_);
    ctx.drawTriangles(m.vertices.data(), static_cast<int>(m.vertices.size()), m.indices.data(),
                      static_cast<int>(m.indices.size()));
}

}  // namespace eng
