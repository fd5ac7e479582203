// The offer of a pen for a rewarded video: the watch button asks for the video, the reward
// unlocks the offered pen and selects it, and "no thanks" is only counted.
#pragma once

namespace game {

class GameplayScript;

class PenReward {
public:
    explicit PenReward(GameplayScript& g) : g_(g) {}

    void watchVideo();
    void rewarded();
    void declined();

private:
    GameplayScript& g_;
};

}  // namespace game
