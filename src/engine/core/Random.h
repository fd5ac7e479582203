// The engine's random generator: one seeded stream per run, so a run with the same
// --seed plays the same way.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void seed(uint64_t s) { engine().seed(s); }
    // Integer in [min, maxExclusive); min when the range is empty.
    static int range(int min, int maxExclusive);
    // Float in [min, max].
    static float range(float min, float max);
    static float value() { return range(0.0f, 1.0f); }
    static std::mt19937_64& engine();
};

}  // namespace eng
