/*
 * Turns lines and Bezier curves into point lists for contours. flatten transforms each subpath's
 * start and segments, then hands the segments in order to one Flattener, which appends the points
 * after a segment's start and leaves that start to the caller. Curves are first sampled densely,
 * then resampled by length along those samples. The caller's budget and error string are held by
 * reference, so the count runs on across segments, subpaths and calls.
 */
#include "game/levels/PathFlattener.h"

#include <cmath>

namespace game {

using eng::Vec2;

namespace {

bool inRange(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= PathFlattener::kMaxCoordinate &&
           std::fabs(p.y) <= PathFlattener::kMaxCoordinate;
}

Vec2 quadAt(Vec2 p0, Vec2 c, Vec2 p1, float t) {
    float u = 1 - t;
    return p0 * (u * u) + c * (2 * u * t) + p1 * (t * t);
}

Vec2 cubicAt(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p1, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

class Flattener {
public:
    // Spacing is raised to at least 0.01, and NaN lands there too because the comparison is false.
    // This keeps the divisions by spacing_ finite.
    Flattener(float spacing, bool splitLines, size_t& budget, std::string& error)
        : spacing_(spacing > 0.01f ? spacing : 0.01f), splitLines_(splitLines), budget_(budget), error_(error) {}

    bool segment(const PathSegment& s, Vec2 from, std::vector<Vec2>& pts) {
        if (!inRange(s.end) ||
            (s.kind != PathSegment::Kind::Line && !inRange(s.c1)) ||
            (s.kind == PathSegment::Kind::Cubic && !inRange(s.c2))) {
            error_ = "coordinates out of range";
            return false;
        }
        // Dense samples about one unit apart, then pick evenly spaced points by length.
        float hull = Vec2::distance(from, s.end);
        if (s.kind == PathSegment::Kind::Quad) hull = Vec2::distance(from, s.c1) + Vec2::distance(s.c1, s.end);
        if (s.kind == PathSegment::Kind::Cubic)
            hull = Vec2::distance(from, s.c1) + Vec2::distance(s.c1, s.c2) + Vec2::distance(s.c2, s.end);
        // No point is added here, so a subpath made up of such segments keeps one point and
        // flatten drops it.
        if (hull < 1e-6f) return true;
        if (s.kind == PathSegment::Kind::Line && !splitLines_) {
            if (budget_ == 0) {
                error_ = "too much geometry (sizes too large?)";
                return false;
            }
            --budget_;
            pts.push_back(s.end);
            return true;
        }
        size_t dense = s.kind == PathSegment::Kind::Line ? 1 : static_cast<size_t>(std::ceil(hull)) + 8;
        // hull is at least as long as the curve, so this covers both the samples and the output
        // points before any are stored. A cubic with hull 100 at spacing 5 costs 108 + 20 + 1 =
        // 129.
        size_t cost = dense + static_cast<size_t>(hull / spacing_) + 1;
        if (cost > budget_) {
            error_ = "too much geometry (sizes too large?)";
            return false;
        }
        budget_ -= cost;

        dense_.clear();
        lengths_.clear();
        dense_.push_back(from);
        lengths_.push_back(0);
        for (size_t i = 1; i <= dense; ++i) {
            float t = static_cast<float>(i) / dense;
            Vec2 p = i == dense ? s.end
                     : s.kind == PathSegment::Kind::Quad ? quadAt(from, s.c1, s.end, t)
                                                          : cubicAt(from, s.c1, s.c2, s.end, t);
            lengths_.push_back(lengths_.back() + Vec2::distance(dense_.back(), p));
            dense_.push_back(p);
        }
        float total = lengths_.back();
        if (total < 1e-6f) return true;
        // Rounding makes the steps even instead of leaving a short remainder: a line of length 12
        // at spacing 5 gives n = 2 and points at 6 and 12.
        size_t n = std::max<size_t>(1, static_cast<size_t>(std::lround(total / spacing_)));
        size_t j = 1;
        for (size_t k = 1; k < n; ++k) {
            // Targets grow with k, so j moves forward and never restarts.
            float target = total * static_cast<float>(k) / n;
            while (j + 1 < dense_.size() && lengths_[j] < target) ++j;
            float span = lengths_[j] - lengths_[j - 1];
            float t = span > 0 ? (target - lengths_[j - 1]) / span : 0;
            pts.push_back(Vec2::lerp(dense_[j - 1], dense_[j], t));
        }
        pts.push_back(s.end);
        return true;
    }

private:
    float spacing_;
    bool splitLines_;
    size_t& budget_;
    std::string& error_;
    std::vector<Vec2> dense_;
    std::vector<float> lengths_;
};

// An affine map of the control points maps the whole curve, so spacing can be measured after the
// transform.
PathSegment transformed(const PathSegment& s, const Affine2& m) {
    return {s.kind, m.apply(s.c1), m.apply(s.c2), m.apply(s.end)};
}

}  // namespace

// A false result can leave contours of earlier subpaths in out, and the budget they used stays
// spent.
bool PathFlattener::flatten(const PathData& path, const Affine2& m, float spacing, size_t& budget,
                            std::vector<Contour>& out, std::string& error, bool splitLines) {
    if (!m.isFinite()) {
        error = "transform is not finite";
        return false;
    }
    Flattener f(spacing, splitLines, budget, error);
    for (const Subpath& sub : path.subpaths) {
        Vec2 start = m.apply(sub.start);
        if (!inRange(start)) {
            error = "coordinates out of range";
            return false;
        }
        Contour c;
        c.closed = sub.closed;
        c.points.push_back(start);
        Vec2 from = start;
        for (const PathSegment& seg : sub.segments) {
            PathSegment t = transformed(seg, m);
            if (!f.segment(t, from, c.points)) return false;
            from = t.end;
        }
        if (sub.closed) {
            // The closing line is handled and charged like a drawn one. If the path already came
            // back to start, it adds nothing and the check below removes the drawn duplicate.
            PathSegment back{PathSegment::Kind::Line, {}, {}, start};
            if (!f.segment(back, from, c.points)) return false;
            // The closing point repeats the start; a closed contour keeps it only once.
            if (c.points.size() > 1 && Vec2::distance(c.points.back(), start) < 1e-4f) c.points.pop_back();
        }
        if (c.points.size() >= 2) out.push_back(std::move(c));
    }
    return true;
}

}  // namespace game
