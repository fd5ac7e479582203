/*
 * Draws the winning segment first and then turns the disc to it. spin() locks the wheel and starts
 * the tween, whose callback unlocks it, pays GameManager and calls onPrize.
 */
#include "game/emoji/PrizeWheel.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace game {

// spin() stores its segment at once, so this already gives the new prize while the disc is still
// turning.
int PrizeWheel::currentPrize() const {
    if (lastSegment_ < 0 || prizes.empty()) return 0;
    return prizes[static_cast<size_t>(lastSegment_) % prizes.size()];
}

void PrizeWheel::spin() {
    if (spinning_ || prizes.empty()) return;
    eng::GameObject* d = disc.get();
    if (!d) return;
    spinning_ = true;
    if (auto* b = spinButton.get()) b->setInteractable(false);
    const int n = static_cast<int>(prizes.size());
    lastSegment_ = eng::Random::range(0, n);
    const float segment = 360.0f / static_cast<float>(n);
    // Segment k is drawn k segments clockwise from the top, under the pointer; turning the
    // disc anticlockwise (a positive z angle) by k segments brings it to the pointer.
    float target = static_cast<float>(turns) * 360.0f + static_cast<float>(lastSegment_) * segment;
    // With 8 prizes, 5 turns and segment 3 the target is 1800 + 3 * 45 = 1935 degrees; the
    // callback keeps 1935 % 360 = 135, where the next spin starts.
    d->transform().setLocalEulerAngles({0, 0, angle_});
    angle_ = target;
    // Held as a Ref because the wheel may be destroyed before the tween ends.
    eng::Ref<PrizeWheel> self(this);
    eng::tween::rotateLocal(d->transform(), {0, 0, target}, spinTime)
        .setEase(eng::Ease::OutCubic)
        .setUnscaled()
        .onComplete([self, n] {
            PrizeWheel* w = self.get();
            if (!w) return;
            w->spinning_ = false;
            w->angle_ = static_cast<float>(static_cast<int>(w->angle_) % 360);
            if (auto* b = w->spinButton.get()) b->setInteractable(true);
            int prize = w->prizes[static_cast<size_t>(w->lastSegment_ % n)];
            if (auto* gm = GameManager::Instance.get()) gm->AddCoins(prize);
            if (w->onPrize) w->onPrize(prize);
        });
}

}  // namespace game
