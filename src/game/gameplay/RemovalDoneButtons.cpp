// The removal tools' done buttons.
#include "game/gameplay/RemovalDoneButtons.h"

#include "engine/render/ParticleSystem.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/ShowHide.h"

namespace game {

void RemovalDoneButtons::laserDone() {
    // The button is reached through the shared instance, the rest through g_; if the instance is
    // gone, only the hiding is skipped.
    if (auto* g = GameplayScript::instance.get()) show(g->laserDoneBtn.get(), false);
    g_.timerInterstitial();
    g_.outTheButtons();
    if (auto* p = g_.afterShaveParticles.get()) p->play();
    // The hook comes last, so its handler runs after the tool buttons were told to leave and the
    // particles were started.
    GameplayHooks::call(g_.hooks.laserDoneBtnFun);
}

// Keeps the same order as laserDone, with its own button and hook.
void RemovalDoneButtons::safetyDone() {
    if (auto* g = GameplayScript::instance.get()) show(g->safteyDoneBtn.get(), false);
    g_.timerInterstitial();
    g_.outTheButtons();
    if (auto* p = g_.afterShaveParticles.get()) p->play();
    GameplayHooks::call(g_.hooks.safetyDoneBtnFun);
}

void RemovalDoneButtons::ointmentDone() {
    if (auto* g = GameplayScript::instance.get()) show(g->ointmentDoneBtn.get(), false);
    g_.timerInterstitial();
    g_.outTheButtons();
    if (auto* p = g_.afterShaveParticles.get()) p->play();
    GameplayHooks::call(g_.hooks.ointmentDoneBtnFun);
}

}  // namespace game
