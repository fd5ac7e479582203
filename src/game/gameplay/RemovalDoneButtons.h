// The done buttons of the removal tools (laser, safety, ointment): each hides itself, may show
// a timed interstitial, takes the tool buttons out, plays the after-shave particles and tells
// the removal part the tool is finished.
#pragma once

namespace game {

class GameplayScript;

class RemovalDoneButtons {
public:
    explicit RemovalDoneButtons(GameplayScript& g) : g_(g) {}

    void laserDone();
    void safetyDone();
    void ointmentDone();

private:
    GameplayScript& g_;
};

}  // namespace game
