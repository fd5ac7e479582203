// The tattoo entries shown on a customer's body: one per main level, one per flag and one
// per small tattoo, each list under its own container.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class LevelTattooSequence : public eng::Component {
public:
    eng::Ref<eng::GameObject> mainLevelObj;
    std::vector<eng::Ref<eng::GameObject>> mainLevels;
    eng::Ref<eng::GameObject> flagLevelObj;
    std::vector<eng::Ref<eng::GameObject>> flagLevels;
    eng::Ref<eng::GameObject> smallLevelObj;
    std::vector<eng::Ref<eng::GameObject>> smallLevels;

    void disableAllFlags();
    void disableAllMainFlags();
    void enableAllMainFlags();

    // Shows only the main entry at `index`. An index past the entries shows entry 0, with a
    // log line, as the hub does with a main level index past the content.
    void showMainLevel(int index);
    // Shows only the flag entry at `index`; an index past the entries shows none.
    void showFlag(int index);
};

}  // namespace game
