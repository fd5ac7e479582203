/*
 * Moves the saved counters on and checks them against the content as they are read. The functions
 * keep no state of their own: each reads the saved value, applies a rule such as nextWrapped or
 * nextMainLevel, and writes the result back. Reading never repairs the save; a bad value is
 * replaced only in what is returned, until an advance stores a new one. Small tattoos are tracked
 * by using the sprite name itself as the saved key, which links recordServedKind to
 * chooseSmallTattoos.
 */
#include "game/studio/StudioProgress.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

int StudioProgress::nextWrapped(int current, int count, const char* what) {
    if (count <= 0) {
        eng::Log::warning(std::string("studio: no ") + what + " in the content; using index 0");
        return 0;
    }
    if (current < 0 || current >= count) {
        eng::Log::warning(std::string("studio: saved ") + what + " index " + std::to_string(current) +
                          " is outside 0.." + std::to_string(count - 1) + "; starting again at 0");
        return 0;
    }
    // With a count of 5, index 3 gives 4 and index 4 gives 0.
    return (current + 1) % count;
}

int StudioProgress::nextMainLevel(int current, int totalMainLevels, bool& allCompleted) {
    int next = current + 1;
    if (allCompleted) {
        allCompleted = false;
        return 0;
    }
    // Content without main levels takes this branch too, so it also sets the flag. The last test
    // catches a saved index below -1; exactly -1 steps to 0 like any other index.
    if (totalMainLevels <= 0 || next >= totalMainLevels || next < 0) {
        allCompleted = true;
        return 0;
    }
    return next;
}

int StudioProgress::checkedIndex(int index, int count, const char* what) {
    if (count > 0 && index >= 0 && index < count) return index;
    // Index 0 is already the fallback value, so empty content passes here without a log line.
    if (count <= 0 && index == 0) return 0;
    eng::Log::warning(std::string("studio: ") + what + " index " + std::to_string(index) + " is past the content (" +
                      std::to_string(count) + "); using 0");
    return 0;
}

StudioProgress::Today StudioProgress::readToday(int totalMainLevels, int totalCharacters) {
    Today t;
    t.completedDays = eng::Prefs::getInt(keys::topLevelNumber);
    if (t.completedDays < 0) {
        eng::Log::warning("studio: saved day " + std::to_string(t.completedDays) + " is negative; starting at day 1");
        t.completedDays = 0;
    }
    t.mainLevel = checkedIndex(eng::Prefs::getInt(keys::zavrelCurrentLevel), totalMainLevels, "main level");
    t.customer = checkedIndex(eng::Prefs::getInt(keys::zavrelCurrentCharacter), totalCharacters, "customer");
    return t;
}

int StudioProgress::advanceDay() {
    // Clamping comes before the addition, so a saved -4 becomes 1 and not -3.
    int days = std::max(0, eng::Prefs::getInt(keys::topLevelNumber)) + 1;
    eng::Prefs::setInt(keys::topLevelNumber, days);
    return days;
}

int StudioProgress::advanceCustomer(int totalCharacters) {
    int next = nextWrapped(eng::Prefs::getInt(keys::zavrelCurrentCharacter), totalCharacters, "customer");
    eng::Prefs::setInt(keys::zavrelCurrentCharacter, next);
    return next;
}

int StudioProgress::advanceMainLevel(int totalMainLevels, bool& allCompleted) {
    int next = nextMainLevel(eng::Prefs::getInt(keys::zavrelCurrentLevel), totalMainLevels, allCompleted);
    eng::Prefs::setInt(keys::zavrelCurrentLevel, next);
    return next;
}

int StudioProgress::reactionIndex(int reactions) {
    int index = eng::Prefs::getInt(keys::happyCustomerAnimIndex);
    // Without reactions the saved index comes back unchecked, possibly negative, so a caller must
    // test the count before indexing with it.
    if (reactions > 0 && (index < 0 || index >= reactions)) {
        eng::Log::warning("studio: saved reaction index " + std::to_string(index) + " is past the " +
                          std::to_string(reactions) + " reactions; using 0");
        return 0;
    }
    return index;
}

void StudioProgress::advanceReaction(int current, int reactions) {
    // The caller passes the index it used: a saved 9 with 4 reactions reads as 0 through
    // reactionIndex, and passing that 0 on stores 1. The count test also keeps the modulo from
    // dividing by zero.
    if (reactions > 0) eng::Prefs::setInt(keys::happyCustomerAnimIndex, (current + 1) % reactions);
}

int StudioProgress::countServedForGallery() {
    int served = std::max(0, eng::Prefs::getInt(keys::currentLevelForCatalog)) + 1;
    eng::Prefs::setInt(keys::currentLevelForCatalog, served);
    return served;
}

bool StudioProgress::recordServedKind(bool flagServed, bool smallServed, const std::string& smallTattooName) {
    if (flagServed) eng::Prefs::setInt(keys::isFlagsButtonDropped, 1);
    if (smallServed) {
        eng::Prefs::setInt(keys::specialLevelPlayedOnce, 1);
        // A non-zero value under the sprite name takes this tattoo out of the offers until
        // chooseSmallTattoos clears the marks.
        if (!smallTattooName.empty()) eng::Prefs::setInt(smallTattooName, 1);
    }
    return !flagServed && !smallServed;
}

StudioProgress::SmallChoice StudioProgress::chooseSmallTattoos(const std::vector<std::string>& spriteNames) {
    SmallChoice c;
    auto scan = [&] {
        for (int i = 0; i < static_cast<int>(spriteNames.size()); ++i) {
            if (eng::Prefs::getInt(spriteNames[static_cast<size_t>(i)]) != 0) continue;
            // The first unserved name goes left and the next right: saved marks 1, 0, 1, 0 give
            // left 1 and right 3.
            if (c.left < 0) c.left = i;
            else if (c.right < 0) c.right = i;
            else break;
        }
    };
    scan();
    if (c.right < 0 && !spriteNames.empty()) {
        for (const auto& name : spriteNames) eng::Prefs::setInt(name, 0);
        c.reset = true;
        scan();
    }
    return c;
}

int StudioProgress::smallLevelIndexOf(const std::string& spriteName) {
    size_t us = spriteName.find('_');
    if (us == std::string::npos) return -1;
    size_t end = spriteName.find('_', us + 1);
    // Takes the text between the first and second underscore, or up to the end without a second
    // one: "word_7_x" gives "7".
    std::string piece = spriteName.substr(us + 1, end == std::string::npos ? std::string::npos : end - us - 1);
    int n = -1;
    auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    // The parse stops at the first character that is not part of the number, so p must have
    // reached the end: "7b" is refused. A minus sign is accepted, so "word_-3" returns -3.
    if (ec != std::errc() || p != piece.data() + piece.size() || piece.empty()) return -1;
    return n;
}

}  // namespace game
