// Bakes the colour emoji pictures the mini-games use into one sheet beside the atlas, so
// the game ships those pictures and not the emoji font.
#pragma once

#include <string>

namespace app {

struct EmojiBakeResult {
    int glyphs = 0;   // pictures on the sheet
    int missing = 0;  // emoji the font could not draw
    bool skipped = false;  // the sheet was up to date
    std::string error;     // set when nothing could be written
};

// Reads <assetDir>/emoji/emoji.json and writes <cacheDir>/emoji_glyphs.png and
// emoji_glyphs.json. Without the list or the font it logs, writes nothing and succeeds,
// so a machine without the font still builds (the game then draws stand-ins).
// `shrink` (at most 1) scales the pictures below the font's strike size, for bundles whose
// screens are small.
EmojiBakeResult bakeEmojiGlyphs(const std::string& assetDir, const std::string& cacheDir, float shrink = 1);

}  // namespace app
