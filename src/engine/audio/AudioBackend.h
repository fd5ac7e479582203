// What AudioDevice needs from a sound output. The device keeps all play state itself (in
// virtual time); a backend only makes it audible. With no backend the device is silent
// and behaves exactly the same, which is what headless runs and tests use.
#pragma once

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip at `gain` (0..1, master volume and mute already applied). Returns a
    // channel id for the calls below, or -1 when it could not play (the voice then runs
    // on silently).
    virtual int start(const ClipPtr& clip, bool loop, float gain) = 0;
    virtual void stop(int channel) = 0;
    virtual void setGain(int channel, float gain) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    // Holds or resumes the whole output (every channel keeps its own paused state).
    virtual void setOutputPaused(bool) {}
    // Once per frame: release whatever is no longer needed.
    virtual void collect() {}
};

}  // namespace eng
