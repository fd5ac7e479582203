// Reads one level: its SVG plus the JSON sidecar beside it (same name, .json).
// Never throws; a bad level comes back as an error that names the file and the problem,
// and the caller logs it and falls back to level 0.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/levels/LevelData.h"

namespace game {

class LevelFile {
public:
    static constexpr size_t kMaxSvgBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxSidecarBytes = 256 * 1024;

    static LevelLoadResult load(const std::string& svgPath);

    // The same from text already in memory. `sidecar` may be null (no sidecar); `path`
    // names the level in messages and gives its default name and sprite.
    static LevelLoadResult parse(std::string_view svg, const std::string* sidecar, const std::string& path);

    // "levels/main/3.svg" -> "levels/main/3.json".
    static std::string sidecarPath(const std::string& svgPath);
};

}  // namespace game
