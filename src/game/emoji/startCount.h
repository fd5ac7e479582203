// Small components of the emoji games: the start countdown of Find Emoji and the menu
// button that opens Mix Emoji.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

// Counts "3", "2", "1", "GO!" in its text, one a second, then starts play.
class startCount : public eng::Component {
public:
    std::vector<std::string> startCountValue{"3", "2", "1", "GO!"};
    eng::Ref<eng::Text> textStrtcounter;
    float step = 1.0f;

    void start() override;
    // The end of the countdown: Find Emoji starts play.
    void EndValue();

private:
    void show(size_t i);
};

// A menu button that opens Mix Emoji directly.
class MainMenuMixEmoji : public eng::Component {
public:
    void loadEmjoScene();
};

}  // namespace game
