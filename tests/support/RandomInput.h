// Random human-like input for the property tests: one seeded generator per run, the draws
// a gesture is made of, and the log of the gestures made, which a failure prints so the
// run can be replayed by reading it.
#pragma once

#include <random>
#include <sstream>
#include <string>

#include "engine/core/Transform.h"
#include "support/AuthoredLevels.h"

namespace testsupport {

class RandomInput {
public:
    explicit RandomInput(unsigned seed) : rng_(seed) {}
    // Run `run` of level `c`: each test passes its own strides, so the tests' sequences
    // differ; the log starts with the level and the run.
    RandomInput(const LevelCase& c, int run, unsigned runStride, unsigned levelStride)
        : rng_(static_cast<unsigned>(run) * runStride + static_cast<unsigned>(c.index) * levelStride +
               static_cast<unsigned>(c.folder)) {
        log << nameOf(c) << " seed " << run << ":";
    }

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float unit() { return std::uniform_real_distribution<float>(0, 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    unsigned next() { return static_cast<unsigned>(rng_()); }
    // A point within `halfWidth` and `halfHeight` of the screen's centre.
    eng::Vec2 pointWithin(float halfWidth, float halfHeight) {
        const float x = -halfWidth + unit() * 2 * halfWidth;
        const float y = -halfHeight + unit() * 2 * halfHeight;
        return {x, y};
    }
    std::string story() const { return log.str(); }

    std::ostringstream log;

private:
    std::mt19937 rng_;
};

}  // namespace testsupport
