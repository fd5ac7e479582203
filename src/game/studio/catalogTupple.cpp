/*
 * Fills one gallery entry when it starts: draws or reloads its accuracy, shows the figure and
 * stars, and adds the stars to the shared gallery total.
 */
#include "game/studio/catalogTupple.h"

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

int catalogTupple::starsFor(int accuracy) {
    if (accuracy <= 65) return 1;
    if (accuracy <= 80) return 2;
    return 3;
}

void catalogTupple::start() {
    // The keys are built from the object's name, so entries need distinct names; two with the same
    // name would share one accuracy.
    if (eng::Prefs::getInt(shownKey()) == 0) {
        eng::Prefs::setInt(shownKey(), 1);
        randValue = eng::Random::range(50, 100);
        eng::Prefs::setInt(accuracyKey(), randValue);
    } else {
        randValue = eng::Prefs::getInt(accuracyKey());
    }
    if (auto* t = accuracyPercentage.get()) t->setText("ACCURACY: " + std::to_string(randValue) + "%");
    const int stars = starsFor(randValue);
    if (auto* s = star_1.get()) s->setActive(true);
    if (auto* s = star_2.get()) s->setActive(stars >= 2);
    if (auto* s = star_3.get()) s->setActive(stars >= 3);
    // This runs on every start, not just the first showing, so the total counts the entries
    // started since it was last set.
    GameManager::totalCatalogStars += stars;
}

}  // namespace game
