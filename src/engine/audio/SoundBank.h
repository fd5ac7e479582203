// The game's sounds by name, each made the first time it is asked for and kept for the
// rest of the run. A clip's length is known at once; its samples are synthesised only
// when a backend first plays it, so a silent run never spends time on them.
//
//   click coin celebration whoosh pop sparkle     interface and rewards
//   music_hub music_gameplay                      music loops
//   tattoo_machine  tattoo_machine_N              machine hum, variant N (0 when omitted)
//   spray sponge laser razor                      other tools
//   mumble  mumble_N                              customer babble, seed N (0 when omitted)
//
// An unknown name logs a warning once and gives nullptr; players skip a missing clip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class SoundBank {
public:
    static ClipPtr get(std::string_view name);
    // True when `name` is one the bank can build (or was given with put).
    static bool has(std::string_view name);
    // Registers or replaces a clip under a name, e.g. a test tone or a content sound.
    static void put(std::string name, ClipPtr clip);
    // Builds the listed sounds now (start-up, loading screen) instead of on first use.
    static void preload(const std::vector<std::string>& names);
    // Forgets every cached clip; sources still holding one keep it alive.
    static void clear();
    static int cachedCount();
};

}  // namespace eng
