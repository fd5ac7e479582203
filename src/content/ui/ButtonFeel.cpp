/*
 * Adds ready-made animation and sound components to an object and links them to the button or
 * audio source they work with. The pulse and sound helpers return the new component for further
 * tuning.
 */
#include "content/ui/ButtonFeel.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/settings/HeartBeatAnimationEffect.h"
#include "game/settings/SoundManager.h"

namespace content::ui {

void clickBounce(eng::GameObject& button) {
    // Makes a repeated call harmless: an object that already has the bounce does not get a second
    // one.
    if (button.get<game::ButtonCickAnim>()) return;
    auto& bounce = button.add<game::ButtonCickAnim>();
    if (auto* b = button.get<eng::Button>()) bounce.mybtton = b;
}

game::HeartBeatAnimationEffect& pulseWhilePressable(eng::GameObject& button, float intensity) {
    auto& pulse = button.add<game::HeartBeatAnimationEffect>();
    pulse.intensity = intensity;
    pulse.BtnIndux = 1;
    // Without a button on the object the link stays unset, so add the button before calling this.
    if (auto* b = button.get<eng::Button>()) pulse.mybtn = b;
    return pulse;
}

game::HeartBeatAnimationEffect2& pulseWhileShown(eng::GameObject& obj, float intensity) {
    auto& pulse = obj.add<game::HeartBeatAnimationEffect2>();
    pulse.intensity = intensity;
    return pulse;
}

game::PlaySoundOnEnable& popWhenShown(eng::GameObject& obj, const std::string& clip, bool loop) {
    // An object that already plays a sound gets a second object for this one, so neither
    // takes over the other's source.
    eng::GameObject& holder = obj.get<eng::AudioSource>() ? obj.addChild("sound", eng::TransformKind::Rect) : obj;
    auto& source = holder.add<eng::AudioSource>();
    source.clip = eng::SoundBank::get(clip);
    source.loop = loop;
    // Stays on the object itself even when the source went to the child, because it is the showing
    // of this object that should start the sound.
    auto& play = obj.add<game::PlaySoundOnEnable>();
    play.bubbleOrOtherWithLoop = source;
    play.isLoopPlayeed = true;
    return play;
}

}  // namespace content::ui
