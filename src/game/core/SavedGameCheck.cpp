#include "game/core/SavedGameCheck.h"

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

struct Range {
    const char* key;
    int lo, hi;
};

// Counters and indices: never negative, and one below the limit so that the day number
// ("topLevelNumber" + 1) and the next index can always be formed.
constexpr Range kRanges[] = {
    {keys::topLevelNumber, 0, INT_MAX - 1},
    {keys::zavrelCurrentLevel, 0, INT_MAX - 1},
    {keys::zavrelCurrentCharacter, 0, INT_MAX - 1},
    {keys::happyCustomerAnimIndex, 0, INT_MAX - 1},
    {keys::currentLevelForCatalog, 0, INT_MAX - 1},
};

}  // namespace

int SavedGameCheck::clampRanges() {
    int changed = 0;
    for (const Range& r : kRanges) {
        if (!eng::Prefs::hasKey(r.key)) continue;
        const int v = eng::Prefs::getInt(r.key, r.lo);
        const int c = v < r.lo ? r.lo : v > r.hi ? r.hi : v;
        if (c == v) continue;
        eng::Log::warning(std::string("saved game: '") + r.key + "' was " + std::to_string(v) +
                          ", outside " + std::to_string(r.lo) + ".." + std::to_string(r.hi) + "; using " +
                          std::to_string(c));
        eng::Prefs::setInt(r.key, c);
        ++changed;
    }
    return changed;
}

}  // namespace game
