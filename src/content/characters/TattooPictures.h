// Pictures of the tattoos for the studio: the request bubble, the special panel, the flag
// list and the stencils on the customers' bodies. Each is the level's own SVG, drawn once
// into the sprite atlas at run time (the level folder is not part of the baked art).
// Without an atlas (tests, a headless check) the names are still given, nothing is drawn.
#pragma once

#include <string>

#include "game/levels/LevelCatalog.h"

namespace content {

class TattooPictures {
public:
    // How many main, flag and small levels the level folder holds (read once).
    static const game::LevelCounts& counts();
    // Forgets the counts and names read so far (tests that change the folder).
    static void reset();

    static std::string mainPicture(int index);  // "tattoos/main_N"
    static std::string flagPicture(int index);  // "tattoos/flag_N"
    // A small tattoo's sprite name, as its sidecar gives it ("word_N" by default). The name
    // is also the tattoo's served key and carries its level number.
    static std::string smallPicture(int index);

    // Draws every picture into the atlas that is not there yet.
    static void prepareAll();
    // The picture of one level, drawn into the atlas first if it is not there yet.
    static std::string prepare(game::LevelFolder folder, int index);
};

}  // namespace content
