// Tweens of UI widget properties, next to the transform tweens of engine/tween/Tween.h.
// Each is bound to the widget's GameObject (eng::tween::kill(obj) stops it) and does
// nothing once the widget itself is gone.
//
//   eng::tween::fade(group, 1.0f, 0.25f).onComplete([&] { group.setBlocksRaycasts(true); });
//   eng::tween::fillAmount(timerImage, 0.0f, 5.0f).setEase(eng::Ease::Linear);
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Image;
class Text;

namespace tween {

Tween& fade(Image& image, float alpha, float duration);
Tween& fade(Text& text, float alpha, float duration);
Tween& fade(CanvasGroup& group, float alpha, float duration);
Tween& fillAmount(Image& image, float amount, float duration);
Tween& colour(Image& image, Color to, float duration);
Tween& colour(Text& text, Color to, float duration);

}  // namespace tween

}  // namespace eng
