/*
 * Turns the meter's needle angle into a level from 0 to 1 that sets the arrow's height and the
 * glow's alpha, and its expression number into the face's pop and shake. Without a meter nothing
 * is updated; without a face the arrow and glow still are.
 */
#include "game/studio/PainMeterView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/studio/tattoUI.h"

namespace game {

float PainMeterView::painLevel(float needleDegrees) {
    return eng::clamp01((needleDegrees - tattoUI::kNeedleCalm) / (tattoUI::kNeedlePain - tattoUI::kNeedleCalm));
}

void PainMeterView::lateUpdate() {
    tattoUI* m = meter.get();
    if (!m) return;
    float level = painLevel(m->needleAngle());
    if (eng::GameObject* a = arrow.get(); a && a->rectTransform()) {
        eng::Vec2 p = a->rect().anchoredPosition();
        a->rect().setAnchoredPosition({p.x, eng::lerp(arrowCalmY, arrowPainY, level)});
    }
    // The glow stays invisible up to level 0.35 and then climbs to alpha 0.9: level 0.675 gives
    // 0.45.
    if (eng::Image* g = glow.get()) g->setAlpha(std::clamp((level - 0.35f) / 0.65f, 0.0f, 1.0f) * 0.9f);

    eng::GameObject* f = face.get();
    if (!f) return;
    int e = m->expression();
    if (e != shownExpression_) {
        // The first expression seen is only recorded, since -1 means none was shown yet, so the
        // face does not pop on arrival.
        if (shownExpression_ >= 0) {
            // Stopping the old punch and restoring scale 1 keeps quick changes from building on a
            // half-finished pop.
            eng::tween::kill(*f);
            f->transform().setLocalScale(1.0f);
            eng::tween::punchScale(f->transform(), {0.25f, 0.25f, 0}, 0.35f, 6);
        }
        shownExpression_ = e;
    }
    // A hurting face trembles; a calm one settles back upright.
    float dt = eng::Time::deltaTime();
    // The timer returns to 0 whenever the face calms, so the next tremble starts from near
    // upright.
    tremble_ = e >= 3 ? tremble_ + dt : 0;
    float z = e >= 3 ? std::sin(tremble_ * 38.0f) * (e == 4 ? 9.0f : 5.0f) : 0.0f;
    f->transform().setLocalEulerAngles({0, 0, z});
}

}  // namespace game
