// The level complete screen's gift box, particles and hints.
#include "game/gameplay/GiftBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/ShowHide.h"

namespace game {

// Swaps the closed box for the chest at once, then sets three timers that all count from this tap
// rather than from each other: sound at 1.5 s, particles at 2 s and the continue button at 3 s, so
// the particles start half a second after the sound.
void GiftBox::tapToOpen() {
    show(g_.tapToOpenBtn.get(), false);
    show(g_.giftBoxObj.get(), false);
    show(g_.chestBox.get(), true);
    // The timers belong to the controller, so they stop with its scene.
    GameplayScript& g = g_;
    // The lambda captures the controller itself, not this GiftBox, and the timer runs on that same
    // controller, so the reference is valid whenever it fires.
    g.invoke("giftSound", 1.5f, [&g] { g.playSound(g.giftOpenSound.get()); });
    g.invoke("giftParticles", 2.0f, [&g] {
        for (auto* p : {g.levelCompleteParticles_1.get(), g.levelCompleteParticles_2.get()})
            if (p) p->play();
    });
    g.invoke("giftContinue", 3.0f, [&g] { show(g.tapToContinueBtn.get(), true); });
}

void GiftBox::openChest() {
    if (auto* a = g_.chestANIM.get()) a->setBool("openTheBox", true);
}

// Switches the particle objects on, whereas the chest timer calls play() on the same two systems.
void GiftBox::showCompleteParticles() {
    for (auto* p : {g_.levelCompleteParticles_1.get(), g_.levelCompleteParticles_2.get()})
        if (p) p->gameObject().setActive(true);
    g_.playSound(g_.levelCompleteSound.get());
}

void GiftBox::showFindHint() {
    // The fade ends a quarter of a second later, so its callback holds a Ref and checks it instead
    // of trusting that the controller still exists.
    eng::Ref<GameplayScript> self(&g_);
    if (auto* t = g_.levelCompleteTuto.get()) {
        t->gameObject().setActive(true);
        eng::tween::fade(*t, 1.0f, 0.25f).onComplete([self] {
            if (auto* g = self.get()) show(g->levelCompleteTutoHand.get(), true);
        });
    }
    for (auto* c : {g_.mixBtn.get(), g_.drawBtn.get()})
        if (c) eng::tween::fade(*c, 0.15f, 0.25f);
    // findBtn is held as a canvas group, so the Button to enable is looked up on the same object.
    if (auto* f = g_.findBtn.get())
        if (auto* b = f->gameObject().get<eng::Button>()) b->setEnabled(true);
}

void GiftBox::showMixHint() {
    eng::Ref<GameplayScript> self(&g_);
    if (auto* t = g_.levelCompleteTuto_3rdCase.get()) {
        t->gameObject().setActive(true);
        eng::tween::fade(*t, 1.0f, 0.25f).onComplete([self] {
            if (auto* g = self.get()) show(g->levelCompleteTutoHand_3rdCase.get(), true);
        });
    }
    for (auto* c : {g_.drawBtn.get(), g_.findBtn.get()})
        if (c) eng::tween::fade(*c, 0.15f, 0.25f);
    if (auto* mb = g_.mixBtn.get())
        if (auto* b = mb->gameObject().get<eng::Button>()) b->setEnabled(true);
}

}  // namespace game
