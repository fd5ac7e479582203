// The special-level pop-up: once the player's level reaches the stored unlock level, the
// scene opens the pop-up with a sound and its opening animation ("SpecialLvlAnim").
// showSpacialLvel() opens it at any time with the animation named by `clipName`.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class SpacialLevelScripts : public eng::Component {
public:
    static constexpr const char* kOpenState = "SpecialLvlAnim";

    int SpacialLvlOpenIndux = 5;
    eng::Ref<eng::GameObject> SpecialLvelPopUP;
    eng::Ref<eng::Animator> Animator;
    std::string clipName;
    eng::ClipPtr popUpOpenAudio;
    // Hides the emoji overlay's placed level while the pop-up is open (set by the scene
    // when it has an overlay).
    std::function<void()> hideOverlayLevel;

    void start() override;
    void showSpacialLvel();

    // Whether the pop-up opens by itself in `sceneName` (stores the unlock level first
    // when it is not stored yet).
    bool opensAutomatically(const std::string& sceneName);

private:
    void openPopUp(const std::string& state, float speed);
};

}  // namespace game
