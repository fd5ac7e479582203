// The ads' and store services' part of --autoplay, through simulated pointer input only:
// it accepts the consent form, closes each full-screen ad as soon as its close button
// shows, watches the multiplied-reward video on even days, unlocks the locked colour by
// video on day 3, declines the first rate-us panel and rates on the second, and leaves
// the rest of the game alone while a reward is on its way. The dispatch calls tick()
// before the scene players; when it returns true this frame's input is taken.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace app {

class AutoplayAds {
public:
    bool tick();

private:
    bool tap(eng::GameObject* obj);
    bool fullScreenAd();
    bool dayChoices();

    bool pressed_ = false;
    eng::Vec2 at_;
    int wait_ = 0;
    int rateUsSeen_ = 0;
    bool rateUsOpen_ = false;
    int claimTriedDay_ = -1;
    int colourTriedDay_ = -1;
};

}  // namespace app
