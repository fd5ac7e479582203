// The praise burst of the drawing scene: when a sketch path is finished, a step sound, a
// burst at the end of the path and a praise word pop up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game {

class GameplayScript;

class EmojiTextShowScripts : public eng::Component {
public:
    eng::Ref<GameplayScript> GameplayScriptOBJ;
    // The praise picture's rect: shown with every burst.
    eng::Ref<eng::GameObject> rectTransform;
    eng::Ref<eng::Image> ImageSp;
    // The bursts; one of them is placed and shown each time.
    std::vector<eng::Ref<eng::GameObject>> ParticelEmoji;
    // The praise pictures (one picked by sp_index) and the words written over them.
    std::vector<std::string> Sp;
    std::vector<std::string> words;
    eng::Ref<eng::Text> praiseWord;
    int sp_index = 0;
    eng::Ref<eng::AudioSource> stepDoneSound;
    // When above 0, the praise picture scales away by itself after this many seconds.
    float hideAfter = 0;

    // The burst at the end marker of the drawing's current path.
    void PlayParticleEffect();
    // The burst at a world point (the sketch pen hands over the marker's position).
    void PlayParticleEffectAt(eng::Vec3 worldAt);
    // Scales `obj` to 0 over 0.15 s, then hides it and the praise picture and gives `obj`
    // its full scale back for the next time.
    void scaleDown(eng::GameObject& obj);

private:
    void burst(std::optional<eng::Vec3> worldAt);
    std::optional<eng::Vec3> currentPathEnd() const;
};

}  // namespace game
