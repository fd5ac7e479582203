/*
 * Takes the day from the hub's hook, or else from saved progress.
 */
#include "game/shop/HubHooks.h"

#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

int HubHooks::day() const {
    if (currentDay) return currentDay();
    return eng::Prefs::getInt(keys::topLevelNumber) + 1;
}

}  // namespace game
