// Per-sprite settings written as attributes on an art file's root <svg>:
//   data-pivot="px py"     pivot as a fraction of the size (default 0.5 0.5)
//   data-slice="l t r b"   nine-slice borders in pixels (default none)
// Values may be separated by spaces or commas. Bad values keep the defaults.
#pragma once

#include <string>

namespace eng {

struct SpriteMetadata {
    float pivotX = 0.5f, pivotY = 0.5f;
    int sliceL = 0, sliceT = 0, sliceR = 0, sliceB = 0;

    // `problem` (when given) receives a description of a value that was ignored.
    static SpriteMetadata fromSvg(const std::string& svgText, std::string* problem = nullptr);
};

}  // namespace eng
