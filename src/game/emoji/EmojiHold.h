// One row of an emoji result table, and the rule that picks a merged emoji from a table.
#pragma once

#include <string>
#include <vector>

namespace game {

// Row r of a result table: entry l is the sprite made of right emoji r and left emoji l,
// or "" when that combination is stored in the other orientation (or not at all).
struct EmojiHold {
    std::vector<std::string> MergEmojiHols;
};

// The merged sprite for right index r and left index l. Each combination is stored once;
// which orientation is read depends on the indexes:
//   r >= 22            row r, column l
//   r <= 21, l <= 28   row r, column l, or row l, column r when that entry is empty
//   r <= 21, l >= 29   row l, column r
// Missing rows or columns read as empty; the result is "" when nothing is there.
std::string lookupMergedEmoji(const std::vector<EmojiHold>& table, int r, int l);

// The first index of `list` whose entry is not empty and equals `sprite`; `previous` when
// none does (the caller then keeps the last pair's index).
int indexOfEmoji(const std::vector<std::string>& list, const std::string& sprite, int previous);

}  // namespace game
