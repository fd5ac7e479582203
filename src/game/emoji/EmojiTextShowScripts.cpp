/*
 * Shows praise for a finished path. Both public calls end in burst, one with the end marker looked
 * up from the current level, the other with a given point. burst plays the sound, picks a picture
 * and a word, places a random effect and pops the word up. If hideAfter is set, it also schedules
 * scaleDown.
 */
#include "game/emoji/EmojiTextShowScripts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"

namespace game {

// Gives no value when the gameplay script, level, spline index or end marker is unavailable; burst
// then skips the effect.
std::optional<eng::Vec3> EmojiTextShowScripts::currentPathEnd() const {
    GameplayScript* g = GameplayScriptOBJ.get();
    LevelsManager* m = g ? g->manager() : nullptr;
    if (!m || !m->hasLevel()) return std::nullopt;
    auto& splines = m->level().mySplines;
    // The index may lie outside the list, for example 3 with three splines, so it is checked
    // before use.
    if (g->mySplineIndex < 0 || g->mySplineIndex >= static_cast<int>(splines.size())) return std::nullopt;
    eng::GameObject* end = splines[g->mySplineIndex].endPoint.get();
    if (!end) return std::nullopt;
    return end->transform().position();
}

void EmojiTextShowScripts::PlayParticleEffect() { burst(currentPathEnd()); }

void EmojiTextShowScripts::PlayParticleEffectAt(eng::Vec3 worldAt) { burst(worldAt); }

void EmojiTextShowScripts::burst(std::optional<eng::Vec3> worldAt) {
    // 0 means on, so the sound also plays when the setting was never saved.
    if (eng::Prefs::getInt(keys::soundSfx) == 0)
        if (auto* s = stepDoneSound.get()) s->play();
    // Hides the effects of earlier bursts, so at most one is showing afterwards.
    for (auto& p : ParticelEmoji)
        if (auto* o = p.get()) o->setActive(false);
    if (!Sp.empty()) {
        sp_index = eng::Random::range(0, static_cast<int>(Sp.size()));
        if (auto* img = ImageSp.get()) img->setSprite(Sp[sp_index]);
    }
    if (auto* t = praiseWord.get(); t && !words.empty())
        t->setText(words[eng::Random::range(0, static_cast<int>(words.size()))]);

    // A level without the marker (or a scene without bursts) simply gets no burst.
    if (!worldAt || ParticelEmoji.empty()) {
        eng::Log::debug("praise burst skipped: no path end or no burst objects");
        return;
    }
    eng::GameObject* fx = ParticelEmoji[eng::Random::range(0, static_cast<int>(ParticelEmoji.size()))].get();
    if (!fx) return;
    eng::Vec3 at = fx->transform().position();
    // Only x and y follow the path; the effect keeps its own z and with it its depth in the scene.
    fx->transform().setPosition({worldAt->x, worldAt->y, at.z});
    fx->setActive(true);

    eng::GameObject* word = rectTransform.get();
    if (!word) return;
    eng::tween::kill(*word);
    // A hide still pending from the previous burst would otherwise shrink the new word too early.
    cancelInvoke("scaleDown");
    word->setActive(true);
    word->transform().setLocalScale(0.0f);
    eng::tween::scale(word->transform(), 1.0f, 0.35f).setEase(eng::Ease::OutBack);
    if (hideAfter > 0) {
        eng::Ref<eng::GameObject> ref(word);
        invoke("scaleDown", hideAfter, [this, ref] {
            if (auto* w = ref.get()) scaleDown(*w);
        });
    }
}

void EmojiTextShowScripts::scaleDown(eng::GameObject& obj) {
    eng::tween::kill(obj);
    eng::Ref<eng::GameObject> ref(obj);
    // Copied so that the completion does not need this component to be alive still.
    eng::Ref<eng::Image> picture = ImageSp;
    eng::tween::scale(obj.transform(), 0.0f, 0.15f).onComplete([ref, picture] {
        if (auto* o = ref.get()) {
            o->setActive(false);
            o->transform().setLocalScale(1.0f);
        }
        if (auto* img = picture.get()) img->gameObject().setActive(false);
    });
}

}  // namespace game
