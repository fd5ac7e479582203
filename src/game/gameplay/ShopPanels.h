// The drawing scene's two shop panels: the pen shop shows and hides at once; the level shop
// fades in with its content sliding up from below, and fades out with it sliding back.
#pragma once

namespace game {

class GameplayScript;

class ShopPanels {
public:
    explicit ShopPanels(GameplayScript& g) : g_(g) {}

    void openPenShop();
    void closePenShop();
    void openLevelShop();
    void closeLevelShop();

private:
    GameplayScript& g_;
};

}  // namespace game
