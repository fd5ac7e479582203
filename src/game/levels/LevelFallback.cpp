/*
 * Tries the file the resource names, then walks candidate files in order and returns the first
 * that loads, paired with its path. LevelCatalog supplies the folder, index and count that steer
 * the walk, and tryLoad turns a failed read into a log line and nullopt so the search can carry
 * on.
 */
#include "game/levels/LevelFallback.h"

#include "engine/core/Log.h"
#include "game/levels/LevelCatalog.h"
#include "game/levels/LevelFile.h"

namespace game {

namespace {

std::optional<LevelData> tryLoad(const std::string& file) {
    LevelLoadResult r = LevelFile::load(file);
    if (r.ok()) return std::move(r.level);
    eng::Log::error("level " + file + " cannot be played: " + r.error);
    return std::nullopt;
}

}  // namespace

std::optional<LevelFallback::Loaded> LevelFallback::load(const std::string& levelsDir, const std::string& resource) {
    LevelFolder folder = LevelFolder::Main;
    // Stays -1 when the resource does not parse, which the checks below take as "no index known".
    int index = -1;
    if (LevelCatalog::parseResource(resource, folder, index)) {
        const std::string file = LevelCatalog::levelPath(levelsDir, folder, index);
        if (auto level = tryLoad(file)) return Loaded{std::move(*level), file};
    } else {
        eng::Log::error("no level file for " + resource);
    }

    // The next playable level of the same kind, then the main levels from the first.
    auto searchFolder = [&](LevelFolder f, int start) -> std::optional<Loaded> {
        const int count = LevelCatalog::count(levelsDir, f);
        for (int step = 0; step < count; ++step) {
            // With count 5 and index 3 the start is 4, so the order is 4, 0, 1, 2, and 3 is
            // skipped. An empty folder never enters the loop, so count is not zero here.
            const int i = ((start < 0 ? 0 : start) + step) % count;
            if (f == folder && i == index) continue;  // the one that already failed
            const std::string file = LevelCatalog::levelPath(levelsDir, f, i);
            if (auto level = tryLoad(file)) {
                eng::Log::error("playing " + file + " instead of " + resource);
                return Loaded{std::move(*level), file};
            }
        }
        return std::nullopt;
    };
    if (index >= 0)
        if (auto l = searchFolder(folder, index + 1)) return l;
    // A known main index has already had the whole main folder searched above.
    if (folder != LevelFolder::Main || index < 0)
        if (auto l = searchFolder(LevelFolder::Main, 0)) return l;
    eng::Log::error("no playable level was found for " + resource);
    return std::nullopt;
}

}  // namespace game
