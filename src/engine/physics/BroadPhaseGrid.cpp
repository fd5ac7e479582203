/*
 * Sorts boxes into uniform grid cells so that a query looks only at the cells its area covers.
 * build derives the cell size from the median box, then counts and places indices into one flat
 * array, with wide boxes set aside in a list of their own. cellRange maps rectangles to cells for
 * building and querying alike, so both agree on where a box belongs. It reads the extent, cell
 * size and grid dimensions, which build must settle before the first call.
 */
#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A box covering more cells than this is kept in the side list.
constexpr int kMaxCellsPerBox = 16;

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

}  // namespace

void BroadPhaseGrid::clear() {
    boxes_.clear();
    cellStart_.clear();
    items_.clear();
    large_.clear();
    stamp_.clear();
    nx_ = ny_ = 0;
    extent_ = {};
}

void BroadPhaseGrid::cellRange(const Rect& r, int& x0, int& y0, int& x1, int& y1) const {
    // Clamp in floating point first: a box far outside must not overflow the int cast.
    auto col = [&](float x) {
        return static_cast<int>(std::clamp(std::floor((x - extent_.x) / cell_), 0.0f, static_cast<float>(nx_ - 1)));
    };
    auto row = [&](float y) {
        return static_cast<int>(std::clamp(std::floor((y - extent_.y) / cell_), 0.0f, static_cast<float>(ny_ - 1)));
    };
    x0 = col(r.x);
    x1 = col(r.x + r.w);
    y0 = row(r.y);
    y1 = row(r.y + r.h);
}

void BroadPhaseGrid::build(const std::vector<Rect>& boxes) {
    boxes_ = boxes;
    large_.clear();
    items_.clear();
    stamp_.assign(boxes_.size(), 0);
    query_ = 0;
    nx_ = ny_ = 0;

    // Extent and typical size of the usable boxes.
    std::vector<float>& extents = extents_;
    extents.clear();
    bool any = false;
    Vec2 lo, hi;
    for (const Rect& b : boxes_) {
        // A skipped box still occupies its index, so reported numbers match the caller's list.
        if (!finite(b)) continue;
        if (!any) {
            lo = b.min();
            hi = b.max();
            any = true;
        } else {
            lo = {std::min(lo.x, b.x), std::min(lo.y, b.y)};
            hi = {std::max(hi.x, b.x + b.w), std::max(hi.y, b.y + b.h)};
        }
        extents.push_back(std::max(b.w, b.h));
    }
    if (!any) {
        extent_ = {};
        cellStart_.assign(1, 0);
        return;
    }
    extent_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    std::nth_element(extents.begin(), extents.begin() + extents.size() / 2, extents.end());
    float median = extents[extents.size() / 2];
    // The lower limit of 1 keeps the divisions valid when the boxes are mere points.
    cell_ = std::max(median * 2.0f, 1.0f);
    // Keep the cell count near the box count, so a few far-flung boxes cannot make the
    // table huge.
    const double maxCells = std::max<double>(1024.0, 4.0 * static_cast<double>(boxes_.size()));
    // Each round widens the cells by half. An extent of 1000 by 1000 with cell size 2 and a limit
    // of 1024 starts at 501 by 501 cells and settles after seven rounds at about 34.2, giving 30
    // by 30.
    for (;;) {
        double cx = std::floor(extent_.w / cell_) + 1, cy = std::floor(extent_.h / cell_) + 1;
        if (cx * cy <= maxCells) {
            nx_ = static_cast<int>(cx);
            ny_ = static_cast<int>(cy);
            break;
        }
        cell_ *= 1.5f;
    }

    // Two passes: count per cell, then place (a counting sort by cell).
    const size_t cells = static_cast<size_t>(nx_) * ny_;
    cellStart_.assign(cells + 1, 0);
    auto forCells = [&](const Rect& b, auto&& fn) {
        int x0, y0, x1, y1;
        cellRange(b, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) fn(static_cast<size_t>(y) * nx_ + x);
    };
    auto isLarge = [&](const Rect& b) {
        int x0, y0, x1, y1;
        cellRange(b, x0, y0, x1, y1);
        return (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox;
    };
    for (uint32_t i = 0; i < boxes_.size(); ++i) {
        const Rect& b = boxes_[i];
        if (!finite(b)) continue;
        if (isLarge(b)) {
            large_.push_back(i);
            continue;
        }
        // Counting one slot up lets the running sum below turn counts 2, 0, 3 into starts 0, 2, 2,
        // 5.
        forCells(b, [&](size_t c) { ++cellStart_[c + 1]; });
    }
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    items_.resize(cellStart_[cells]);
    std::vector<uint32_t>& fill = fill_;
    // A copy of the starts serves as write cursors, since queries need cellStart_ unchanged.
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    size_t li = 0;
    for (uint32_t i = 0; i < boxes_.size(); ++i) {
        const Rect& b = boxes_[i];
        if (!finite(b)) continue;
        // large_ was filled in ascending order, so a single advancing cursor recognises its
        // members.
        if (li < large_.size() && large_[li] == i) {
            ++li;
            continue;
        }
        forCells(b, [&](size_t c) { items_[fill[c]++] = i; });
    }
}

}  // namespace eng
