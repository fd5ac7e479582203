// --autoplay: plays the game through simulated pointer input only. It reads the scene to
// find where to press, and presses there through eng::Input, exactly as a finger would.
#pragma once

#include <cstdint>
#include <memory>

namespace eng {
class Input;
}

namespace app {

class Autoplay {
public:
    // `seed` with the saved day seeds the random stream at the start of every day, so the
    // choices of a day depend only on the seed and the saved game: a run resumed after a
    // stop plays on like one that never stopped.
    explicit Autoplay(eng::Input& input, std::uint64_t seed = 0);
    ~Autoplay();
    // Called once per frame before the engine steps.
    void tick();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
