// Helpers shared by the audio tests: measurements on clips and a log catcher.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace audio_test {

inline int peak(const eng::AudioClip& c) {
    int p = 0;
    for (int16_t s : c.samples()) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// RMS of both channels over [from, to) seconds, full scale = 1.
inline double rms(const eng::AudioClip& c, double from, double to) {
    int a = std::clamp(static_cast<int>(from * 44100), 0, c.frameCount());
    int b = std::clamp(static_cast<int>(to * 44100), a, c.frameCount());
    double sum = 0;
    for (int i = a; i < b; ++i) {
        double l = c.left(i) / 32767.0, r = c.right(i) / 32767.0;
        sum += 0.5 * (l * l + r * r);
    }
    return b > a ? std::sqrt(sum / (b - a)) : 0.0;
}

// How loud the clip sounds at its loudest: the highest RMS of any 50 ms stretch.
inline double loudness(const eng::AudioClip& c) {
    double best = 0;
    for (double t = 0; t + 0.05 <= c.duration() + 1e-9; t += 0.01) best = std::max(best, rms(c, t, t + 0.05));
    return best;
}

// Fundamental frequency by autocorrelation of the left channel, searched in [lo, hi] Hz.
// The shortest period whose correlation comes within 10 % of the best wins, so a
// harmonic-rich buzz does not read an octave low.
inline double pitch(const eng::AudioClip& c, double lo, double hi) {
    const int n = std::min(c.frameCount(), 22050);
    int minLag = static_cast<int>(44100 / hi), maxLag = static_cast<int>(44100 / lo);
    std::vector<double> r(maxLag + 1, 0.0);
    double best = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double s = 0;
        for (int i = 0; i + lag < n; ++i) s += static_cast<double>(c.left(i)) * c.left(i + lag);
        r[lag] = s / (n - lag);
        best = std::max(best, r[lag]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag)
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return 44100.0 / lag;
    return 0;
}

// Collects log lines while alive.
class LogCatcher {
public:
    LogCatcher() {
        eng::Log::setSink([this](eng::LogLevel level, const std::string& text) {
            if (level == eng::LogLevel::Warning || level == eng::LogLevel::Error) warnings.push_back(text);
        });
    }
    ~LogCatcher() { eng::Log::setSink({}); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    int count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(),
                                              [&](const std::string& w) { return w.find(fragment) != std::string::npos; }));
    }
    std::vector<std::string> warnings;
};

}  // namespace audio_test
