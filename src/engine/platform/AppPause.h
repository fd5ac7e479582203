// Holds the game while the player is away. When the window loses focus, is minimised or
// (in a browser) its tab is hidden, game time stops (time scale 0) and the sound output
// is held; when the last of these reasons clears, both come back as they were. A time
// scale the game itself changed meanwhile (a routine on unscaled time) is kept.
//
//   eng::AppPause::set(eng::AppPause::FocusLost, true);   // the window does this
#pragma once

namespace eng {

class AppPause {
public:
    enum Reason : unsigned { FocusLost = 1u, Minimised = 2u, Hidden = 4u };

    static void set(Reason reason, bool active);
    static bool paused() { return reasons_ != 0; }
    // No reason held, nothing restored (tests).
    static void reset() { reasons_ = 0; }

private:
    static inline unsigned reasons_ = 0;
    static inline float savedScale_ = 1;
};

}  // namespace eng
