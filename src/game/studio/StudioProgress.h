// The studio's day counters and the rules that move them on: which days are VIP or special
// days, how the saved day, main level, customer, reaction and gallery counters advance and
// wrap, and which small tattoos a special day offers. The hub's timing calls these; every
// write of those saved counters is here. (The day's tool gifts are DayGifts.)
#pragma once

#include <string>
#include <vector>

namespace game {

class StudioProgress {
public:
    // Today's counters as saved, checked against the content: a negative day reads as the
    // first day, an index past the content as 0 (each with a log line).
    struct Today {
        int completedDays = 0;  // "topLevelNumber"; today is day completedDays + 1
        int mainLevel = 0;      // "zavrelCurrentLevel"
        int customer = 0;       // "zavrelCurrentCharacter"
    };
    static Today readToday(int totalMainLevels, int totalCharacters);

    // Each stores the advanced counter and returns it.
    static int advanceDay();
    static int advanceCustomer(int totalCharacters);
    static int advanceMainLevel(int totalMainLevels, bool& allCompleted);
    // The next happy reaction after `current` (wrapping at `reactions`); nothing without any.
    static void advanceReaction(int current, int reactions);
    // The saved reaction index, checked against the number of reactions.
    static int reactionIndex(int reactions);
    // One more served customer for the gallery; returns the new count.
    static int countServedForGallery();
    // Marks the served flag or small tattoo; true when the served level was a main level.
    static bool recordServedKind(bool flagServed, bool smallServed, const std::string& smallTattooName);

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
