/*
 * Builds the band in stages: near-duplicate points are dropped, each neighbouring pair becomes a
 * quad, wedges fill the turns, and half discs close the ends. The pieces share no vertices; each
 * helper appends its own and joins them by the indices it gets back. Filtering has to come first,
 * because directions are taken in x and y only and need neighbours that lie apart. The left-hand
 * normal then decides which side of a turn is open and where each cap starts.
 */
#include "engine/render/PolylineMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kMinStep = 1e-4f;

struct Builder {
    PolylineMesh& m;

    int vertex(Vec3 p, Color c) {
        WorldVertex v;
        v.position = p;
        v.color = c;
        m.vertices.push_back(v);
        return static_cast<int>(m.vertices.size()) - 1;
    }
    void tri(int a, int b, int c) {
        m.indices.push_back(a);
        m.indices.push_back(b);
        m.indices.push_back(c);
    }
    static Vec3 offset(Vec3 p, Vec2 o) { return {p.x + o.x, p.y + o.y, p.z}; }

    // A fan around p from direction angle a0 through `sweep` radians, radius r.
    void fan(const PolylinePoint& p, float a0, float sweep, int steps) {
        float r = p.width * 0.5f;
        // Adds steps + 2 vertices and one triangle per step around a shared centre. A negative
        // sweep runs the other way round; steps must be at least 1, which the callers ensure.
        int centre = vertex(p.position, p.color);
        int prev = vertex(offset(p.position, {std::cos(a0) * r, std::sin(a0) * r}), p.color);
        for (int i = 1; i <= steps; ++i) {
            float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(steps);
            int next = vertex(offset(p.position, {std::cos(a) * r, std::sin(a) * r}), p.color);
            tri(centre, prev, next);
            prev = next;
        }
    }

    void segment(const PolylinePoint& a, const PolylinePoint& b, Vec2 n) {
        // With n of unit length, a line from (0, 0) to (100, 0) of width 10 gets corners at y = 5
        // and y = -5. Different widths at the two ends give a taper.
        Vec2 na = n * (a.width * 0.5f), nb = n * (b.width * 0.5f);
        int a0 = vertex(offset(a.position, na), a.color);
        int a1 = vertex(offset(a.position, -na), a.color);
        int b0 = vertex(offset(b.position, nb), b.color);
        int b1 = vertex(offset(b.position, -nb), b.color);
        tri(a0, a1, b1);
        tri(a0, b1, b0);
    }

    // Fills the wedge on the outer side of a turn at p from normal n0 to normal n1.
    void join(const PolylinePoint& p, Vec2 d0, Vec2 n0, Vec2 d1, Vec2 n1, int cornerVertices) {
        float cross = Vec2::cross(d0, d1);
        float dot = std::clamp(Vec2::dot(d0, d1), -1.0f, 1.0f);
        // A full reversal also has a cross product near 0, but its dot product is negative, so it
        // goes on and gets a half turn.
        if (std::fabs(cross) < 1e-6f && dot > 0) return;  // straight on
        // Turning left the gap opens on the right (-normal) side, and the other way round.
        Vec2 o0 = cross > 0 ? -n0 : n0, o1 = cross > 0 ? -n1 : n1;
        float angle = std::acos(std::clamp(Vec2::dot(o0, o1), -1.0f, 1.0f));
        if (cornerVertices <= 0) {
            float r = p.width * 0.5f;
            int c = vertex(p.position, p.color);
            int a = vertex(offset(p.position, o0 * r), p.color);
            int b = vertex(offset(p.position, o1 * r), p.color);
            tri(c, a, b);
            return;
        }
        // cornerVertices is the number of steps per quarter turn: with 4, a 30 degree turn gives
        // 1.33, rounded up to 2 steps, and a reversal stops at 8.
        int steps = std::clamp(static_cast<int>(std::ceil(angle / (kPi * 0.5f) * cornerVertices)), 1, cornerVertices * 2);
        float a0 = std::atan2(o0.y, o0.x);
        // The wedge turns the same way the line does.
        fan(p, a0, cross > 0 ? angle : -angle, steps);
    }
};

Vec2 direction(const PolylinePoint& a, const PolylinePoint& b) { return (b.position - a.position).xy().normalized(); }
Vec2 normalOf(Vec2 d) { return {-d.y, d.x}; }

}  // namespace

void PolylineMesh::build(const PolylinePoint* input, int count, const PolylineStyle& style) {
    clear();
    if (!input || count <= 0) return;
    // Repeated points give no direction: keep only points that move on.
    static thread_local std::vector<PolylinePoint> pts;
    pts.clear();
    // The distance is measured from the last point kept, not the last one read, so a slow creep
    // adds up until it is long enough to count.
    for (int i = 0; i < count; ++i)
        if (pts.empty() || (input[i].position - pts.back().position).xy().lengthSq() > kMinStep * kMinStep)
            pts.push_back(input[i]);
    bool loop = style.loop && pts.size() >= 3;
    // A loop given as A, B, C, A drops the last A, which would make a closing segment of no
    // length. A, B, A shrinks to two points and is drawn as an open line.
    if (loop && (pts.front().position - pts.back().position).xy().lengthSq() <= kMinStep * kMinStep) pts.pop_back();
    loop = loop && pts.size() >= 3;

    size_t n = pts.size();
    size_t segments = loop ? n : n - 1;
    vertices.reserve(segments * 4 + n * (style.cornerVertices + 3) + 2 * (style.capVertices + 3));
    indices.reserve(segments * 6 + n * 3 * (style.cornerVertices * 2 + 1) + 6 * (style.capVertices + 2));
    Builder b{*this};

    if (n == 1) {
        if (style.capVertices > 0) b.fan(pts[0], 0, 2 * kPi, std::max(6, style.capVertices * 2 + 2));
        return;
    }
    for (size_t i = 0; i < segments; ++i) {
        const PolylinePoint& a = pts[i];
        const PolylinePoint& c = pts[(i + 1) % n];
        b.segment(a, c, normalOf(direction(a, c)));
    }
    // Joins at every interior point (every point of a loop).
    for (size_t i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i) {
        const PolylinePoint& prev = pts[(i + n - 1) % n];
        const PolylinePoint& here = pts[i];
        const PolylinePoint& next = pts[(i + 1) % n];
        Vec2 d0 = direction(prev, here), d1 = direction(here, next);
        b.join(here, d0, normalOf(d0), d1, normalOf(d1), style.cornerVertices);
    }
    if (!loop && style.capVertices > 0) {
        int steps = style.capVertices + 1;
        Vec2 n0 = normalOf(direction(pts[0], pts[1]));
        // Half a turn from the left normal passes behind the start; the end cap begins at the
        // right normal, so the same sweep bulges forward.
        b.fan(pts[0], std::atan2(n0.y, n0.x), kPi, steps);
        Vec2 n1 = normalOf(direction(pts[n - 2], pts[n - 1]));
        b.fan(pts[n - 1], std::atan2(-n1.y, -n1.x), kPi, steps);
    }
}

}  // namespace eng
