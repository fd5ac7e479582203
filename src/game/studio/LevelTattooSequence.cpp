/*
 * Switches tattoo entries on a customer's body so that one per list is visible. The main and flag
 * lists are independent: showing an entry of one does not hide the other, so the caller turns off
 * the container it does not want.
 */
#include "game/studio/LevelTattooSequence.h"

#include "engine/core/Log.h"

namespace game {

namespace {
void setAll(std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (auto& e : list)
        if (auto* o = e.get()) o->setActive(on);
}
}  // namespace

void LevelTattooSequence::disableAllFlags() { setAll(flagLevels, false); }

void LevelTattooSequence::disableAllMainFlags() {
    if (auto* o = mainLevelObj.get()) o->setActive(false);
}

void LevelTattooSequence::enableAllMainFlags() {
    if (auto* o = mainLevelObj.get()) o->setActive(true);
}

void LevelTattooSequence::showMainLevel(int index) {
    if (mainLevels.empty()) return;
    int n = static_cast<int>(mainLevels.size());
    if (index < 0 || index >= n) {
        eng::Log::warning("studio: this customer has no tattoo entry for main level " + std::to_string(index) +
                          "; showing entry 0");
        index = 0;
    }
    // Only the entries change here; a hidden mainLevelObj stays hidden until enableAllMainFlags().
    setAll(mainLevels, false);
    if (auto* o = mainLevels[static_cast<size_t>(index)].get()) o->setActive(true);
}

void LevelTattooSequence::showFlag(int index) {
    disableAllFlags();
    // The container comes on even when the index is out of range, leaving it with no entry shown.
    if (auto* c = flagLevelObj.get()) c->setActive(true);
    if (index < 0 || index >= static_cast<int>(flagLevels.size())) return;
    if (auto* o = flagLevels[static_cast<size_t>(index)].get()) o->setActive(true);
}

}  // namespace game
