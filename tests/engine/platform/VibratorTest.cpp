/*
 * Checks that Vibrator logs and counts pulses of positive length and ignores those of zero or
 * less.
 */
#include "engine/platform/Vibrator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

using eng::Vibrator;

TEST(VibratorTest, RecordsPulsesAndIgnoresEmptyOnes) {
    std::vector<std::string> lines;
    eng::Log::setDebugEnabled(true);
    eng::Log::setSink([&](eng::LogLevel, const std::string& text) { lines.push_back(text); });
    Vibrator::reset();

    Vibrator::vibrate(50);
    Vibrator::vibrate(0);
    Vibrator::vibrate(-10);
    Vibrator::vibrate(100);
    EXPECT_EQ(Vibrator::vibrateCount(), 2);
    EXPECT_EQ(Vibrator::lastDurationMs(), 100);
    EXPECT_EQ(lines, (std::vector<std::string>{"vibrate 50 ms", "vibrate 100 ms"}));

    Vibrator::reset();
    EXPECT_EQ(Vibrator::vibrateCount(), 0);
    EXPECT_EQ(Vibrator::lastDurationMs(), 0);
    // The sink refers to the local list, so it must be gone before the test returns.
    eng::Log::setSink({});
}
