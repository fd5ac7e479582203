// Pitched voices shared by the effects and the music: each renders one note into a
// SignalBuffer at a start time. With `wrap`, a note that runs past the end of the buffer
// continues at its start, which keeps music loops seamless.
#pragma once

#include "engine/audio/SignalBuffer.h"

namespace eng {

struct NoteSpec {
    float start = 0;   // seconds
    float hz = 440;
    float amp = 0.3f;
    float pan = 0;     // -1 left .. +1 right
    bool wrap = false;
};

class Instruments {
public:
    // Glassy struck bell; `decay` is the time constant of the fundamental in seconds.
    static void bell(SignalBuffer& out, const NoteSpec& n, float decay);
    // Wooden mallet (marimba-like): a round fundamental with a quick bright knock.
    static void mallet(SignalBuffer& out, const NoteSpec& n, float decay);
    // Mellow electric piano held for `length` seconds (release included).
    static void electricPiano(SignalBuffer& out, const NoteSpec& n, float length);
    // Warm round bass held for `length` seconds.
    static void bass(SignalBuffer& out, const NoteSpec& n, float length);
    // Soft brass-like chord tone with a slow swell and vibrato, held for `length`.
    static void horn(SignalBuffer& out, const NoteSpec& n, float length);
};

}  // namespace eng
