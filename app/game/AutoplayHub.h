// The studio hub's part of --autoplay. It looks at the hub scene to see what a player would
// see (which buttons are up, which panel is open, what today is) and acts only by pressing
// the screen through eng::Input, like a finger:
//
//   day 2             looks at the gallery, then opens the flags panel and plays the first
//                     flag that is not locked
//   day 3             plays the first small tattoo of the special panel that is not locked
//   other special     closes the special panel and plays the main tattoo
//   VIP days          skips the customer (there is no ad network for the video)
//   day 4             first buys the cheapest gun it can afford in the tool shop and selects
//                     it, then takes the first decor upgrade the cash covers
//   otherwise         plays the main tattoo
//
// Pauses between presses are drawn from eng::Random, so a run repeats for a given --seed.
#pragma once

#include <memory>

namespace eng {
class Input;
}

namespace app {

class AutoplayHub {
public:
    explicit AutoplayHub(eng::Input& input);
    ~AutoplayHub();
    AutoplayHub(const AutoplayHub&) = delete;
    AutoplayHub& operator=(const AutoplayHub&) = delete;

    // Once per frame while the hub scene is active, before the engine steps.
    void tick();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
