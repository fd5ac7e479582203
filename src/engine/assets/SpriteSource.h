// One SVG art file found under the asset folder, read into memory and hashed.
// Its sprite name is the path below the asset folder without the extension,
// with '/' separators: assets/ui/button_green.svg -> "ui/button_green".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct SpriteSource {
    std::string name;
    std::string path;
    std::string text;
    uint64_t hash = 0;

    // The folder of level geometry, which the game reads itself and which is
    // not art.
    static constexpr const char* kLevelsFolder = "levels";

    // Every .svg under assetDir except the levels folder, sorted by name.
    // A missing folder gives an empty list; unreadable files are logged and
    // left out.
    static std::vector<SpriteSource> scan(const std::string& assetDir);
    // "ui/button_green.svg" -> "ui/button_green".
    static std::string nameForPath(const std::string& relativePath);
};

}  // namespace eng
