// The persistent sound manager: click, coin and celebration effects and the music loop.
// Muting follows the saved settings and is re-applied every frame, so a toggle takes
// effect on the next frame without further calls.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SoundManager : public eng::Component {
public:
    static inline eng::Ref<SoundManager> Instance;

    float BgVolume = 0.6f;
    eng::Ref<eng::AudioSource> inGameLoopAudioSource;
    eng::Ref<eng::AudioSource> gameplayBGSound;
    eng::Ref<eng::AudioSource> ButtonClikcAudioSource;
    eng::Ref<eng::AudioSource> PlayWithClipCelebrationAudioSource;
    bool isMultipleSounds = false;
    bool isSound = true;
    std::vector<eng::Ref<eng::AudioSource>> bgSounds;
    std::vector<eng::ClipPtr> emojisSound;
    eng::ClipPtr buttonClickSound, coinsSound;
    float lessbgVolume = 0.25f, fullBgVolume = 0.6f;

    void awake() override;
    void start() override;
    void update() override;

    void PlayButtonClickSound();
    void playCoinSound();
    void PlayWithClipCelebration(const eng::ClipPtr& clip);
    // Plays `clip` once at `volume` on the celebration source, on top of what it plays.
    void playWithClip(const eng::ClipPtr& clip, float volume);
    void stopAllSound();
    void enableBGMusic();
    void fadeOutBGMusic();
    void lowBgVolume();
    void hightBgVolume();
    void StopInGameLoop();
    void BackgroundSoundOn();
    void BackgroundSoundOf();
    void SoundGameObject(int index);
    // Called by some scenes; they change nothing.
    void switchBG_mainMenuToGameplay() {}
    void switchBG_GameplayToMainMenu() {}
    void PlayWithClipLvlWinOrLose(const eng::ClipPtr&, float) {}
    void stopTimersound() {}
};

// The persistent music object; a second copy destroys itself.
class BGSoundScript : public eng::Component {
public:
    static inline eng::Ref<BGSoundScript> instance;
    void awake() override;
    void closeBGSound();
    void enableBGSound();
};

// Plays a looping object sound whenever its object is shown, unless sounds are off.
class PlaySoundOnEnable : public eng::Component {
public:
    eng::Ref<eng::AudioSource> bubbleOrOtherWithLoop;
    bool isLoopPlayeed = false;
    void onEnable() override;
};

// The vibrator. It does not look at the "vibration" setting: callers test it first.
class Vibration {
public:
    static void Vibrate(int milliseconds);
    // True when the player has vibration on ("vibration" is 0).
    static bool allowed();
};

}  // namespace game
