// The game window (SDL2): portrait 540 x 960 by default, resizable, titled "Tattoo Studio".
//
// It letterboxes the 1080 x 1920 play area (the render system draws the bars) and turns
// SDL events into pointer input in design space: the mouse is pointer 0, touch fingers
// (normalised window coordinates) take the lowest free pointer id. SDL's own
// mouse-from-touch and touch-from-mouse copies are switched off so nothing arrives twice.
// A quit event asks the engine to quit. The window installs itself as the input's pump.
// Escape is the phone's back button (Input::backPressedThisFrame), F11 toggles full
// screen, and losing focus, minimising or hiding the window pauses the game (AppPause).
//
//   eng::Input input;
//   eng::Window window(input);
//   if (!window.isOpen()) ... // logged; run headless instead
//   auto renderer = eng::SdlRenderer::forWindow(window.sdlWindow());
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Input;

struct WindowConfig {
    int width = 540, height = 960;
    std::string title = "Tattoo Studio";
    bool resizable = true;
    bool hidden = false;  // for tests on the offscreen driver
};

class Window {
public:
    explicit Window(Input& input, WindowConfig config = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when SDL could not open a window (the reason is logged).
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* sdlWindow() const { return window_; }
    // Window size in SDL's window coordinates (mouse coordinates use the same).
    int width() const { return width_; }
    int height() const { return height_; }
    const Letterbox& letterbox() const { return box_; }

    // Reads every pending SDL event (the input's pump calls this).
    void pumpEvents();
    // One event; public so tests can feed synthetic events.
    void handleEvent(const SDL_Event& event);
    // F11 does this: desktop full screen on or off (the play area stays letterboxed).
    void toggleFullscreen();
    bool isFullscreen() const;
    // Call after the window changes size outside the event loop.
    void setSize(int width, int height);

private:
    int pointerForFinger(int64_t finger, bool create);

    Input& input_;
    SDL_Window* window_ = nullptr;
    bool ownsVideo_ = false;
    int width_ = 0, height_ = 0;
    Letterbox box_;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace eng
