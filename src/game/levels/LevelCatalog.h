// Finds the level files: how many levels each folder holds (0.svg, 1.svg, ... up to the
// first gap) and which file a level resource path names.
#pragma once

#include <string>
#include <string_view>

namespace game {

enum class LevelFolder { Main, Flags, Small };

struct LevelCounts {
    int main = 0;
    int flags = 0;
    int small = 0;

    int of(LevelFolder f) const { return f == LevelFolder::Main ? main : f == LevelFolder::Flags ? flags : small; }
};

class LevelCatalog {
public:
    static constexpr int kMaxLevelsPerFolder = 10000;

    static LevelCounts scan(const std::string& levelsDir);
    static int count(const std::string& levelsDir, LevelFolder folder);

    static const char* folderName(LevelFolder folder);  // "main", "flags", "small"
    static std::string levelPath(const std::string& levelsDir, LevelFolder folder, int index);
    // "Zavrel_Levels/3" -> <levelsDir>/main/3.svg, "Zavrel_Flag_Levels/N" -> flags,
    // "Zavrel_Small_Levels/N" -> small. Empty when it names no level.
    static std::string pathForResource(const std::string& levelsDir, std::string_view resource);
    // The folder and index a resource path names; false when it names no level.
    static bool parseResource(std::string_view resource, LevelFolder& folder, int& index);
};

}  // namespace game
