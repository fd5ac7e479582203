/*
 * Draws integers and floats from one shared generator, created on first use with a fixed seed; an
 * empty range returns min without drawing.
 */
#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(12345);
    return e;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(engine());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(engine());
}

}  // namespace eng
