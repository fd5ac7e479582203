// How the house ad networks behave: fill rate, latency and the faults a test can inject.
// Read from --ads KEY=VALUE,... ; "none" runs without ad managers.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct AdFaults {
    double fill = 1.0;             // chance a load succeeds
    double latency = 1.0;          // seconds a load takes
    double show_fail = 0.0;        // chance a show fails to present
    double duplicate_reward = 0.0; // chance the reward callback arrives twice
    double late_reward = 0.0;      // chance the reward arrives after the close
    double no_close = 0.0;         // chance the close callback never comes
    double video_seconds = 5.0;    // length of a rewarded video

    // Parses "key=value,key=value". On a bad text `error` names the problem and the
    // faults keep their defaults for the keys not yet read.
    static bool parse(const std::string& text, AdFaults& out, std::string& error);
};

// The run's ad configuration, set by the program before the first scene is built.
struct AdsConfig {
    bool enabled = false;  // the program turns the networks on; tests build scenes without them
    AdFaults faults;
    uint64_t seed = 1;
    static AdsConfig& current();
};

}  // namespace game
