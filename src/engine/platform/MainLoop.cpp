#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

#ifdef __EMSCRIPTEN__
struct WebLoop {
    MainLoop::Frame frame;
    std::function<void()> finish;
    Clock::time_point last = Clock::now();
    unsigned long long savedWrites = 0;
};

// The saved game's folder is kept in the browser's IndexedDB, which the page writes back
// to explicitly (web/pre.js): after any frame that set a value, before the next one.
void flushSavedGame(WebLoop& loop) {
    if (Prefs::writeCount() == loop.savedWrites) return;
    loop.savedWrites = 0;  // whatever start-up wrote is flushed after the first frame
    EM_ASM({
        if (Module.tsFlushSave) Module.tsFlushSave();
    });
}

void webFrame(void* arg) {
    auto* loop = static_cast<WebLoop*>(arg);
    Clock::time_point now = Clock::now();
    float dt = std::chrono::duration<float>(now - loop->last).count();
    loop->last = now;
    bool more = loop->frame(dt);
    flushSavedGame(*loop);
    if (!more) {
        emscripten_cancel_main_loop();
        if (loop->finish) loop->finish();
        flushSavedGame(*loop);
    }
}
#endif

}  // namespace

void MainLoop::run(Frame frame, std::function<void()> finish) {
#ifdef __EMSCRIPTEN__
    // The browser paces the frames (requestAnimationFrame); the loop lives for the page.
    static WebLoop loop;
    loop.frame = std::move(frame);
    loop.finish = std::move(finish);
    loop.last = Clock::now();
    loop.savedWrites = 0;  // whatever start-up wrote is flushed after the first frame
    emscripten_set_main_loop_arg(webFrame, &loop, 0, 1);
#else
    Clock::time_point last = Clock::now();
    for (;;) {
        Clock::time_point now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!frame(dt)) break;
        // Keep to the target frame rate when the display does not (no vsync).
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    if (finish) finish();
#endif
}

}  // namespace eng
