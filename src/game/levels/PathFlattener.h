// Turns path geometry into polylines with points about `spacing` units apart, after
// applying a transform. Segment end points (corners) are always kept.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/levels/Affine2.h"
#include "game/levels/LevelData.h"
#include "game/levels/PathData.h"

namespace game {

class PathFlattener {
public:
    // Coordinates beyond this, after the transform, are taken as bad data.
    static constexpr float kMaxCoordinate = 100000.0f;

    // `budget` is the number of points still allowed (shared by a whole level, so a
    // file with absurd sizes stops instead of filling memory); it is counted down.
    // Subpaths that collapse to a single point are dropped. False with a reason in
    // error for out-of-range coordinates or a spent budget. Straight segments are split
    // into `spacing` pieces only with splitLines (pen paths); fills keep them whole.
    static bool flatten(const PathData& path, const Affine2& transform, float spacing,
                        size_t& budget, std::vector<Contour>& out, std::string& error,
                        bool splitLines = true);
};

}  // namespace game
