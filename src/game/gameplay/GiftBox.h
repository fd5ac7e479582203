// The level complete screen's gift box and its hints: the box opens into the chest with its
// sound, particles and a tap-to-continue button; the complete particles and sound; and the
// two hint overlays that point at the next mini-game while dimming the other choices.
#pragma once

namespace game {

class GameplayScript;

class GiftBox {
public:
    explicit GiftBox(GameplayScript& g) : g_(g) {}

    void tapToOpen();
    void openChest();
    void showCompleteParticles();
    // Points at the find-the-match game (mix and draw dimmed).
    void showFindHint();
    // Points at the emoji mix game (draw and find dimmed).
    void showMixHint();

private:
    GameplayScript& g_;
};

}  // namespace game
