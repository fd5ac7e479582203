/*
 * Plays the logo as a chain of 0.25 s tweens in which each step starts from the completion of the
 * one before. With all parts present it takes about 1.25 s: letters in, word, smiley, glasses,
 * loading group. A part missing at any check ends the chain there, so later callbacks do not run.
 */
#include "game/core/LogoAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void animateLogo(const LogoParts& p, std::function<void()> beforeFade, std::function<void()> done) {
    using eng::Ease;
    using eng::tween::moveLocal;
    using eng::tween::scale;
    // The loading group is not required here; it is looked up only once the glasses have landed.
    if (!p.MIX || !p.EM || !p.Smiley || !p.J_ || !p.I_ || !p.glasses) return;
    moveLocal(p.EM->transform(), {-121, -289, 0}, 0.25f).setEase(Ease::OutBack);
    moveLocal(p.J_->transform(), {102, -331, 0}, 0.25f).setEase(Ease::OutBack);
    // The three letter moves last equally long, so only this one carries the continuation.
    moveLocal(p.I_->transform(), {260, -313, 0}, 0.25f).setEase(Ease::OutBack).onComplete([p, beforeFade, done] {
        // Objects may be gone by the time a tween completes, so each step checks its parts again.
        if (!p.MIX) return;
        if (auto* rt = p.MIX->rectTransform())
            eng::tween::jumpAnchor(*rt, {0, -50}, 300, 1, 0.25f).setEase(Ease::OutBack);
        scale(p.MIX->transform(), {1, 1, 1}, 0.25f).setEase(Ease::OutBack).onComplete([p, beforeFade, done] {
            if (!p.EM || !p.J_ || !p.I_ || !p.Smiley) return;
            moveLocal(p.EM->transform(), {-222, -289, 0}, 0.25f).setEase(Ease::OutBack);
            moveLocal(p.J_->transform(), {225, -331, 0}, 0.25f).setEase(Ease::OutBack);
            moveLocal(p.I_->transform(), {383, -313, 0}, 0.25f).setEase(Ease::OutBack);
            scale(p.Smiley->transform(), {1, 1, 1}, 0.25f).setEase(Ease::OutBack).onComplete([p, beforeFade, done] {
                if (!p.glasses) return;
                scale(p.glasses->transform(), {0.81f, 0.81f, 0.81f}, 0.25f).setEase(Ease::OutBack).onComplete([p, beforeFade, done] {
                    // Runs before the group check, so it happens even without a loading group,
                    // whereas `done` needs one.
                    if (beforeFade) beforeFade();
                    eng::CanvasGroup* group = p.loadingCanvasGroup.get();
                    if (!group) return;
                    group->gameObject().setActive(true);
                    eng::tween::fade(*group, 1.0f, 0.25f).onComplete([done] {
                        if (done) done();
                    });
                });
            });
        });
    });
}

}  // namespace game
