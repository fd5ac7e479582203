// The size of the output (window or headless target) and where the play area sits in it.
// The window sets it when it opens or is resized, and the render system every frame from
// the renderer's output size; before either it describes the default 540 x 960 window.
//
//   int w = eng::Screen::width();               // output pixels
//   eng::Rect area = eng::Screen::letterbox().playArea();
#pragma once

#include "engine/render/Letterbox.h"

namespace eng {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static const Letterbox& letterbox() { return box_; }
    static void setOutputSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
        box_ = Letterbox::fit(static_cast<float>(width_), static_cast<float>(height_));
    }
    static void reset() { setOutputSize(540, 960); }

private:
    static inline int width_ = 540, height_ = 960;
    static inline Letterbox box_ = Letterbox::fit(540, 960);
};

}  // namespace eng
