// The pop-up that tells the player the special (small) tattoos have opened, once the main
// level has reached the stored unlock level. Emoji scenes carry it: it opens by itself when
// the scene starts (not in the Mix game) and can be opened again from its star button.
#pragma once

namespace eng {
class GameObject;
}

namespace game {
class SpacialLevelScripts;
}

namespace content {

// Builds the pop-up (hidden) over `root` and the small star button that reopens it;
// returns the component that opens it.
game::SpacialLevelScripts& buildSpecialLevelPopUp(eng::GameObject& root);

}  // namespace content
