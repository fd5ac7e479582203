// Drives the frames of a windowed run. On the desktop it is a loop paced to the target
// frame rate; in a browser the page must get control back after every frame, so each
// frame is one of the page's animation frames (emscripten_set_main_loop) instead.
//
//   eng::MainLoop::run([&](float dt) { engine.step(dt); return !engine.quitRequested(); },
//                      [&] { /* the run is over */ });
//
// On the desktop run() returns after `finish`; in a browser it never returns (the
// caller's locals stay alive for the frames) and `finish` runs once the loop ends.
#pragma once

#include <functional>

namespace eng {

class MainLoop {
public:
    // `frame` gets the real seconds since the previous frame; false ends the loop.
    using Frame = std::function<bool(float dt)>;
    static void run(Frame frame, std::function<void()> finish);
};

}  // namespace eng
