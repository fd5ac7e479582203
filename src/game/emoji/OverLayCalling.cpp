/*
 * Starts reward flights from set points on screen and plays the coin sound for them. The public
 * calls differ in reward kind, start point and count, and all go through flyFrom. A missing flight
 * component or start point is logged and the flight skipped.
 */
#include "game/emoji/OverLayCalling.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RewardFly.h"
#include "game/settings/SoundManager.h"

namespace game {

void OverLayCalling::awake() {
    if (Instance && Instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
}

void OverLayCalling::flyFrom(const char* kind, eng::GameObject* start, int count) {
    eng::RewardFly* fly = CoinsExample.get();
    if (!fly) {
        eng::Log::warning("the reward overlay has no flight component; no cash flies");
        return;
    }
    if (!start || !start->rectTransform()) {
        eng::Log::warning("the reward overlay has no start point for its flight");
        return;
    }
    // The count must be set before fly is called, because the component is shared between calls.
    fly->itemCount = count;
    fly->fly(kind, start->rect());
}

void OverLayCalling::coinSoundSoon() {
    // Scheduled separately from the flight, so the sound comes even if flyFrom gave up.
    invoke("coinSound", 0.25f, [] {
        if (auto* s = SoundManager::Instance.get()) s->playCoinSound();
    });
}

void OverLayCalling::MoveBucks() {
    flyFrom(kMoney, CenterPoint.get(), kBucksCount);
    coinSoundSoon();
}

void OverLayCalling::MoveBucks_reverse() {
    flyFrom(kCoinDiamond, CenterPointspinWheel.get(), kBucksCount);
    coinSoundSoon();
}

void OverLayCalling::MoveBucksSpinWheel(int count) {
    // Unlike the two calls above, this one schedules no coin sound.
    flyFrom(kMoney, CenterPointspinWheel.get(), count);
}

}  // namespace game
