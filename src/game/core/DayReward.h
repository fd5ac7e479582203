// The fixed reward of a finished day, paid once per day.
//
// The reward is paid on the level complete screen, but the day only moves on later in
// the hub. A game stopped in between replays the same day at the next start; the day
// paid last is saved together with the cash, so the replay does not pay it again.
#pragma once

namespace game {

class DayReward {
public:
    // The saved day number ("topLevelNumber" + 1) whose reward was paid last.
    static constexpr const char* kPaidDayKey = "dayRewardPaid";

    // Adds `amount` to the studio cash (held at the int limit) unless the current day
    // was paid already. Returns whether it paid.
    static bool pay(int amount);
};

}  // namespace game
