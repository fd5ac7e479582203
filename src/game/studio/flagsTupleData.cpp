/*
 * Turns the flag entry that touches the list's arrow into a preview in the hub, and steps the
 * flags button through its pictures. A trigger hit must pass the name, tag and null checks before
 * its flagsIndex reaches previewFlag().
 */
#include "game/studio/flagsTupleData.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/studio/mainMenu_zavrel.h"

namespace game {

void flagsArrowPointer::onTriggerEnter(eng::Collider& other) {
    if (gameObject().name() != "arrowPointer") return;
    eng::GameObject& entry = other.gameObject();
    if (!entry.compareTag("flagsTuple")) return;
    mainMenu_zavrel* hub = mainMenu_zavrel::instance.get();
    if (!hub) return;
    flagsTupleData* data = entry.getInParent<flagsTupleData>();
    if (!data) return;
    hub->previewFlag(data->flagsIndex);
}

void flagsBtnAnim::changeFlagAnim() {
    if (flags.empty()) return;
    // An index outside the list restarts at 0; three flags show 0, 1, 2, then 0 again.
    if (flagIndex < 0 || flagIndex >= static_cast<int>(flags.size())) flagIndex = 0;
    if (auto* img = flagImage.get()) img->setSprite(flags[static_cast<size_t>(flagIndex)]);
    flagIndex = (flagIndex + 1) % static_cast<int>(flags.size());
}

}  // namespace game
