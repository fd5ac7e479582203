/*
 * Supplies delayed calls, sound playback and unbiased random numbers. Invoke starts a routine on
 * the owner that waits, through the WaitFor cache by default, and then runs the action.
 * uniformBelow draws from cryptoByte, which uses the installed byte source or else the system
 * generator.
 */
#include "game/core/Utilities.h"

#include <random>

#include "engine/audio/AudioSource.h"

namespace game {

std::unordered_map<float, eng::WaitSeconds>& WaitFor::waits() {
    static std::unordered_map<float, eng::WaitSeconds> m;
    return m;
}

const eng::WaitSeconds& WaitFor::Seconds(float seconds) {
    // try_emplace leaves an existing entry alone. References to unordered_map elements survive
    // rehashing, so the returned one stays valid as the cache grows.
    auto [it, inserted] = waits().try_emplace(seconds, eng::WaitSeconds{seconds, false});
    return it->second;
}

namespace {
eng::Routine delayedAction(std::function<void()> action, float time, bool cached) {
    if (cached) co_await WaitFor::Seconds(time);
    else co_await eng::WaitSeconds{time, false};
    action();
}

Utilities::ByteSource& byteSource() {
    static Utilities::ByteSource s;
    return s;
}
}  // namespace

eng::RoutineHandle HelperFunctions::Invoke(eng::Component& owner, std::function<void()> action, float time,
                                           bool useCachedYields) {
    return owner.startRoutine(delayedAction(std::move(action), time, useCachedYields));
}

void Utilities::PlaySFX(eng::AudioSource* source, const eng::ClipPtr& clip, float volume, float delay, bool loop) {
    if (!source) return;
    source->loop = loop;
    source->volume = volume;
    source->clip = clip;
    if (delay > 0) source->playDelayed(delay);
    else source->play();
}

void Utilities::setByteSource(ByteSource source) { byteSource() = std::move(source); }

uint8_t Utilities::cryptoByte() {
    // An empty function counts as no source, so setting one brings the default generator back.
    if (byteSource()) return byteSource()();
    static std::random_device device;  // the system's cryptographic generator
    return static_cast<uint8_t>(device() & 0xFF);
}

int Utilities::uniformBelow(int n) {
    if (n <= 1) return 0;
    if (n <= 255) {
        // The largest multiple of n within 255. For n = 100 it is 200: bytes 200 to 255 are
        // redrawn, because keeping them would favour the low remainders.
        int limit = n * (255 / n);
        int b;
        do b = cryptoByte();
        while (b >= limit);
        return b % n;
    }
    // Wider ranges: 24 random bits, rejection against the largest multiple of n.
    const uint32_t span = 1u << 24;
    // For n = 300 the limit is 16777200, so only the top 16 values are redrawn. n may be at most 1
    // << 24.
    uint32_t limit = span - span % static_cast<uint32_t>(n);
    uint32_t v;
    do v = (uint32_t(cryptoByte()) << 16) | (uint32_t(cryptoByte()) << 8) | cryptoByte();
    while (v >= limit);
    return static_cast<int>(v % static_cast<uint32_t>(n));
}

}  // namespace game
