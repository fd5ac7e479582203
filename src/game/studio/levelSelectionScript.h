// The level selection screen ("LevelSelection"): a scrolling grid of 39 levels (0 to 38).
// Levels up to the player's main level are open with their stars; the current one shows
// empty stars and pulses. On the first visit the grid scrolls through once to show how
// far it goes, with a spoken hint.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class CanvasGroup;
class Image;
class ScrollRect;
}  // namespace eng

namespace game {

class levelSelectionScript : public eng::Component {
public:
    static constexpr int kLastLevel = 38;

    eng::Ref<eng::Image> blackLayer;
    eng::Ref<eng::CanvasGroup> myCanvasGroup;
    std::vector<eng::Ref<eng::GameObject>> levelBtns, emptyStars, fullStars, unlockLayer, crowns;
    eng::Ref<eng::ScrollRect> levelsScroller;
    eng::Ref<eng::GameObject> levelsContent;
    eng::Ref<eng::AudioSource> scrollingSound, helpSound;

    int levelIndex = 0;

    void start() override;
    void switchToGameplayScene();
    void shopBtnClicked();
    void shopBackBtnClicked();
    // Opens the levels up to levelIndex and starts the current level's pulse.
    void updateLevels();

private:
    bool leaving_ = false;
};

}  // namespace game
