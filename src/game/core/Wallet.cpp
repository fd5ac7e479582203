/*
 * Keeps the cash in one stored integer; add and spend read it through cash() and write through
 * set, which saves first and then tells the listeners.
 */
#include "game/core/Wallet.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

std::vector<Wallet::Entry>& Wallet::listeners() {
    static std::vector<Entry> list;
    return list;
}

int Wallet::cash() {
    int v = eng::Prefs::getInt(keys::myWalletPoints);
    if (v < 0) {
        eng::Log::warning("wallet: saved cash " + std::to_string(v) + " is negative; reading 0");
        return 0;
    }
    return v;
}

void Wallet::set(int value) {
    // The raw stored value is compared, not cash(): with -5 saved, add(0) still writes 0 and tells
    // the listeners.
    int before = eng::Prefs::getInt(keys::myWalletPoints);
    eng::Prefs::setInt(keys::myWalletPoints, value);
    if (before == value) return;
    // A copy, so a listener may add or remove listeners while it is told.
    std::vector<Entry> now = listeners();
    for (auto& e : now)
        if (e.fn) e.fn(value);
}

int Wallet::add(int amount) {
    // Summed in 64 bits, so 2147483647 + 1 clamps to kMax instead of overflowing.
    std::int64_t next = static_cast<std::int64_t>(cash()) + amount;
    next = std::clamp<std::int64_t>(next, 0, kMax);
    set(static_cast<int>(next));
    return static_cast<int>(next);
}

bool Wallet::spend(int price) {
    if (price < 0) return false;
    int have = cash();
    if (have < price) return false;
    set(have - price);
    return true;
}

int Wallet::listen(Listener listener) {
    static int nextId = 0;
    // Ids start at 1, so a holder's initial 0 matches no listener.
    int id = ++nextId;
    listeners().push_back({id, std::move(listener)});
    return id;
}

void Wallet::unlisten(int id) {
    auto& l = listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Entry& e) { return e.id == id; }), l.end());
}

}  // namespace game
