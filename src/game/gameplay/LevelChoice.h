// Choosing another level from the drawing scene: Next goes round the eight levels, a skip
// paid with a video unlocks the next level and moves on to it (except from level 4); both
// reload the scene through the loading screen.
#pragma once

namespace game {

class LevelChoice {
public:
    void next();
    void rewardSkip();
};

}  // namespace game
