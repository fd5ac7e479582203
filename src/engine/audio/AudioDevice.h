// The audio output: every sound the game makes goes through here.
//
// The device keeps each voice's play state itself, in virtual time: advance(dt), called
// once a frame with the unscaled delta, moves voices on and ends one-shots whose clip has
// run out. A backend (SDL_mixer) only makes that state audible. When init is told to be
// silent, or no sound device opens, there is no backend and nothing else changes: game
// logic and tests see exactly the same voices, headless or not.
//
// Usable before init (silently) and after shutdown, so tests and tools need no set-up.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

class Engine;

// Handle to one playing sound. Stale handles are harmless: every call on a voice that
// has ended is ignored, and ids are never reused.
struct Voice {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;
};

class AudioDevice {
public:
    static void init(bool silent);
    // Stops every voice and closes the output. Master volume and counters reset.
    static void shutdown();
    static bool isSilent();  // no backend: nothing is heard

    // Starts a clip. An empty clip pointer gives an empty Voice and plays nothing.
    static Voice play(const ClipPtr& clip, float volume = 1.0f, bool loop = false);
    static void stop(Voice v);
    static void stopAll();
    static void setVolume(Voice v, float volume);  // clamped to 0..1
    static void setMuted(Voice v, bool muted);     // a muted voice keeps playing, silently
    static void setPaused(Voice v, bool paused);   // a paused voice holds its place

    // True from play until stop or the end of a one-shot; false while paused.
    static bool isPlaying(Voice v);
    static bool isPaused(Voice v);
    static bool isMuted(Voice v);
    static float volume(Voice v);
    // Seconds into the clip (a loop counts from its last restart).
    static float position(Voice v);
    // What reaches the speaker: volume x master volume, 0 when muted; 0 for ended voices.
    static float effectiveVolume(Voice v);

    // The game's global volume, 0..1, applied on top of every voice's own volume.
    static void setMasterVolume(float volume);
    static float masterVolume();

    // While suspended (the game is in the background) the output is held and no voice
    // moves on, so every sound resumes where it was. Voices can still start and stop.
    static void setSuspended(bool suspended);
    static bool isSuspended();

    static void advance(float unscaledDt);
    // Calls advance with the unscaled delta at the start of every frame of `engine`, so
    // a sound started in a frame is first moved on in the next one. Returns the hook id.
    static int hookInto(Engine& engine);

    // ---- counters, for tests and debugging ----
    static int playCount(const std::string& clipName);  // play() calls since init or resetCounters
    static int activeVoices();                          // started and not yet ended (paused count)
    static void resetCounters();

    // More voices than this at once stops the oldest one-shot (or the oldest loop) first.
    static constexpr int kMaxVoices = 64;
};

}  // namespace eng
