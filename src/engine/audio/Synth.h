// Every sound of the game, built from scratch into PCM: the game ships no audio files.
// Each function is pure and deterministic (same arguments, same samples) and cheap enough
// to run at start-up; SoundBank caches the results so each clip is built once.
//
// One-shots fade in and out so they never click. Loops are seamless and begin and end
// at silence, so starting or stopping them is click-free as well. Effects share one
// loudness and sit a little louder than the music and the tool hums.
#pragma once

#include "engine/audio/AudioClip.h"

namespace eng {

enum class MusicKind { Hub, Gameplay };

class Synth {
public:
    // ---- interface and reward sounds ----
    static ClipPtr click();        // soft UI pop, ~0.09 s
    static ClipPtr coin();         // bright two-note ding, ~0.6 s
    static ClipPtr celebration();  // rising arpeggio into a held fanfare chord, 1.2 s
    static ClipPtr whoosh();       // filtered noise sweep from left to right, ~0.55 s
    static ClipPtr pop();          // bubble pop, ~0.15 s
    static ClipPtr sparkle();      // cascade of high glittering pings, ~0.9 s

    // ---- music ----
    // Hub: relaxed lo-fi chords, bass, soft beat and a little vinyl crackle (4 bars at
    // 90 BPM, 10.7 s). Gameplay: lighter plucked arpeggios and shaker (4 bars at 100 BPM,
    // 9.6 s). Both loop seamlessly.
    static ClipPtr musicLoop(MusicKind kind);

    // ---- tool sounds ----
    // Buzzing motor hum, a 1 s loop; each variant (any int, six distinct pitches that
    // repeat) sits two semitones above the last.
    static ClipPtr tattooMachine(int variant);
    static ClipPtr spray();   // pressurised hiss, 1 s loop
    static ClipPtr sponge();  // soft wet squish, ~0.4 s
    static ClipPtr laser();   // pulsing zap hum, 1 s loop
    static ClipPtr razor();   // electric shaver buzz, 1 s loop

    // ---- characters ----
    // A 1.5 s cartoon voice babble; each seed gives its own syllables and melody.
    static ClipPtr mumble(int seed);

    static constexpr int kMachineVariants = 6;
    static constexpr float kEffectLoudness = 0.2f;      // RMS of the loudest 50 ms
    static constexpr float kBackgroundLoudness = 0.13f; // music and tool hums
};

}  // namespace eng
