// A uniform grid over a fixed set of boxes, for finding the few static colliders near a
// moving one without testing them all.
//
// The cell size follows the typical box (about twice the median extent) and the cell count
// stays proportional to the number of boxes. Boxes that would cover many cells (a large
// polygon behind small coverage points) go to a short side list that every query checks.
// Cells are stored flat (one offset table and one index array), so a rebuild is two passes
// over the boxes and reuses its memory.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class BroadPhaseGrid {
public:
    // Replaces the content; box i is reported as index i. Boxes with a non-finite corner
    // are left out.
    void build(const std::vector<Rect>& boxes);
    void clear();

    // Calls fn(index) once for each box overlapping `area` (touching counts).
    template <class Fn>
    void query(const Rect& area, Fn&& fn) const;

    size_t size() const { return boxes_.size(); }
    float cellSize() const { return cell_; }
    int columns() const { return nx_; }
    int rows() const { return ny_; }
    size_t largeCount() const { return large_.size(); }
    // The union of every box (empty when there is none).
    const Rect& extent() const { return extent_; }

private:
    void cellRange(const Rect& r, int& x0, int& y0, int& x1, int& y1) const;

    std::vector<Rect> boxes_;
    std::vector<uint32_t> cellStart_;  // nx*ny + 1 offsets into items_
    std::vector<uint32_t> items_;
    std::vector<uint32_t> large_;
    std::vector<float> extents_;   // scratch for the rebuild
    std::vector<uint32_t> fill_;   // scratch for the rebuild
    mutable std::vector<uint32_t> stamp_;  // per box: last query that reported it
    mutable uint32_t query_ = 0;
    Rect extent_{};
    float cell_ = 1;
    int nx_ = 0, ny_ = 0;
};

template <class Fn>
void BroadPhaseGrid::query(const Rect& a, Fn&& fn) const {
    if (boxes_.empty()) return;
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.w) && std::isfinite(a.h))) return;
    for (uint32_t i : large_)
        if (boxes_[i].overlaps(a)) fn(i);
    if (nx_ == 0 || !a.overlaps(extent_)) return;
    if (++query_ == 0) {  // wrapped: old stamps could collide with new queries
        std::fill(stamp_.begin(), stamp_.end(), 0);
        query_ = 1;
    }
    int x0, y0, x1, y1;
    cellRange(a, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            size_t c = static_cast<size_t>(y) * nx_ + x;
            for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                uint32_t i = items_[k];
                if (stamp_[i] == query_) continue;
                stamp_[i] = query_;
                if (boxes_[i].overlaps(a)) fn(i);
            }
        }
}

}  // namespace eng
