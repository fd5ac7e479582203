// Values read from the saved game that the game counts with must be in the range the
// game can count in: a damaged save (or a value at the int limit from an older build)
// would otherwise overflow the next "+ 1" at every start.
#pragma once

namespace game {

class SavedGameCheck {
public:
    // Puts every stored counter and index back into its range, with a log line for
    // each one changed. Returns how many were changed.
    static int clampRanges();
};

}  // namespace game
