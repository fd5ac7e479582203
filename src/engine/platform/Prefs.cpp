/*
 * Owns the one global store, created lazily by store() whenever the slot is empty.
 */
#include "engine/platform/Prefs.h"

namespace eng {

namespace {
std::unique_ptr<PrefsStore>& current() {
    static std::unique_ptr<PrefsStore> s;
    return s;
}
}  // namespace

// Destroys the previous store, so references obtained from store() end here.
void Prefs::install(std::unique_ptr<PrefsStore> store) { current() = std::move(store); }

PrefsStore& Prefs::store() {
    auto& s = current();
    if (!s) s = PrefsStore::openInMemory();
    return *s;
}

}  // namespace eng
