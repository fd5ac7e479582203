#include "game/levels/FoamLayout.h"

#include <cmath>
#include <algorithm>

namespace game {

using eng::Vec2;

namespace {

// Columns and rows of a grid of `cell` over `b`, in doubles so a huge count cannot overflow.
double cellCount(const eng::Rect& b, float cell) {
    return std::max(1.0, std::ceil(double(b.w) / cell)) * std::max(1.0, std::ceil(double(b.h) / cell));
}

std::vector<FoamPart> cellsOver(const std::function<bool(Vec2)>& inside, const eng::Rect& b, float cell) {
    std::vector<FoamPart> out;
    int cols = std::max(1, static_cast<int>(std::ceil(b.w / cell)));
    int rows = std::max(1, static_cast<int>(std::ceil(b.h / cell)));
    // Rounding up can make the grid larger than the bounds, so it is centred on them to share the
    // surplus between both sides.
    Vec2 origin = b.center() - Vec2{cols * cell, rows * cell} * 0.5f;
    constexpr int kProbe = 4;  // probes per side of a cell
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Vec2 corner = origin + Vec2{c * cell, r * cell};
            bool touches = false;
            for (int i = 0; i < kProbe * kProbe && !touches; ++i) {
                // Probes sit at 1/8, 3/8, 5/8 and 7/8 of each side.
                Vec2 p = corner + Vec2{(i % kProbe + 0.5f) * cell / kProbe, (i / kProbe + 0.5f) * cell / kProbe};
                touches = inside(p);
            }
            if (touches) out.push_back({corner + Vec2{cell, cell} * 0.5f, cell * FoamLayout::kRadiusInCells});
        }
    }
    return out;
}

}  // namespace

std::vector<FoamPart> FoamLayout::layout(const std::function<bool(Vec2)>& inside, eng::Rect bounds) {
    // A flat or tiny tattoo still gets a patch of foam a hand's width across.
    const float minSide = 40;
    if (bounds.w < minSide) {
        bounds.x -= (minSide - bounds.w) / 2;
        bounds.w = minSide;
    }
    if (bounds.h < minSide) {
        bounds.y -= (minSide - bounds.h) / 2;
        bounds.h = minSide;
    }

    float cell = std::sqrt(bounds.w * bounds.h / kTargetParts);
    std::vector<FoamPart> best;
    if (!(cell > 0) || !std::isfinite(cell)) return best;
    int bestMiss = -1;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Each finer grid has up to four times the cells; past the budget, stop looking.
        if (cellCount(bounds, cell) > kMaxCells) break;
        std::vector<FoamPart> parts = cellsOver(inside, bounds, cell);
        int n = static_cast<int>(parts.size());
        int miss = n < kMinParts ? kMinParts - n : n > kMaxParts ? n - kMaxParts : 0;
        if (bestMiss < 0 || miss < bestMiss) {
            best = std::move(parts);
            bestMiss = miss;
        }
        if (miss == 0) break;
        // Fewer cells touch a sparse region than its bounds suggest: scale by the ratio.
        float ratio = std::sqrt(std::max(1, n) / static_cast<float>(kTargetParts));
        cell *= std::clamp(ratio, 0.5f, 2.0f);
    }
    return best;
}

}  // namespace game
