// Pictures of what the player sees, drawn by SDL's software renderer whatever the window
// uses (and without a window when headless), so the same frame gives the same pixels.
//
//   eng::Screenshot::save(dir + "/day1_hub.png");
#pragma once

#include <string>

#include "engine/assets/Bitmap.h"

namespace eng {

class Screenshot {
public:
    // The scenes as they are now. Empty (and logged) when no render system is running.
    static Bitmap capture(int width = 540, int height = 960);
    // capture() written as a PNG; false (logged) when there is nothing to draw or the
    // file cannot be written. Missing parent folders are made.
    static bool save(const std::string& path, int width = 540, int height = 960);
};

}  // namespace eng
