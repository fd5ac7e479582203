// Where the three analytics services deliver their events: one JSON object per line in
// analytics.jsonl beside the saved game,
//   {"t": <game seconds>, "service": "game"|"app"|"attribution",
//    "type": "design"|"progression"|"ad"|"event"|"revenue"|"property", "name": ..., "params": {...}}
// Without an open file the events are only kept in memory (tests read them there).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct AnalyticsRecord {
    double t = 0;
    std::string service, type, name;
    nlohmann::ordered_json params;
};

class AnalyticsSink {
public:
    // Appends to <dir>/analytics.jsonl from now on (repairing a torn last line).
    static bool open(const std::string& dir);
    static void close();
    static void write(const std::string& service, const std::string& type, const std::string& name,
                      nlohmann::ordered_json params = nlohmann::ordered_json::object());
    // The most recent records (bounded), oldest first.
    static const std::vector<AnalyticsRecord>& records();
    static void clear();
    static std::string toLine(const AnalyticsRecord& r);
};

}  // namespace game
