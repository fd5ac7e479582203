// Where a sprite lives in the atlas and how it is meant to be drawn.
#pragma once

#include <string>

namespace eng {

struct SpriteInfo {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle on the page
    float pivotX = 0.5f, pivotY = 0.5f;  // fractions of w and h, as authored
    int sliceL = 0, sliceT = 0, sliceR = 0, sliceB = 0;  // nine-slice borders, px
};

}  // namespace eng
