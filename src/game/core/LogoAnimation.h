// The logo animation shared by the loading screen and the logo splash: the letter groups
// fly in, the word jumps into place, the smiley grows, the glasses land, then the loading
// group fades in.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {
class CanvasGroup;
class GameObject;
}

namespace game {

struct LogoParts {
    eng::Ref<eng::GameObject> MIX, EM, Smiley, J_, I_, glasses;
    eng::Ref<eng::CanvasGroup> loadingCanvasGroup;
};

// Runs the sequence; `beforeFade` runs when the glasses have landed (the logo splash shows
// its extra objects there), `done` when the loading group has faded in.
void animateLogo(const LogoParts& parts, std::function<void()> beforeFade, std::function<void()> done);

}  // namespace game
