// The studio's gifts of tools: the starting tools on the first hub start, and the guns a
// given day brings (day 2 and day 3 once, day 5 on every visit). Each gift owns a list of
// tool keys, may select tools, and may be marked as given under a key of its own.
//
// The table is read from assets/data/day_gifts.json. A file that is missing or malformed is
// logged and the built-in table is used: only the starting tools, so a new player can still
// play every stage.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

struct DayGift {
    // The day it is given on; 0 for the first hub start, whatever the day.
    int day = 0;
    // Given once: the gift is skipped while this key is 1, and sets it to 1. Empty: given
    // on every visit of its day.
    std::string onceKey;
    std::vector<std::string> own;                    // tool keys stored as owned
    std::vector<std::pair<std::string, int>> select;  // selected-tool index keys and values
};

class DayGifts {
public:
    static const std::vector<DayGift>& current();
    // Replaces the table in use by the one in `path`; false (with a log line) when it cannot
    // be used, in which case the built-in table is used.
    static bool loadFrom(const std::string& path);
    static void useBuiltIn();
    static std::vector<DayGift> builtIn();
    // Reads a table; false and `error` set when anything in it is unusable.
    static bool parse(const std::string& json, std::vector<DayGift>& out, std::string& error);

    // Stores every gift of `day` (0: the first-start gifts) that is due.
    static void grant(int day);
};

}  // namespace game
