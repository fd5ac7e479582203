// The shared caller of the cash reward flight: shops and the level complete screen ask it
// to fly a handful of banknotes into the wallet. One lives at a time; a later copy removes
// its own object and leaves the job to the first.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class RewardFly;
}

namespace game {

class OverLayCalling : public eng::Component {
public:
    static inline eng::Ref<OverLayCalling> Instance;

    // The reward kinds the flight knows: studio cash, and the gem coins of purchases.
    static constexpr const char* kMoney = "money";
    static constexpr const char* kCoinDiamond = "coin_diamond";
    static constexpr int kBucksCount = 17;

    eng::Ref<eng::RewardFly> CoinsExample;  // its itemCount is set by each call below
    // Start points: the centre of the screen's reward, and the spin wheel's centre.
    eng::Ref<eng::GameObject> CenterPoint, CenterPointspinWheel;

    void awake() override;

    void MoveBucks();
    void MoveBucks_reverse();
    void MoveBucksSpinWheel(int count);

private:
    void flyFrom(const char* kind, eng::GameObject* start, int count);
    void coinSoundSoon();
};

}  // namespace game
