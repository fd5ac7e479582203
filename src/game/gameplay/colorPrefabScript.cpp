/*
 * Swaps an entering paint dab for the patch's coloured art; the dab is known by a part of its
 * name, so copies with a suffix match too.
 */
#include "game/gameplay/colorPrefabScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"

namespace game {

void colorPrefabScript::start() {
    if (!circleTrigger) circleTrigger = gameObject().get<eng::CircleCollider2D>();
    if (auto* c = circleTrigger.get()) c->setEnabled(true);
}

void colorPrefabScript::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& dab = other.gameObject();
    if (dab.name().find(kDabName) == std::string::npos) return;
    dab.setActive(false);
    eng::GameObject& shown = revealed ? *revealed.get() : gameObject();
    // Must be read before setActive, which would make it false even for the first dab.
    const bool first = !shown.activeSelf();
    shown.setActive(true);
    if (first && onReveal) onReveal();
}

}  // namespace game
