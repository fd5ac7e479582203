/*
 * Holds the installed store in one function-local pointer, created in memory on first use if
 * empty, and builds the two counters as a read, a clamp and a write through setInt.
 */
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::unique_ptr<PrefsStore>& current() {
    static std::unique_ptr<PrefsStore> s;
    return s;
}
}  // namespace

void Prefs::install(std::unique_ptr<PrefsStore> store) { current() = std::move(store); }

PrefsStore& Prefs::store() {
    auto& s = current();
    if (!s) s = PrefsStore::openInMemory();
    return *s;
}

int Prefs::addCount(std::string_view key, long long delta) {
    long long stored = getInt(key);
    if (stored < 0) {
        Log::warning("prefs: saved count '" + std::string(key) + "' is " + std::to_string(stored) + "; using 0");
        stored = 0;
    }
    // The sum is clamped before it is narrowed to int: stored 5 with delta -8 gives 0.
    int next = static_cast<int>(std::clamp<long long>(stored + delta, 0, INT_MAX));
    setInt(key, next);
    return next;
}

int Prefs::addSaturated(std::string_view key, long long delta) {
    // Widened before adding, so INT_MAX plus 1 is clamped instead of overflowing int.
    long long sum = static_cast<long long>(getInt(key)) + delta;
    int next = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    setInt(key, next);
    return next;
}

}  // namespace eng
