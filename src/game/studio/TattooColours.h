// The colour of a painted part as the saved game keeps it: the text "r,g,b", three decimal
// numbers from 0 to 255 (the painting stage writes it under level name + part name; the
// studio reads it back to show the finished tattoo in the player's colours).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// "255,128,0" -> an opaque colour. Spaces around the numbers are allowed; anything else
// (a missing or extra part, a word, a number outside 0..255) gives nothing.
std::optional<eng::Color> parseTattooColour(std::string_view text);
// The colour's red, green and blue as "r,g,b" (0..255, rounded).
std::string tattooColourText(eng::Color c);

}  // namespace game
