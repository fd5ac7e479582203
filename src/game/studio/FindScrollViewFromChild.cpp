/*
 * Filters trigger contacts by object name on both sides, so a contact between other objects, or a
 * slot with fewer than two audio sources, passes without a sound.
 */
#include "game/studio/FindScrollViewFromChild.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void FindScrollViewFromChild::onTriggerEnter(eng::Collider& other) {
    if (gameObject().name().find("Scroller") == std::string::npos) return;
    eng::GameObject& slot = other.gameObject();
    if (slot.name().find("Slot Image") == std::string::npos) return;
    std::vector<eng::AudioSource*> sources = slot.getAll<eng::AudioSource>();
    if (sources.size() >= 2) sources[1]->play();
}

}  // namespace game
