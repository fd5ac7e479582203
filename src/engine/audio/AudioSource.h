// A component that plays sounds for its object.
//
// Fields are plain and may be changed at any time: volume and mute are applied to the
// playing sound every frame (a muted source keeps playing, silently, and is heard again
// the moment it is unmuted); clip and loop take effect on the next play().
//
// Disabling the component, deactivating its object or destroying it stops its sounds and
// any delayed play. A play before the object is active is ignored, as a switched-off
// speaker cannot start.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // plays `clip` each time the source is enabled

    ~AudioSource() override;

    // Starts `clip` from the beginning, replacing what this source was playing (one-shots
    // go on). Nothing happens without a clip.
    void play();
    // Plays after `seconds` of game time; counts as playing while it waits.
    void playDelayed(float seconds);
    // Plays `oneShot` once at volume x `volumeScale`, on top of anything else; it follows
    // the source's volume and mute, and stop() ends it too.
    void playOneShot(const ClipPtr& oneShot, float volumeScale = 1.0f);
    void stop();
    // Holds the main sound where it is; unPause carries on from there, play restarts.
    void pause();
    void unPause();

    bool isPlaying() const;  // the main sound, a waiting delayed play, or a one-shot
    bool isPaused() const;
    float time() const;  // seconds into the main sound
    Voice voice() const { return voice_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    void startNow();
    void cancelDelay();
    void applyLevels();
    void pruneOneShots();

    struct OneShot {
        Voice voice;
        float scale;
    };
    Voice voice_;
    bool waiting_ = false;  // a delayed play is pending
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
