/*
 * Turns the ad option text into fault settings and holds the run's one shared ad configuration.
 * parse() walks the comma-separated items, reads each value with number() and checks it against a
 * table that ties a key to its field and allowed range. The first bad item ends the walk with an
 * error text, and values stored from earlier items stay in place.
 */
#include "game/ads/AdFaults.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace game {

namespace {
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be a number: "0.5x" leaves end at the x and is refused. out == out fails
    // only for NaN, which would otherwise slip through the range test in parse(), where both
    // comparisons with NaN are false.
    return errno == 0 && end && *end == '\0' && out == out;
}
}  // namespace

bool AdFaults::parse(const std::string& text, AdFaults& out, std::string& error) {
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        // Empty items are skipped, so an empty text and "fill=1,," both parse.
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string::npos) {
            error = "expected KEY=VALUE, got '" + item + "'";
            return false;
        }
        std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        double v;
        if (!number(value, v)) {
            error = "bad number for " + key + ": '" + value + "'";
            return false;
        }
        struct Field {
            const char* name;
            double* field;
            double lo, hi;
        };
        const Field fields[] = {{"fill", &out.fill, 0, 1},
                                {"latency", &out.latency, 0, 3600},
                                {"show_fail", &out.show_fail, 0, 1},
                                {"duplicate_reward", &out.duplicate_reward, 0, 1},
                                {"late_reward", &out.late_reward, 0, 1},
                                {"no_close", &out.no_close, 0, 1},
                                {"video_seconds", &out.video_seconds, 0.5, 600}};
        bool known = false;
        for (const Field& f : fields) {
            if (key != f.name) continue;
            known = true;
            if (v < f.lo || v > f.hi) {
                std::ostringstream m;
                m << key << " must be within " << f.lo << ".." << f.hi << ", got " << value;
                error = m.str();
                return false;
            }
            *f.field = v;
        }
        if (!known) {
            error = "unknown key '" + key + "'";
            return false;
        }
    }
    return true;
}

AdsConfig& AdsConfig::current() {
    static AdsConfig c;
    return c;
}

}  // namespace game
