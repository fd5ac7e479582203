/*
 * Turns a sound name into a shared clip and remembers it. A lookup tries the cache, then the fixed
 * table, then the two numbered families; a match is measured with SignalBuffer::lengthOf and
 * wrapped in a clip that runs its maker later. Names added with put sit in the same cache, so they
 * take precedence over built-in ones. Null clips are never cached.
 */
#include "engine/audio/SoundBank.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/audio/SignalBuffer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

std::map<std::string, ClipPtr, std::less<>>& cache() {
    static std::map<std::string, ClipPtr, std::less<>> c;
    return c;
}

std::set<std::string, std::less<>>& warned() {
    static std::set<std::string, std::less<>> w;
    return w;
}

// "tattoo_machine_3" -> ("tattoo_machine", 3); a name without a number suffix keeps n = 0.
bool splitNumber(std::string_view name, std::string_view base, int& n) {
    n = 0;
    if (name == base) return true;
    // Requires at least one character after the underscore, so "mumble_" is refused.
    if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base || name[base.size()] != '_') return false;
    std::string_view digits = name.substr(base.size() + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole suffix must be a number that fits an int: "mumble_12" gives 12, while "mumble_12x"
    // and an overflowing number are refused.
    return ec == std::errc() && end == digits.data() + digits.size();
}

using Maker = ClipPtr (*)();

const std::map<std::string_view, Maker>& fixedSounds() {
    static const std::map<std::string_view, Maker> fixed = {
        {"click", &Synth::click},
        {"coin", &Synth::coin},
        {"celebration", &Synth::celebration},
        {"whoosh", &Synth::whoosh},
        {"pop", &Synth::pop},
        {"sparkle", &Synth::sparkle},
        {"spray", &Synth::spray},
        {"sponge", &Synth::sponge},
        {"laser", &Synth::laser},
        {"razor", &Synth::razor},
        {"music_hub", [] { return Synth::musicLoop(MusicKind::Hub); }},
        {"music_gameplay", [] { return Synth::musicLoop(MusicKind::Gameplay); }},
    };
    return fixed;
}

std::function<ClipPtr()> makerFor(std::string_view name) {
    if (auto it = fixedSounds().find(name); it != fixedSounds().end()) return it->second;
    int n = 0;
    if (splitNumber(name, "tattoo_machine", n)) return [n] { return Synth::tattooMachine(n); };
    if (splitNumber(name, "mumble", n)) return [n] { return Synth::mumble(n); };
    return nullptr;
}

// The clip is made when something first reads its samples (a backend that plays it);
// until then only its length is known, which is all the play state needs.
ClipPtr build(std::string_view name) {
    std::function<ClipPtr()> make = makerFor(name);
    if (!make) return nullptr;
    std::optional<int> frames = SignalBuffer::lengthOf([&] { (void)make(); });
    // No buffer was made, so there is no length to promise; the maker runs in full now and its
    // samples are stored under the requested name.
    if (!frames) {
        ClipPtr clip = make();
        return clip ? std::make_shared<const AudioClip>(std::string(name), clip->samples()) : nullptr;
    }
    // The maker is captured by copy because it runs after this function has returned. It has to
    // produce the same length then as it did when measured.
    return std::make_shared<const AudioClip>(std::string(name), *frames, [make] {
        ClipPtr clip = make();
        return clip ? clip->samples() : std::vector<int16_t>{};
    });
}

}  // namespace

ClipPtr SoundBank::get(std::string_view name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    ClipPtr clip = build(name);
    if (!clip) {
        // The insertion succeeds only the first time, which limits the warning to one per name.
        // The failure itself is not cached, so a later put under this name works.
        if (warned().emplace(name).second) logf(LogLevel::Warning, "sound bank: no sound named '", name, "'");
        return nullptr;
    }
    c.emplace(std::string(name), clip);
    return clip;
}

bool SoundBank::has(std::string_view name) {
    if (cache().count(name)) return true;
    int n = 0;
    // Checks the name alone, without running a maker. The parsed number is not used.
    return fixedSounds().count(name) || splitNumber(name, "tattoo_machine", n) || splitNumber(name, "mumble", n);
}

void SoundBank::put(std::string name, ClipPtr clip) {
    if (!clip) {
        logf(LogLevel::Warning, "sound bank: ignoring empty clip for '", name, "'");
        return;
    }
    // Replaces an existing entry; whoever already holds the old clip keeps it.
    cache()[std::move(name)] = std::move(clip);
}

void SoundBank::preload(const std::vector<std::string>& names) {
    for (const auto& n : names) (void)get(n);
}

void SoundBank::clear() {
    cache().clear();
    // Forgotten too, so a name that is still unknown warns once more.
    warned().clear();
}

int SoundBank::cachedCount() { return static_cast<int>(cache().size()); }

}  // namespace eng
