// The word-mark that the loading screen and the logo splash animate together, and the
// loading group (spinner, bar, label) that fades in after it.
#pragma once

#include "engine/core/Math.h"
#include "game/core/LogoAnimation.h"

namespace eng {
class Animator;
class GameObject;
class Image;
}

namespace content {

// The word-mark's parts under `root`, apart as the logo animation expects them at its start
// (letters off to the sides, smiley and glasses folded away).
game::LogoParts buildLogoWordmark(eng::GameObject& root, eng::Vec2 at);

struct LoadingGroup {
    eng::GameObject* group = nullptr;  // faded out, with a CanvasGroup
    eng::Image* spinner = nullptr;
    eng::Image* fill = nullptr;        // the bar's fill, empty
};
LoadingGroup buildLoadingGroup(eng::GameObject& root, eng::Vec2 at);
// The group's loading animation (the spinner turns, the bar fills over `length` seconds),
// switched off until the logo animation enables it.
eng::Animator& addLoadingAnimation(const LoadingGroup& group, float length);

}  // namespace content
