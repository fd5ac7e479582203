// One entry of the studio gallery: the served tattoo's accuracy figure and one to three
// stars. The accuracy is drawn once, 50 to 99, the first time the entry is shown, and is
// read back from then on, so an entry's figure and stars never change.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class catalogTupple : public eng::Component {
public:
    eng::Ref<eng::GameObject> star_1, star_2, star_3;
    eng::Ref<eng::Text> accuracyPercentage;
    int randValue = 0;

    void start() override;

    // Stars for an accuracy: up to 65 one, 66 to 80 two, 81 and up three.
    static int starsFor(int accuracy);
    // The saved keys: the entry's object name (1 once shown) and that name + "_accuracy".
    std::string shownKey() const { return gameObject().name(); }
    std::string accuracyKey() const { return gameObject().name() + "_accuracy"; }
};

}  // namespace game
