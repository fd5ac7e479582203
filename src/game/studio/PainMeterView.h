// Draws the pain meter's state on its art: the arrow slides up the coloured track as the
// needle swings from calm (-90 degrees) to pain (+90), the face pops when its expression
// changes and trembles while the customer is hurting, and a red glow swells behind it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace game {

class tattoUI;

class PainMeterView : public eng::Component {
public:
    eng::Ref<tattoUI> meter;
    eng::Ref<eng::GameObject> arrow;  // UI rect moved along the track
    float arrowCalmY = -200, arrowPainY = 200;  // anchored y at the two ends
    eng::Ref<eng::GameObject> face;   // popped and shaken
    eng::Ref<eng::Image> glow;        // alpha follows the pain

    // Where the arrow sits for a needle angle: 0 calm .. 1 full pain.
    static float painLevel(float needleDegrees);

    void lateUpdate() override;

private:
    int shownExpression_ = -1;
    float tremble_ = 0;
};

}  // namespace game
