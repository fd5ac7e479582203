// Game clock. The engine advances it once per frame; everything timed reads it from here,
// never from the wall clock, so a headless run on a fixed step is exactly repeatable.
#pragma once

namespace eng {

class Time {
public:
    static float deltaTime() { return delta_; }             // scaled
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }                  // scaled, since start
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return scale_; }
    static void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    static long long frameCount() { return frame_; }
    static int targetFrameRate() { return targetFps_; }
    static void setTargetFrameRate(int fps) { targetFps_ = fps; }

    // Called by the engine at the start of a frame with the real elapsed time.
    static void advance(float unscaledDt);
    static void reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline long long frame_ = 0;
    static inline int targetFps_ = 60;
};

}  // namespace eng
