// A customer's arrival: the doors open, the customer walks in and turns to the player, the
// request bubble and the menu (or the special panel) come up.
#include "engine/audio/AudioSource.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/studio/CustomerTurn.h"
#include "game/studio/HubMotion.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/studio/characterData.h"
#include "game/studio/mainMenu_zavrel.h"

namespace game {

using hub::anchorX;
using hub::kIsIdle;
using hub::setShown;

// Starts a chain in which each step is launched by the end of the one before: doors, walk, turn,
// then bubble and menu. posses_index goes back to 0 here, and letsMoveChar sets it to the
// character's own pose.
void mainMenu_zavrel::walkedCustomer() {
    characterData::posses_index = 0;
    if (auto* d = chr_data.get()) {
        if (auto* t = d->tattoObj.get()) t->setActive(true);
        d->activeCurrentLevelTattoo();
    }
    playSfx(footStepSound.get());
    if (isSpecialDay()) {
        if (auto* d = chr_data.get())
            if (auto* seq = d->levelTattooSequence_OBJ.get()) seq->disableAllMainFlags();
        setShown(guessImage, false);
    }
    // Both branches below share this lambda. Only the right door's tween carries it, so the walk
    // starts once although two doors move.
    auto startWalk = [this] {
        if (auto* a = walkCustomerAnim.get()) a->setBool(kIsIdle, false);
        letsMoveChar();
    };
    eng::GameObject* l = leftDoor.get();
    eng::GameObject* r = rightDoor.get();
    if (l && r && l->rectTransform() && r->rectTransform()) {
        anchorX(l->rect(), -120, 0.5f);
        anchorX(r->rect(), 120, 0.5f).onComplete(startWalk);
    } else {
        // With a door or its rect missing the walk starts within this call, so the arrival doesn't
        // hang on the doors.
        startWalk();
    }
}

void mainMenu_zavrel::letsMoveChar() {
    // The doors start to close 1 second into the 2 second walk, when the customer is halfway. This
    // is scheduled before the customer check, so they close even when nobody walks in.
    invoke("close_the_door_fun", 1.0f, [this] { close_the_door_fun(); });
    characterData* d = chr_data.get();
    if (d) {
        characterData::posses_index = d->poseToPlay;
        d->showtattoFromStart();
    }
    eng::GameObject* customer = currentCustomer();
    if (!customer) return;
    // Scale and move share the length and the linear ease, so the customer grows in step with the
    // path. Only the move reports the arrival.
    eng::tween::scale(customer->transform(), walkPrefabDestinationScale, 2.0f).setEase(eng::Ease::Linear);
    eng::tween::moveLocal(customer->transform(), walkPrefabDestinationPosition, 2.0f)
        .setEase(eng::Ease::Linear)
        .onComplete([this] { arrivedAtDestination(); });
}

void mainMenu_zavrel::close_the_door_fun() {
    eng::GameObject* l = leftDoor.get();
    eng::GameObject* r = rightDoor.get();
    if (!l || !r || !l->rectTransform() || !r->rectTransform()) return;
    anchorX(l->rect(), 25, 0.5f);
    anchorX(r->rect(), -25, 0.5f);
}

void mainMenu_zavrel::arrivedAtDestination() {
    if (!GameManager::isPlayBtnClicked && zavrelCurrentLevel < static_cast<int>(levelsGuess.size()))
        setShown(levelsGuess[static_cast<size_t>(zavrelCurrentLevel)], true);
    if (auto* s = footStepSound.get()) s->stop();
    if (auto* a = walkCustomerAnim.get()) a->setBool(kIsIdle, true);
    eng::GameObject* customer = currentCustomer();
    // Without a customer the chain ends here, so turnedToPlayer and the menu it brings up are not
    // reached.
    if (!customer) return;
    turnLocal(customer->transform(), {0, -180, 0}, 0.25f).onComplete([this] { turnedToPlayer(); });
}

void mainMenu_zavrel::turnedToPlayer() {
    if (characterData* d = chr_data.get(); d && d->voiceOverSound) {
        if (auto* lips = d->lipsAnim.get()) {
            lips->gameObject().setActive(true);
            lips->setEnabled(true);
        }
        d->voiceOverSound->play();
        // The delay ends half a second before the lips stop and is never negative: 3.0 gives 2.5,
        // while 0.3 gives -0.2 and becomes 0.
        playBtnDelay = d->lipAnimDuration - 0.5f;
        if (playBtnDelay < 0) playBtnDelay = 0;
        // The timer fires after this call has returned, so it holds a ref and checks both the
        // character and the lips again.
        eng::Ref<characterData> ref(d);
        invoke("lipsOff", d->lipAnimDuration, [ref] {
            if (auto* dd = ref.get())
                if (auto* lips = dd->lipsAnim.get()) lips->setEnabled(false);
        });
    }
    if (auto* g = canvas_group.get()) {
        g->setInteractable(true);
        eng::tween::fade(*g, 1, 0.5f);
    }
    playSfx(guessSound.get());
    if (isSpecialDay()) assignSpecialTattoosToPanel();
    else showButtonsForMainMenu(false);

    setShown(ThankYouText, false);
    if (eng::GameObject* bubble = guessImage.get()) {
        // Tweens still running on the bubble are dropped first, so they don't pull against the pop
        // to full size. The pose button comes on only once that pop has ended.
        eng::tween::kill(*bubble);
        eng::tween::scale(bubble->transform(), {1, 1, 1}, 0.5f).setEase(eng::Ease::OutBack).onComplete([this] {
            if (auto* d = chr_data.get()) d->tapBtnForDiffChrPosses();
            if (zavrelCurrentLevel < static_cast<int>(levelsGuess_anims.size()))
                if (auto* a = levelsGuess_anims[static_cast<size_t>(zavrelCurrentLevel)].get()) a->setEnabled(true);
            if (auto* p = possesBtn.get()) {
                p->gameObject().setActive(true);
                p->setInteractable(true);
            }
        });
    }
}

}  // namespace game
