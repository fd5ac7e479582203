// Puts a level together from its SVG geometry and its sidecar settings: applies the
// settings, fills in the defaults and derives what the game needs from the geometry
// (zoom, coverage points, foam parts, patch points).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/levels/LevelSidecar.h"
#include "game/levels/SvgLevelReader.h"

namespace game {

// Where a level comes from, for its default name and sprite: "main" and "3" for main/3.svg.
struct LevelOrigin {
    std::string folder;
    std::string stem;
};

class LevelAssembler {
public:
    static constexpr float kBlobBaseRadius = 12;  // paint blob radius at blobScale 1
    static constexpr size_t kMaxCoveragePoints = 3000;
    static constexpr size_t kMaxPatchPoints = 2000;
    static constexpr float kDefaultLineWidth = 6;
    static constexpr float kZoomFill = 0.7f;  // a zoomed spline fills this much of the view
    static constexpr float kMinZoom = 1, kMaxZoom = 2.0f;
    // Below this size (in units, and as a share of the view) a drawing is warned about as
    // too small to play; sketch paths shorter than a quarter of it as too short to trace.
    static constexpr float kMinPlayableSide = 24;
    static constexpr float kMinPlayableShare = 0.04f;

    static std::optional<LevelData> assemble(SvgLevel&& svg, const SidecarSettings& settings,
                                             const LevelOrigin& origin, std::string& error,
                                             std::vector<std::string>& warnings);

    // The zoom that centres `bounds` in a view of `viewSize` and enlarges it to fill most
    // of it: {position, scale}.
    static std::pair<eng::Vec3, eng::Vec3> zoomOnto(const eng::Rect& bounds, eng::Vec2 viewSize);
    // Swatches when a step names none: ink black, the actual colour, its opposite hue.
    static std::vector<eng::Color> defaultSelectionColours(eng::Color actual);
};

}  // namespace game
