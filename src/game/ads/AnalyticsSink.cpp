/*
 * Stamps each analytics event with game time, appends it as a JSON line while the log file is
 * open, and keeps it in a bounded list in either case. The file and the list are function-local
 * statics shared by all callers. Events written before open() stay in memory and are not replayed
 * into the file.
 */
#include "game/ads/AnalyticsSink.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/DataFiles.h"

namespace game {

namespace {
constexpr size_t kKeep = 8192;
eng::LineLog& file() {
    static eng::LineLog f;
    return f;
}
std::vector<AnalyticsRecord>& memory() {
    static std::vector<AnalyticsRecord> m;
    return m;
}
}  // namespace

bool AnalyticsSink::open(const std::string& dir) { return file().open(dir + "/analytics.jsonl"); }
void AnalyticsSink::close() { file().close(); }

std::string AnalyticsSink::toLine(const AnalyticsRecord& r) {
    nlohmann::ordered_json j;
    // Rounds to milliseconds: 12.34567 becomes 12.346.
    j["t"] = std::round(r.t * 1000.0) / 1000.0;
    j["service"] = r.service;
    j["type"] = r.type;
    j["name"] = r.name;
    j["params"] = r.params;
    // Invalid UTF-8 in a name is replaced rather than thrown on, so a line is always written.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsSink::write(const std::string& service, const std::string& type, const std::string& name,
                          nlohmann::ordered_json params) {
    AnalyticsRecord r{eng::Time::time(), service, type, name, std::move(params)};
    if (file().isOpen()) file().append(toLine(r));
    auto& m = memory();
    // At 8192 records the oldest 4096 go in one step, so the costly shift happens rarely.
    if (m.size() >= kKeep) m.erase(m.begin(), m.begin() + kKeep / 2);
    m.push_back(std::move(r));
}

const std::vector<AnalyticsRecord>& AnalyticsSink::records() { return memory(); }
void AnalyticsSink::clear() { memory().clear(); }

}  // namespace game
