/*
 * Formats analytics events as text lines, logs them and appends them to one process-wide list that
 * readers get by reference.
 */
#include "game/ads/FirebaseInitialize.h"

#include "engine/core/Log.h"

namespace game {

namespace {
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}
// Trimming comes before the append, so at 4096 lines the next event drops the oldest 2048 and
// leaves 2049.
void record(std::string line) {
    eng::Log::debug("analytics: " + line);
    // Bounded so a long autoplay run does not grow without end.
    if (events().size() >= 4096) events().erase(events().begin(), events().begin() + 2048);
    events().push_back(std::move(line));
}
}  // namespace

void FirebaseInitialize::designEvent(const std::string& name) { record("design " + name); }

void FirebaseInitialize::progressionEvent(const std::string& status, const std::string& name) {
    record("progression " + status + " " + name);
}

const std::vector<std::string>& FirebaseInitialize::recorded() { return events(); }
void FirebaseInitialize::clearRecorded() { events().clear(); }

}  // namespace game
