/*
 * Reads the saved button order once at start, arranges the three buttons as siblings to match,
 * then sets their sprites. A missing button is skipped and the others keep their planned index.
 */
#include "game/studio/TransitionButtonsOrder.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"

namespace game {

void TransitionButtonsOrder::start() {
    int order = eng::Prefs::getInt(keys::buttonPositions);
    if (order < 0 || order > 2) {
        eng::logf(eng::LogLevel::Warning, "buttons: unknown button order ", order, "; using 0");
        order = 0;
    }
    eng::GameObject* mix = mix_button.get();
    eng::GameObject* draw = draw_button.get();
    eng::GameObject* find = find_button.get();
    eng::GameObject* sequence[3][3] = {{mix, draw, find}, {find, mix, draw}, {draw, mix, find}};
    // Indices are given out from 0 upwards, so placing a later button does not push aside those
    // already placed.
    for (int pos = 0; pos < 3; ++pos)
        if (eng::GameObject* b = sequence[order][pos]) b->setSiblingIndex(pos);
    for (eng::GameObject* b : {mix, draw, find})
        if (b)
            if (auto* img = b->get<eng::Image>()) img->setSprite(unSelectedSprite);
    // All buttons were just set to the unselected sprite, so one at most ends up selected. If
    // several flags are set, mix wins over drawing and drawing over find.
    eng::GameObject* own = isMixScene ? mix : isDrawingScene ? draw : isFindScene ? find : nullptr;
    if (own)
        if (auto* img = own->get<eng::Image>()) img->setSprite(selectedSprite);
}

}  // namespace game
