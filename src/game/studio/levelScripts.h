// The level panel: a grid of levels, each completed level ("level" + its 1-based number is
// 1) with its stars, the first open level with its star animation, and the rest behind
// padlocks. A locked level only plays the locked sound; an open one reloads the scene on
// that level through the loading screen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
class ParticleSystem;
}  // namespace eng

namespace game {

struct starOfObject {
    std::vector<eng::Ref<eng::GameObject>> star;
};

class levelScripts : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> lockObject;
    std::vector<eng::Ref<eng::Animator>> starAnim, UnlockAnim;
    eng::Ref<eng::ParticleSystem> particle;
    std::vector<starOfObject> starOfObjects;
    eng::Ref<eng::GameObject> LevelPanal;  // with an image
    eng::Ref<eng::GameObject> levelPanalTopDown;
    float YPos = 0, yPosUp = 1700;
    eng::Ref<eng::AudioSource> levelUnlockSOund;

    int lastActiveLvl = 0;

    void start() override;
    // The saved key of a 1-based level number.
    static std::string levelKey(int number) { return "level" + std::to_string(number); }

    void levelBtnClickFun(int levelIndex);
    void LevelpanalOpen();
    void OpenlevelPanal() { LevelpanalOpen(); }
    void CloselvlPanal();
    void onExit() { CloselvlPanal(); }
    void PlayLvel();

private:
    void clickSound();
};

}  // namespace game
