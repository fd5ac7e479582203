// The JSON sidecar of a level: what the geometry cannot say (colours to offer, speeds,
// zoom, flags). Every key is optional; what is missing stays unset here and takes its
// default when the level is assembled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/levels/LevelData.h"

namespace game {

// Which spline or area an entry is for: its position (array form) or its id (object form).
struct SidecarKey {
    int index = -1;
    std::string id;

    bool matches(int i, const std::string& name) const { return index >= 0 ? index == i : id == name; }
    std::string describe() const { return index >= 0 ? "entry " + std::to_string(index) : "\"" + id + "\""; }
};

struct SplineSettings {
    SidecarKey key;
    std::optional<float> speed, penZRotation, lineWidth;
    std::optional<eng::Vec3> zoomPosition, zoomScale, penStartPosition, innerPenPosition;
    std::optional<eng::Color> lineColour;
};

struct StepSettings {
    SidecarKey key;
    std::optional<std::vector<eng::Color>> selectionColours;
    std::optional<float> blobScale;
    std::optional<eng::Color> nibColour;
    std::optional<eng::Vec3> zoomPosition, zoomScale;
};

struct SidecarSettings {
    std::optional<std::string> levelName, sprite;
    std::optional<float> lineWidth, blobScale;
    std::optional<eng::Color> lineColour;
    std::optional<bool> isSoapPartCleaning, isDisableSolidPNG, isFirstTattoClean, complicated;
    std::optional<eng::Vec3> defaultPosition, defaultScale, levelCompletePosition, levelCompleteScale;
    std::optional<RemovalKind> removalKind;
    std::optional<float> patchRadius, ointmentRadius;
    std::vector<SplineSettings> splines;
    std::vector<StepSettings> areas;
};

class LevelSidecar {
public:
    // False with the reason in error for invalid JSON or a key of the wrong type or
    // value. Unknown keys go to warnings. Never throws.
    static bool parse(std::string_view text, SidecarSettings& out, std::string& error,
                      std::vector<std::string>& warnings);
};

}  // namespace game
