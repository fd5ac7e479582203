// The Mix Emoji tutorial's hands, texts and overlay, wired to the screen's reels and buttons.
#pragma once

#include "content/emoji/EmojiOverlayBuilder.h"

namespace eng {
class GameObject;
}
namespace game {
class MixEmojieController;
}

namespace content::emoji {

struct MixTutorialParts {
    eng::GameObject* layer;  // parent of the reels, the merge button and the games row
    eng::GameObject& leftReel;
    eng::GameObject& rightReel;
    eng::GameObject& leftViewport;
    eng::GameObject& rightViewport;
    eng::GameObject& leftShuffle;
    eng::GameObject& rightShuffle;
    eng::GameObject& mergeBtn;
    eng::GameObject& mergeArea;
    NavRow nav;
};

void buildMixTutorial(const MixTutorialParts& parts, game::MixEmojieController& mix);

}  // namespace content::emoji
