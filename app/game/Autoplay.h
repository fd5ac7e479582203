// --autoplay: plays the game through simulated pointer input only. It reads the scene to
// find where to press, and presses there through eng::Input, exactly as a finger would.
#pragma once

#include <memory>

namespace eng {
class Input;
}

namespace app {

class Autoplay {
public:
    explicit Autoplay(eng::Input& input);
    ~Autoplay();
    // Called once per frame before the engine steps.
    void tick();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
