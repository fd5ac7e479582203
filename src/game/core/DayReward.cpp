/*
 * Pays a day's cash by comparing the next day number with the one stored at the last payment.
 */
#include "game/core/DayReward.h"

#include <climits>

#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/Wallet.h"

namespace game {

bool DayReward::pay(int amount) {
    const long long day = static_cast<long long>(eng::Prefs::getInt(keys::topLevelNumber)) + 1;
    if (eng::Prefs::getInt(kPaidDayKey) == day) return false;
    // Opened before both writes, so cash and paid day belong to one transaction.
    eng::PrefsTransaction paid;
    Wallet::add(amount);
    eng::Prefs::setInt(kPaidDayKey, static_cast<int>(day > INT_MAX ? INT_MAX : day));
    return true;
}

}  // namespace game
