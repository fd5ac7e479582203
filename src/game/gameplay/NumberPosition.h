// Lays out the emoji hub's progress bar for the number of levels in a step: four levels
// (a quarter of the bar each) use the four-segment art; any other count shows the level
// number and uses the five-segment art, with the bar's three parts moved to make room.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class NumberPosition : public eng::Component {
public:
    eng::Ref<eng::GameObject> parentPos, EqualPos, PicPos;  // their rects are moved
    eng::Ref<eng::Image> progressLevelsFillerBackImage, progressLevelsFiller;
    eng::Ref<eng::GameObject> Number;
    std::string SpWith4_1, SpWith4_2, SpWith5_1, SpWith5_2;
    float ParentPosX = 0, EqualPosX = 0, PicPosX = 0;

    void awake() override;
    // Applies the layout for `fillPerLevel` (the bar's share of one level).
    void layOut(float fillPerLevel);
};

}  // namespace game
