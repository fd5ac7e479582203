// Lays the foam parts of the soap stage: a grid of overlapping circles over the tattoo,
// sized so that a level has between kMinParts and kMaxParts of them.
#pragma once

#include <functional>
#include <vector>

#include "game/levels/LevelData.h"

namespace game {

class FoamLayout {
public:
    static constexpr int kMinParts = 15;
    static constexpr int kMaxParts = 40;
    static constexpr int kTargetParts = 28;
    // Radius of a part, in grid cells: more than half a diagonal, so circles leave no gap.
    static constexpr float kRadiusInCells = 0.75f;

    // The largest grid tried: a region so small or thin that a finer grid would be needed
    // to find it gets no foam instead of a layout that never ends.
    static constexpr long kMaxCells = 4096;

    // One circle per grid cell over `bounds` that touches the region `inside`. Empty when
    // no grid within kMaxCells touches the region (the caller rejects such a level).
    static std::vector<FoamPart> layout(const std::function<bool(eng::Vec2)>& inside, eng::Rect bounds);
};

}  // namespace game
