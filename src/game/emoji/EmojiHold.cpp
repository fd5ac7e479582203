#include "game/emoji/EmojiHold.h"

namespace game {

namespace {

constexpr int kRightThreshold = 22;  // from this right index on, the right emoji's row is read
constexpr int kLeftThreshold = 29;   // from this left index on, the left emoji's row is read

const std::string& entry(const std::vector<EmojiHold>& table, int row, int col) {
    static const std::string empty;
    if (row < 0 || col < 0 || row >= static_cast<int>(table.size())) return empty;
    const auto& cells = table[static_cast<size_t>(row)].MergEmojiHols;
    return col < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(col)] : empty;
}

}  // namespace

std::string lookupMergedEmoji(const std::vector<EmojiHold>& table, int r, int l) {
    if (r >= kRightThreshold) return entry(table, r, l);
    if (l < kLeftThreshold) {
        const std::string& direct = entry(table, r, l);
        return direct.empty() ? entry(table, l, r) : direct;
    }
    return entry(table, l, r);
}

int indexOfEmoji(const std::vector<std::string>& list, const std::string& sprite, int previous) {
    if (sprite.empty()) return previous;
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].empty() && list[i] == sprite) return static_cast<int>(i);
    return previous;
}

}  // namespace game
