/*
 * Opens an SDL window and turns its events into calls on Input, Engine and AppPause. The
 * constructor hands pumpEvents() to the input, and each pump drains SDL's queue through
 * handleEvent(). setSize() keeps box_ matched to the window, and pointer positions are mapped
 * through box_, so a resize has to be handled before the pointer events that follow it; queue
 * order sees to that. mouseDown_ and fingers_ carry over between events and decide which pointer
 * id a touch gets.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPause.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"

namespace eng {

// Either early return leaves window_ null and installs no pump, so isOpen() is false. The input is
// kept by reference and must outlive the window.
Window::Window(Input& input, WindowConfig config) : input_(input) {
    // We read touches and the mouse ourselves; SDL's copies of one as the other would
    // make every tap arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // If video is already running, ownsVideo_ stays false and the destructor leaves the subsystem
    // up for whoever started it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::error(std::string("window: no video: ") + SDL_GetError());
            return;
        }
        ownsVideo_ = true;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Width and height fall back separately: 0 x 800 opens as 540 x 800.
    int w = config.width > 0 ? config.width : 540, h = config.height > 0 ? config.height : 960;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::error(std::string("window: SDL could not open a window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    // The system may grant another size than the one asked for, so the real one is read back
    // before the letterbox is fitted.
    SDL_GetWindowSize(window_, &w, &h);
    setSize(w, h);
    Screen::setOutputSize(w, h);
    input_.setPump([this] { pumpEvents(); });
}

Window::~Window() {
    // The pump holds a pointer to this object, so it has to go before the window does.
    input_.setPump({});
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setSize(int width, int height) {
    // A size of zero or less becomes 1, so the letterbox is never fitted to an empty window.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    box_ = Letterbox::fit(static_cast<float>(width_), static_cast<float>(height_));
}

bool Window::isFullscreen() const {
    // SDL's desktop flag contains the bit for ordinary full screen, so the non-zero test is true
    // for both kinds.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggleFullscreen() {
    if (!window_) return;
    bool on = !isFullscreen();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("window: cannot change full screen: ") + SDL_GetError());
        return;
    }
    // Read at once, so pointer mapping is right even before SDL's own size event is pumped.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    setSize(w, h);
}

void Window::pumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

// Only a finger going down passes create; a move or lift from a finger that holds no id gives -1
// and is dropped. With the mouse button held, two new fingers get 1 and 2; when the first lifts,
// the next finger gets 1 again. A finger that finds no free id also gets -1 and stays ignored
// until it is pressed again.
int Window::pointerForFinger(int64_t finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest id nobody holds; the mouse owns 0 while its button is down.
    for (int id = 0; id < Input::kMaxPointers; ++id) {
        if (id == 0 && mouseDown_) continue;
        bool taken = false;
        for (auto& [f, used] : fingers_) taken = taken || used == id;
        if (!taken) {
            fingers_[finger] = id;
            return id;
        }
    }
    return -1;
}

void Window::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        if (Engine* engine = Engine::current()) engine->requestQuit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL may send both events for one resize; setSize() only recomputes, so running it twice
        // does no harm.
        case SDL_WINDOWEVENT_RESIZED: setSize(e.window.data1, e.window.data2); break;
        // The game holds still while the player is elsewhere (a browser tab hidden counts).
        case SDL_WINDOWEVENT_FOCUS_LOST: AppPause::set(AppPause::FocusLost, true); break;
        // Each pause reason is cleared by its own event, so regaining focus does not undo
        // Minimised or Hidden.
        case SDL_WINDOWEVENT_FOCUS_GAINED: AppPause::set(AppPause::FocusLost, false); break;
        case SDL_WINDOWEVENT_MINIMIZED: AppPause::set(AppPause::Minimised, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: AppPause::set(AppPause::Minimised, false); break;
        case SDL_WINDOWEVENT_HIDDEN: AppPause::set(AppPause::Hidden, true); break;
        case SDL_WINDOWEVENT_SHOWN: AppPause::set(AppPause::Hidden, false); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
        // A held key repeats; without this, one long press of Escape would go back several times
        // and F11 would keep switching.
        if (e.key.repeat) break;
        // Escape (and a phone's own back key) is the phone's back button; F11 full screen.
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input_.injectBack();
        else if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        input_.injectPointer(0, PointerPhase::Down, box_.pixelToDesign({float(e.button.x), float(e.button.y)}));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so the mouse never sends an Up without
        // its Down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        input_.injectPointer(0, PointerPhase::Up, box_.pixelToDesign({float(e.button.x), float(e.button.y)}));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Moves are sent with the button up as well, so pointer 0 also follows a hovering mouse.
        input_.injectPointer(0, PointerPhase::Move, box_.pixelToDesign({float(e.motion.x), float(e.motion.y)}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = pointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        // Finger positions come normalised to the window.
        Vec2 px{e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)};
        // The finger position is now in window units: (0.5, 0.25) in a 540 x 960 window is (270,
        // 240), the same space as the mouse.
        PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        input_.injectPointer(id, phase, box_.pixelToDesign(px));
        // The id is freed after the Up has been sent with it, so the next finger can take it.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        break;
    }
    default:
        break;
    }
}

}  // namespace eng
