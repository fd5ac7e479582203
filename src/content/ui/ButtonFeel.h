// The small touches that make buttons feel alive, placed by the scene builders with one
// call each: the press bounce, the two heartbeat pulses and the pop of a bubble appearing.
//
//   ui::clickBounce(button.gameObject());          // every button made by ui::button
//   ui::pulseWhilePressable(nextBtn);               // beats only while it can be pressed
//   ui::popWhenShown(bubble, "pop");                 // plays each time the bubble shows
#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {
class HeartBeatAnimationEffect;
class HeartBeatAnimationEffect2;
class PlaySoundOnEnable;
}  // namespace game

namespace content::ui {

// A short bounce on every click of the button on `button`'s object.
void clickBounce(eng::GameObject& button);
// A heartbeat that runs while the button on `button`'s object is interactable, stops in
// mid-beat when it is not, and starts again when it is.
game::HeartBeatAnimationEffect& pulseWhilePressable(eng::GameObject& button, float intensity = 1.1f);
// A heartbeat that runs whenever `obj` is shown.
game::HeartBeatAnimationEffect2& pulseWhileShown(eng::GameObject& obj, float intensity = 1.1f);
// Plays the synthesised `clip` each time `obj` is shown, when sound effects are on.
game::PlaySoundOnEnable& popWhenShown(eng::GameObject& obj, const std::string& clip, bool loop = false);

}  // namespace content::ui
