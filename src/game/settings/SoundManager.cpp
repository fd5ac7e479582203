/*
 * Plays effects on shared audio sources and controls the mute, volume and active state of
 * background music. The manager and the music object both survive scene loads, and each keeps its
 * first copy and destroys later ones. Whether a source is heard depends on separate controls:
 * saved settings drive mute every frame, the volume methods change loudness alone, and stop ends
 * playback. Undoing one does not undo another, so a stopped loop stays silent when its volume is
 * raised.
 */
#include "game/settings/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibrator.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Utilities.h"

namespace game {

void SoundManager::awake() {
    // This check must come before the assignment: a duplicate leaves with Instance still pointing
    // at the first manager.
    if (SoundManager* other = Instance.get(); other && other != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
}

void SoundManager::start() {
    if (auto* loop = inGameLoopAudioSource.get()) {
        // Saved switches are inverted, so 0 means on. This key is read once, here, and disables
        // the source; update() mutes by a different key, so both must be 0 for the loop to be
        // heard.
        loop->setEnabled(eng::Prefs::getInt(keys::isBgOnOff) == 0);
        if (loop->enabled() && !loop->isPlaying()) loop->play();
    }
    if (auto* own = gameObject().get<eng::AudioSource>()) {
        if (!isSound) own->mute = true;
        else if (!own->isPlaying()) own->play();
    }
}

void SoundManager::update() {
    bool musicOff = eng::Prefs::getInt(keys::soundBgSfx) != 0;
    bool sfxOff = eng::Prefs::getInt(keys::soundSfx) != 0;
    // A mute set elsewhere on these three sources lasts only until this runs again.
    if (auto* loop = inGameLoopAudioSource.get()) loop->mute = musicOff;
    if (auto* click = ButtonClikcAudioSource.get()) click->mute = sfxOff;
    if (auto* cel = PlayWithClipCelebrationAudioSource.get()) cel->mute = sfxOff;
}

void SoundManager::PlayButtonClickSound() {
    if (!buttonClickSound) return;
    Utilities::PlaySFX(ButtonClikcAudioSource.get(), buttonClickSound, GameManager::SfxSound, 0, false);
}

void SoundManager::playCoinSound() {
    Utilities::PlaySFX(PlayWithClipCelebrationAudioSource.get(), coinsSound, GameManager::SfxSound, 0, false);
}

void SoundManager::PlayWithClipCelebration(const eng::ClipPtr& clip) {
    Utilities::PlaySFX(PlayWithClipCelebrationAudioSource.get(), clip, GameManager::SfxSound, 0, false);
}

// A one-shot, so a pop-up's sound does not cut a coin or celebration sound short; it
// follows the source's mute, and so the sound setting.
void SoundManager::playWithClip(const eng::ClipPtr& clip, float volume) {
    if (auto* s = PlayWithClipCelebrationAudioSource.get(); s && clip) s->playOneShot(clip, volume);
}

// Stops effects only; the music loop and bgSounds are left alone.
void SoundManager::stopAllSound() {
    if (auto* s = ButtonClikcAudioSource.get()) s->stop();
    if (auto* s = PlayWithClipCelebrationAudioSource.get()) s->stop();
}

void SoundManager::enableBGMusic() {
    if (auto* s = inGameLoopAudioSource.get()) s->volume = BgVolume;
}

// Silences at once, without a ramp. The loop is not stopped, so enableBGMusic() only has to
// restore the volume.
void SoundManager::fadeOutBGMusic() {
    if (auto* s = inGameLoopAudioSource.get()) s->volume = 0;
}

void SoundManager::lowBgVolume() {
    if (auto* s = inGameLoopAudioSource.get()) s->volume = lessbgVolume;
}

void SoundManager::hightBgVolume() {
    if (auto* s = inGameLoopAudioSource.get()) s->volume = fullBgVolume;
}

void SoundManager::StopInGameLoop() {
    if (auto* s = inGameLoopAudioSource.get()) s->stop();
}

// Touches only bgSounds; if the loop source is also listed there, update() sets its mute again
// from the saved setting.
void SoundManager::BackgroundSoundOn() {
    for (auto& r : bgSounds)
        if (auto* s = r.get()) s->mute = false;
}

void SoundManager::BackgroundSoundOf() {
    for (auto& r : bgSounds)
        if (auto* s = r.get()) s->mute = true;
}

void SoundManager::SoundGameObject(int index) {
    auto objectOf = [this](size_t i) -> eng::GameObject* {
        if (i >= bgSounds.size() || !bgSounds[i]) return nullptr;
        return &bgSounds[i]->gameObject();
    };
    // Index 0 turns object 1 off and 0 on; index 1 does the reverse; index 2 turns 1 off and 2 on,
    // leaving 0 as it was. A negative index only turns object 1 off.
    int first = index == 1 ? 0 : 1;
    int second = index == 1 ? 1 : index;
    if (auto* off = objectOf(static_cast<size_t>(first))) off->setActive(false);
    if (index < 0) return;
    if (auto* on = objectOf(static_cast<size_t>(second)); on && !on->activeSelf()) on->setActive(true);
}

void BGSoundScript::awake() {
    if (BGSoundScript* other = instance.get(); other && other != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
}

void BGSoundScript::closeBGSound() {
    if (auto* s = gameObject().get<eng::AudioSource>()) s->volume = 0;
}

void BGSoundScript::enableBGSound() {
    if (auto* s = gameObject().get<eng::AudioSource>()) s->volume = 1;
}

void PlaySoundOnEnable::onEnable() {
    // The setting is read only at this moment, so switching sounds off later does not stop a loop
    // already playing.
    if (isLoopPlayeed && eng::Prefs::getInt(keys::soundSfx) == 0)
        if (auto* s = bubbleOrOtherWithLoop.get()) s->play();
}

void Vibration::Vibrate(int milliseconds) { eng::Vibrator::vibrate(milliseconds); }

bool Vibration::allowed() { return eng::Prefs::getInt(keys::vibration) == 0; }

}  // namespace game
