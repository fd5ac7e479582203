// Vibrates the device. The desktop build has no motor, so it records the call
// (for tests) and writes a debug line instead. It does not read the game's
// "vibration" setting: callers test that first.
#pragma once

namespace eng {

class Vibrator {
public:
    // A duration of zero or less is no vibration and is not recorded.
    static void vibrate(int ms);

    static int vibrateCount();
    static int lastDurationMs();
    static void reset();
};

}  // namespace eng
