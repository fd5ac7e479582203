// One puzzle level as a data file (assets/emoji/puzzles/*.json, see docs/emoji-games.md).
//
//   {"kind": "emoji", "pairs": [[3, 43], [8, 39], [14, 36]]}
//     left emoji 3 belongs with right emoji 43, and so on (emoji numbers of emoji.json);
//   {"kind": "twopic", "result": [13, 41], "options": [13, 41, 2, 47], "correct": [13, 41]}
//     the merged picture of table row 13, column 41 is shown; the player picks the two
//     options that make it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct PuzzleLevelData {
    enum class Kind { Emoji, TwoPic };
    Kind kind = Kind::Emoji;
    std::string name;
    std::vector<std::pair<int, int>> pairs;  // emoji: (left number, right number)
    int resultRow = 0, resultCol = 0;        // twopic: the table entry shown
    std::vector<int> options;                // twopic: the left pictures
    std::vector<int> correct;                // twopic: those with pair number 1

    // False (with the reason) when the file cannot make a playable level. `emojiCount`
    // bounds the emoji numbers.
    static bool parse(std::string_view json, int emojiCount, PuzzleLevelData& out, std::string& error);
};

}  // namespace game
