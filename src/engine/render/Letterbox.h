// Where the 1080 x 1920 play area sits in an output of any size.
//
// Design space: origin at the centre of the play area, x right, y up, one unit per
// reference pixel. Output pixels: origin top-left, y down. The play area is scaled
// uniformly to fit and centred; what is left over is drawn as dark bars.
//
//   eng::Letterbox box = eng::Letterbox::fit(800, 960);
//   eng::Vec2 px = box.designToPixel({0, 0});      // (400, 480)
//   eng::Vec2 d = box.pixelToDesign({400, 0});     // (0, 960)
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

constexpr float kDesignWidth = 1080.0f;
constexpr float kDesignHeight = 1920.0f;

struct Letterbox {
    float scale = 0.5f;               // output pixels per design unit
    float offsetX = 0, offsetY = 0;   // top-left of the play area, output pixels
    float outputWidth = 540, outputHeight = 960;

    static Letterbox fit(float outputWidth, float outputHeight) {
        Letterbox b;
        b.outputWidth = std::max(outputWidth, 1.0f);
        b.outputHeight = std::max(outputHeight, 1.0f);
        b.scale = std::min(b.outputWidth / kDesignWidth, b.outputHeight / kDesignHeight);
        b.offsetX = (b.outputWidth - kDesignWidth * b.scale) * 0.5f;
        b.offsetY = (b.outputHeight - kDesignHeight * b.scale) * 0.5f;
        return b;
    }

    Vec2 designToPixel(Vec2 d) const {
        return {offsetX + (d.x + kDesignWidth * 0.5f) * scale, offsetY + (kDesignHeight * 0.5f - d.y) * scale};
    }
    Vec2 pixelToDesign(Vec2 p) const {
        return {(p.x - offsetX) / scale - kDesignWidth * 0.5f, kDesignHeight * 0.5f - (p.y - offsetY) / scale};
    }
    // The play area in output pixels (x, y = top-left).
    Rect playArea() const { return {offsetX, offsetY, kDesignWidth * scale, kDesignHeight * scale}; }
    bool operator==(const Letterbox&) const = default;
};

}  // namespace eng
