// Places the invisible coverage points of an area: a grid spaced by the tool's radius,
// so one blob covers about three points and the player has to pass over the whole area,
// plus a row along every border moved slightly inside, so edges must be painted too.
#pragma once

#include <cstddef>
#include <vector>

#include "game/levels/LevelData.h"

namespace game {

struct CoverageResult {
    std::vector<CoveragePoint> points;
    float spacing = 0;     // the spacing used; larger than asked when thinned
    bool thinned = false;  // there would have been more than maxPoints
};

class CoverageSampler {
public:
    // All in spacings: border points sit kBorderInset inside, kBorderStep apart; grid
    // points nearer than kMinGap to a border point are left out.
    static constexpr float kBorderInset = 0.3f;
    static constexpr float kBorderStep = 0.7f;
    static constexpr float kMinGap = 0.5f;
    static constexpr float kPointRadius = 0.25f;  // radius of each point

    // Every point is inside `area` (outside its holes). An area too small for the grid
    // still gets one point when any inside point can be found.
    static CoverageResult sample(const std::vector<Polygon>& area, float spacing, size_t maxPoints);
};

}  // namespace game
