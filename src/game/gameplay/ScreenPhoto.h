// The level complete screen's photo button: saves a picture of the finished tattoo, says
// where it went, flashes the screen and turns the button's animation off.
#pragma once

namespace game {

class GameplayScript;

class ScreenPhoto {
public:
    explicit ScreenPhoto(GameplayScript& g) : g_(g) {}

    void capture();

private:
    GameplayScript& g_;
};

}  // namespace game
