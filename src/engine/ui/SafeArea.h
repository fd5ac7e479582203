// Bands along the top and bottom edges of the play area that something drawn over the game
// takes (a banner, a phone's notch). Root overlay canvases that follow the safe area lay
// their widgets out inside what the bands leave, so controls anchored to an edge keep clear
// of them and move back when a band goes.
//
// Several sources can hold bands at once (each by its own key); the band of an edge is the
// largest any source holds. Values are in design units of the 1080 x 1920 play area.
#pragma once

#include <map>

namespace eng {

class SafeArea {
public:
    struct Bands {
        float top = 0, bottom = 0;
    };
    // Sets the bands `source` holds (zero bands release them).
    static void hold(const void* source, Bands bands);
    static void release(const void* source);
    static Bands bands();
    static void reset();

private:
    static inline std::map<const void*, Bands> held_;
};

}  // namespace eng
