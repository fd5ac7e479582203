// The customer's "ouch!": a short cartoon cry that slides from an open "ah" into a rounded
// "oo" while the pitch drops, built in code like the rest of the game's sounds. Each
// variant is its own voice (higher, lower, a little shaky), so three ouches in a row do
// not sound like one clip repeated.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

class OuchVoice {
public:
    static constexpr int kVariants = 3;
    // The clip of a variant (any int; wraps to 0..kVariants-1), cached by name "ouch_N".
    static eng::ClipPtr get(int variant);
    static std::string clipName(int variant);
    static eng::ClipPtr build(int variant);
};

}  // namespace game
