// Letterbox mapping, the pointer frame table, multi-touch, and SDL events through the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/core/Time.h"
#include "engine/platform/AppPause.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Letterbox.h"

namespace {

using namespace render_test;
using eng::PointerPhase;
using eng::Vec2;

// The tolerance absorbs float rounding in the mapping, and the label tells which table row failed.
void expectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// The design area is 1080 x 1920 with its origin in the centre. The scale is the smaller of w/1080
// and h/1920, and the space left over is split evenly between two bars. For 1920 x 1080 the scale
// is 0.5625, the area is 607.5 pixels wide, and each side bar is (1920 - 607.5) / 2 = 656.25.
TEST(LetterboxTest, FitsThePlayAreaBothWays) {
    struct Case {
        const char* what;
        float w, h;
        float scale, offX, offY;
    };
    const Case cases[] = {
        {"default window", 540, 960, 0.5f, 0, 0},
        {"wide: bars left and right", 1080, 960, 0.5f, 270, 0},
        {"tall: bars top and bottom", 540, 1200, 0.5f, 0, 120},
        {"full size", 1080, 1920, 1, 0, 0},
        {"landscape phone", 1920, 1080, 0.5625f, 656.25f, 0},
    };
    for (const Case& c : cases) {
        auto box = eng::Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.what;
        // The play area's top-left and bottom-right corners.
        expectNear(box.designToPixel({-540, 960}), {c.offX, c.offY}, c.what);
        // Design y grows upwards and pixel y downwards, so y = -960 lands at the bottom. In the
        // 540 x 1200 case that is pixel (540, 1080), just above the lower bar.
        expectNear(box.designToPixel({540, -960}), {c.w - c.offX, c.h - c.offY}, c.what);
        expectNear(box.pixelToDesign({c.w / 2, c.h / 2}), {0, 0}, c.what);
        for (Vec2 d : {Vec2{123, -456}, Vec2{-540, 0}, Vec2{17.5f, 959}})
            expectNear(box.pixelToDesign(box.designToPixel(d)), d, c.what);
    }
}

class InputTest : public SceneFixture {
protected:
    // Being a member of the derived fixture, it is built after the engine and destroyed before it.
    // It is never handed to the engine here, yet engine.step() advances it.
    eng::Input input;
};

// Each row is one engine step. Pressed and released hold for that step only, while down lasts
// until the up. A press and release queued between two steps set both flags and leave down false,
// so a quick tap is still seen.
TEST_F(InputTest, FrameTable) {
    struct Frame {
        std::vector<PointerPhase> events;
        bool down, pressed, released;
    };
    const Frame frames[] = {
        {{}, false, false, false},
        {{PointerPhase::Down}, true, true, false},
        {{}, true, false, false},
        {{PointerPhase::Move}, true, false, false},
        {{PointerPhase::Up}, false, false, true},
        {{}, false, false, false},
        {{PointerPhase::Down, PointerPhase::Up}, false, true, true},
        {{PointerPhase::Up}, false, false, false},  // an up without a down is dropped
    };
    int n = 0;
    bool wasDown = false;
    for (const Frame& f : frames) {
        // The x position encodes the frame number, so the final position shows which event was
        // applied last.
        for (PointerPhase p : f.events) input.injectPointer(0, p, {10.0f * n, 0});
        EXPECT_EQ(input.isPointerDown(0), wasDown) << "frame " << n << ": queued input waits for the frame";
        engine.step();
        wasDown = f.down;
        EXPECT_EQ(input.isPointerDown(0), f.down) << "frame " << n;
        EXPECT_EQ(input.pointerDownThisFrame(0), f.pressed) << "frame " << n;
        EXPECT_EQ(input.pointerUpThisFrame(0), f.released) << "frame " << n;
        ++n;
    }
    // Frame 6 ended with an up at x = 60. The stray up of frame 7, at x = 70, was dropped and did
    // not move the pointer.
    EXPECT_EQ(input.pointerPosition(0), (Vec2{60, 0})) << "the last event that counted";
    EXPECT_EQ(&eng::Input::get(), &input);
}

TEST_F(InputTest, MultiTouchOffIgnoresLaterFingersUntilTheyLift) {
    input.setMultiTouchEnabled(false);
    input.injectPointer(0, PointerPhase::Down, {0, 0});
    input.injectPointer(1, PointerPhase::Down, {100, 0});
    engine.step();
    EXPECT_TRUE(input.isPointerDown(0));
    EXPECT_FALSE(input.isPointerDown(1));
    // The ignored press is left out of the event list too, not just out of the down state.
    EXPECT_EQ(input.events().size(), 1u);

    input.injectPointer(0, PointerPhase::Up, {0, 0});
    input.injectPointer(1, PointerPhase::Move, {120, 0});
    engine.step();
    EXPECT_FALSE(input.isPointerDown(1)) << "still ignored after the first finger lifted";
    EXPECT_EQ(input.events().size(), 1u);

    // The up ends the ignoring of finger 1, so the down queued right after it is judged afresh, in
    // the same frame.
    input.injectPointer(1, PointerPhase::Up, {120, 0});
    input.injectPointer(1, PointerPhase::Down, {130, 0});
    engine.step();
    EXPECT_TRUE(input.pointerDownThisFrame(1)) << "a fresh press with nothing else held counts";

    input.setMultiTouchEnabled(true);
    input.injectPointer(2, PointerPhase::Down, {0, 50});
    engine.step();
    // Finger 1 is still held from the step before, and finger 2 joins it.
    EXPECT_EQ(input.pointersDown(), 2);
}

// A plain TEST has no fixture and so no Input object. get() must still return something that can
// be queried, and it answers false even for an id as large as 99.
TEST(InputIdleTest, WithoutAnInputNothingIsDown) {
    EXPECT_EQ(eng::Input::current(), nullptr);
    EXPECT_FALSE(eng::Input::get().isPointerDown(0));
    EXPECT_FALSE(eng::Input::get().pointerDownThisFrame(3));
    EXPECT_FALSE(eng::Input::get().isPointerDown(99));
}

class WindowTest : public InputTest {
protected:
    // The final 0 keeps a driver already set in the environment. This runs before the suite's
    // first window is opened.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    // The engine and scene are set up in the fixture's constructor, so overriding SetUp loses
    // nothing. A skip here also keeps the test body from running without a window.
    void SetUp() override {
        window = std::make_unique<eng::Window>(input, eng::WindowConfig{540, 960, "test", true, true});
        if (!window->isOpen()) GTEST_SKIP() << "no SDL video driver here";
    }
    // Hands the event straight to the window, so the tests do not depend on SDL's queue.
    void send(SDL_Event e) { window->handleEvent(e); }
    // Takes window pixels. Motion and button events use different members of the SDL_Event union,
    // so the position must go into the one that matches the type.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Finger positions are fractions of the window size from 0 to 1, not pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Declared in the most derived class, so it is destroyed before the input it was built with.
    std::unique_ptr<eng::Window> window;
};

TEST_F(WindowTest, MouseAndFingersArriveInDesignSpace) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    send(finger(SDL_FINGERDOWN, 77, 1.0f, 0.0f));  // top-right corner of the window
    engine.step();
    ASSERT_EQ(input.events().size(), 2u);
    EXPECT_EQ(input.events()[0].id, 0);
    expectNear(input.events()[0].position, {0, 0}, "mouse at the centre");
    EXPECT_EQ(input.events()[1].id, 1) << "the mouse holds pointer 0";
    expectNear(input.events()[1].position, {540, 960}, "finger at the corner");

    // Wider window: bars left and right shift the mapping.
    SDL_Event resize{};
    // Only the event carries the new size; the window itself is not resized. At 1080 x 960 the
    // scale is 0.5 with 270 pixel bars, so mouse x = 270 maps to (270 - 540) / 0.5 = -540, and the
    // finger at 0.75 * 1080 = 810 maps to 540.
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1080;
    resize.window.data2 = 960;
    send(resize);
    send(mouse(SDL_MOUSEBUTTONUP, 270, 0));
    send(finger(SDL_FINGERMOTION, 77, 0.75f, 1.0f));
    send(finger(SDL_FINGERUP, 77, 0.75f, 1.0f));
    engine.step();
    ASSERT_EQ(input.events().size(), 3u);
    expectNear(input.events()[0].position, {-540, 960}, "left edge of the play area");
    expectNear(input.events()[1].position, {540, -960}, "right edge, bottom");
    EXPECT_EQ(input.events()[2].phase, PointerPhase::Up);
    EXPECT_EQ(input.pointersDown(), 0);

    // Copies SDL makes of touches as mouse events are not counted twice.
    SDL_Event copy = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL marks mouse events made from touches with this id. The mouse() helper leaves the field
    // at zero, so its other events count as a real mouse.
    copy.button.which = SDL_TOUCH_MOUSEID;
    send(copy);
    send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    engine.step();
    ASSERT_EQ(input.events().size(), 1u);
    EXPECT_EQ(input.events()[0].id, 0) << "with the mouse up, the first finger is pointer 0";
}

TEST_F(WindowTest, QuitEventAsksTheEngineToStop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_TRUE(engine.quitRequested());
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// While away, the time scale is 0 and audio is suspended. Coming back must restore the earlier
// scale.
TEST_F(WindowTest, GamePausesWhileAwayAndResumesAsItWas) {
    struct Step {
        Uint8 event;
        bool paused;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Being minimised and lacking focus are separate reasons to pause. In the second case,
    // regaining focus clears one of them, and the game stays paused until the window is restored.
    const Case cases[] = {
        {"focus lost and back", {{SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false}}},
        {"minimised, then restored and focused",
         {{SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_FOCUS_LOST, true},
          {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_RESTORED, false}}},
        {"tab hidden and shown", {{SDL_WINDOWEVENT_HIDDEN, true}, {SDL_WINDOWEVENT_SHOWN, false}}},
        {"focus gained without a loss", {{SDL_WINDOWEVENT_FOCUS_GAINED, false}}},
    };
    eng::AudioDevice::init(true);
    const int hook = eng::AudioDevice::hookInto(engine);
    for (const Case& c : cases) {
        eng::AppPause::reset();
        // A scale other than 1 shows that resuming brings back the old value and not a default.
        eng::Time::setTimeScale(0.5f);
        eng::Voice voice = eng::AudioDevice::play(eng::Synth::celebration());
        for (const Step& st : c.steps) {
            send(windowEvent(st.event));
            engine.step(0.1f);
            EXPECT_EQ(eng::AppPause::paused(), st.paused) << c.what;
            EXPECT_EQ(eng::AudioDevice::isSuspended(), st.paused) << c.what;
            EXPECT_FLOAT_EQ(eng::Time::timeScale(), st.paused ? 0.0f : 0.5f) << c.what;
        }
        // The last case never pauses and is left out. The others have one running frame, the final
        // one, worth at most 0.1 s of sound; two full frames would reach 0.2 and break the limit.
        if (c.steps.front().paused) {
            // Only the frames after the return moved the sound on.
            EXPECT_LT(eng::AudioDevice::position(voice), 0.15f) << c.what;
        }
        eng::AudioDevice::stop(voice);
    }
    // Pause state, time scale and audio device are static and outlive the fixture, so they are put
    // back for later tests. The hook goes while the engine still exists.
    engine.removeHook(hook);
    eng::AppPause::reset();
    eng::Time::setTimeScale(1);
    eng::AudioDevice::shutdown();
}

TEST_F(WindowTest, EscapeIsTheBackButtonAndF11TogglesFullScreen) {
    auto key = [](SDL_Keycode sym, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    };
    send(key(SDLK_ESCAPE, false));
    engine.step();
    EXPECT_TRUE(input.backPressedThisFrame());
    engine.step();
    EXPECT_FALSE(input.backPressedThisFrame()) << "one press is one frame";
    send(key(SDLK_ESCAPE, true));
    engine.step();
    EXPECT_FALSE(input.backPressedThisFrame()) << "a held key's repeats are not more presses";
    // The key code SDL reports for a system back button, as on Android; it must act like Escape.
    send(key(SDLK_AC_BACK, false));
    engine.step();
    EXPECT_TRUE(input.backPressedThisFrame());

    // Compared with the starting mode, so the test does not assume which one that is. The toggle
    // takes effect at once, without an engine step.
    const bool before = window->isFullscreen();
    send(key(SDLK_F11, false));
    EXPECT_NE(window->isFullscreen(), before);
    send(key(SDLK_F11, false));
    EXPECT_EQ(window->isFullscreen(), before);
}

}  // namespace
