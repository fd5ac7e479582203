// The drawing scene's part of --autoplay. It plays only through simulated pointer input
// (eng::Input::injectPointer); it reads the scene to find where buttons, markers, areas
// and foam are, but never calls game code. The app's loop calls tick() once per frame.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace app {

class AutoplayDrawing {
public:
    // Whether the active scene is the drawing scene (the caller ticks only then).
    static bool active();
    void tick();

private:
    enum class Gesture { None, Sketch, Scrub, Tap };
    void press(eng::Vec2 p);
    void moveTo(eng::Vec2 p);
    void release(eng::Vec2 p);
    bool tapIfShown(eng::GameObject* obj);
    void sketch(eng::Scene& scene);
    bool paint(eng::Scene& scene);
    bool clean(eng::Scene& scene, const char* tool);
    // Drags the pressed tool over the points in turn: on to the next one when the tool is
    // within `close` of it, or after `patience` frames. False when there is nothing to scrub.
    bool scrub(const eng::GameObject& tool, const std::vector<eng::Vec2>& points, float close, int patience);

    Gesture gesture_ = Gesture::None;
    eng::Vec2 pointer_;
    int wait_ = 0;       // frames to stay idle
    int held_ = 0;       // frames the current gesture has lasted
    int target_ = 0;     // index of the next point to scrub over
    int stepsSeen_ = 0;  // colour choices made, to pick the actual colour now and then
    long long frame_ = 0;
};

}  // namespace app
