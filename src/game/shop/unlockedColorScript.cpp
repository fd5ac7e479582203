/*
 * Sets an item's lock from the ad-free purchase or from its saved key when it starts. Afterwards
 * callLockedItemFun() and setColorLock() each serve one kind of item, told apart by isNotColor,
 * and ignore the other.
 */
#include "game/shop/unlockedColorScript.h"

#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& r, bool on) {
    if (auto* o = r.get()) o->setActive(on);
}
}  // namespace

bool unlockedColorScript::adsRemoved() { return eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1; }

void unlockedColorScript::start() {
    // Tested before the kind of item, so the purchase opens both kinds without writing their keys.
    if (adsRemoved()) {
        show(watchAdImg, false);
        show(freeTag, false);
        isColorLocked = false;
        isItemLocked = false;
        return;
    }
    // A colour button keeps what its scene gave it.
    if (!isNotColor) return;
    bool unlocked = eng::Prefs::getInt(gameObject().name()) == 1;
    if (unlocked) show(watchAdImg, false);
    isItemLocked = !unlocked;
}

void unlockedColorScript::callLockedItemFun() {
    if (!isNotColor) return;
    // start() compares with exactly 1, so this value keeps the item open later.
    eng::Prefs::setInt(gameObject().name(), 1);
    show(watchAdImg, false);
    isItemLocked = false;
}

void unlockedColorScript::setColorLock(bool locked, bool videoBadge, bool showFreeTag) {
    if (isNotColor) return;
    isColorLocked = locked;
    show(watchAdImg, videoBadge);
    show(freeTag, showFreeTag);
}

}  // namespace game
