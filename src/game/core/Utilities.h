// Small class-level helpers shared by many screens: a delayed call bound to a component,
// a cache of wait objects, the sound-effect player and the two-pass list shuffle.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/sched/Routine.h"

namespace eng {
class AudioSource;
}

namespace game {

class WaitFor {
public:
    // The cached wait object for this duration (durations are equal when the floats are).
    static const eng::WaitSeconds& Seconds(float seconds);
    static size_t cachedCount() { return waits().size(); }

private:
    static std::unordered_map<float, eng::WaitSeconds>& waits();
};

class HelperFunctions {
public:
    // Runs `action` once after `time` seconds, as a routine owned by `owner`.
    static eng::RoutineHandle Invoke(eng::Component& owner, std::function<void()> action, float time,
                                     bool useCachedYields = true);
};

class Utilities {
public:
    // Sets loop, volume and clip on the source, then plays it after `delay` seconds.
    static void PlaySFX(eng::AudioSource* source, const eng::ClipPtr& clip, float volume, float delay, bool loop);

    // A source of random bytes for the first pass (cryptographic by default).
    using ByteSource = std::function<uint8_t()>;
    static void setByteSource(ByteSource source);
    static uint8_t cryptoByte();

    // Shuffles in place in two passes: a cryptographic pass over the first (count - 50)
    // entries, then a pass that swaps every entry from index 1 on with a random entry from
    // index 1 on (the entry at index 0 never moves in that pass).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int count = static_cast<int>(list.size());
        int n = count - 50;
        while (n > 1) {
            int k = uniformBelow(n);
            --n;
            std::swap(list[k], list[n]);
        }
        for (int i = 1; i < count; ++i) {
            int j = eng::Random::range(1, count);
            std::swap(list[i], list[j]);
        }
    }

    // A value in [0, n) from the byte source, by rejection so every remainder is equally
    // likely. Draws several bytes when n does not fit in one (a single byte could never
    // satisfy the rejection test for n over 255 and would loop forever).
    static int uniformBelow(int n);
};

}  // namespace game
