// The rules that move the studio on from day to day: which days are VIP or special days,
// how the customer and main level counters advance and wrap, which small tattoos a
// special day offers. Kept apart from the hub's timing so each rule reads on its own.
#pragma once

#include <string>
#include <vector>

namespace game {

class StudioProgress {
public:
    // Every fifth day a VIP customer comes.
    static bool isVipDay(int day) { return day > 0 && day % 5 == 0; }
    // Every third day that is not a VIP day offers the special tattoos.
    static bool isSpecialDay(int day) { return day > 0 && day % 3 == 0 && !isVipDay(day); }

    // `current` + 1, back to 0 at `count`. A count of 0 or less, or a current index outside
    // 0..count-1 (a damaged save, content that shrank), gives 0 with a log line.
    static int nextWrapped(int current, int count, const char* what);

    // The main level after a served (or skipped) main level. The first time the index runs
    // past the last level it becomes 0 and `allCompleted` is set; the advance after that
    // clears the flag and goes to 0 again (the level just wrapped to is not repeated by
    // the flag; it only keeps a second wrap in the same visit from skipping level 0).
    static int nextMainLevel(int current, int totalMainLevels, bool& allCompleted);

    // An index read from the saved game, checked against the content: inside 0..count-1 it
    // is kept, otherwise 0 with a log line naming `what`.
    static int checkedIndex(int index, int count, const char* what);

    struct SmallChoice {
        int left = -1, right = -1;  // indices into the small tattoo list; -1 = none
        bool reset = false;         // every served mark was cleared
    };
    // The two small tattoos a special day offers: the first two whose served key (the
    // sprite name) is 0, in list order. With fewer than two, every key is set back to 0 and
    // the list is scanned again from the start to fill what is still empty.
    static SmallChoice chooseSmallTattoos(const std::vector<std::string>& spriteNames);

    // The small level index in a small tattoo's sprite name: the number after the first
    // underscore ("word_7" -> 7). -1 when the name has no such number.
    static int smallLevelIndexOf(const std::string& spriteName);
};

}  // namespace game
