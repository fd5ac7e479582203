// The colours the player painted, as the saved game keeps them.
//
// Each painted part of a tattoo has one saved value under the key level name + part name
// (for example "heart" + "heart_fill"). The value is the text "r,g,b": red, green and blue
// as decimals from 0 to 1 with three places ("0.800,0.200,0.200"). Saves made by earlier
// builds hold 0-255 whole numbers ("204,51,51"); a value with any channel above 1 is read
// in that older form, so those colours survive.
//
// This file is the only code that knows the key and the text; the painting stage writes
// through PaintedColours::save, the studio, the gallery and the finished-tattoo pictures
// read through PaintedColours::load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

namespace colourtext {
// "r,g,b" with three decimals from 0 to 1; alpha is not kept.
std::string format(eng::Color c);
// Reads either form; spaces around the numbers are allowed. Anything else (a missing or
// extra channel, a word, a negative or non-finite number, a channel above 255) gives nothing.
std::optional<eng::Color> parse(std::string_view text);
}  // namespace colourtext

class PaintedColours {
public:
    static std::string key(std::string_view levelName, std::string_view partName);
    static void save(std::string_view levelName, std::string_view partName, eng::Color colour);
    // The saved colour (opaque), or nothing when the part was never painted or its value
    // is unreadable (logged once per read).
    static std::optional<eng::Color> load(std::string_view levelName, std::string_view partName);
    // The saved text as it stands ("" when never painted).
    static std::string savedText(std::string_view levelName, std::string_view partName);
};

}  // namespace game
