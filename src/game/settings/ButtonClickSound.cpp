/*
 * Subscribes to the button on its own object and passes presses on to the shared SoundManager.
 */
#include "game/settings/ButtonClickSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/settings/SoundManager.h"

namespace game {

void ButtonClickSound::start() {
    auto* button = gameObject().get<eng::Button>();
    if (!button) return;
    eng::Ref<ButtonClickSound> self(this);
    button->addListener([self] {
        ButtonClickSound* me = self.get();
        // soundIndux is read at each press, so later changes count.
        if (!me || me->soundIndux != 0) return;
        if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    });
}

}  // namespace game
