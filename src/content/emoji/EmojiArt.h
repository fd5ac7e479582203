// The pictures of the emoji games: the glyph sheet baked at build time, loaded into the
// atlas as "emoji/N", and the merged emoji "emoji/mix_R_L", composed from two glyphs the
// first time a game shows one (styles in assets/emoji/mix_table.json, docs/emoji-games.md).
#pragma once

#include <string>

#include "engine/assets/Bitmap.h"
#include "game/emoji/EmojiCatalog.h"

namespace content::emoji {

// The emoji list and result table, read once from assets/emoji; problems are logged and
// a broken file leaves that part empty.
const game::EmojiCatalog& catalog();
// Loads the glyph pictures into the atlas (once per atlas) and installs the merged
// picture maker. Safe without a renderer (tests): then nothing is drawn.
void installPictures();
// Composes a merged picture from two glyph pictures in one of the table's styles.
eng::Bitmap compose(char style, const eng::Bitmap& base, const eng::Bitmap& other);
// Forget what was loaded (tests that swap files).
void resetForTests();

}  // namespace content::emoji
