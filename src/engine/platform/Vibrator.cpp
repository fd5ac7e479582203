/*
 * Logs each vibration request and keeps a count and the last duration in globals; a zero or
 * negative duration changes neither.
 */
#include "engine/platform/Vibrator.h"

#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
int gCount = 0;
int gLastMs = 0;
}  // namespace

void Vibrator::vibrate(int ms) {
    if (ms <= 0) return;
    ++gCount;
    gLastMs = ms;
    Log::debug("vibrate " + std::to_string(ms) + " ms");
}

int Vibrator::vibrateCount() { return gCount; }
int Vibrator::lastDurationMs() { return gLastMs; }

void Vibrator::reset() {
    gCount = 0;
    gLastMs = 0;
}

}  // namespace eng
