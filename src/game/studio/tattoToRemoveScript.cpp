/*
 * Runs the tattoo removal by passing control between machine slides, patch reports and done
 * buttons. start() slides in the laser or razor that is set, and isStartPainting goes on when the
 * slide arrives. toolTouched() then receives the patches and reaches the module through the static
 * instance; the shrinking patch lists decide when a done button appears. A done handler tidies its
 * stage and calls slideOut(), whose completion starts the next step. Tween callbacks hold Refs and
 * test them again, since the objects may be gone by the time a slide ends.
 */
#include "game/studio/tattoToRemoveScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScratchSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/settings/SoundManager.h"
#include "game/studio/RemovalMask.h"

namespace game {
namespace {

// Length of a slide in either direction. slideIn() also waits this long before moving, so a
// machine arrives 1 second after the call.
constexpr float kSlideSeconds = 0.5f;

void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Removes an object from a list; a patch reported twice is removed once.
bool takeFrom(std::vector<eng::Ref<eng::GameObject>>& list, const eng::GameObject& obj) {
    // Matches by address, so an empty Ref in the list is never taken for the patch.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == &obj; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The patch's mask comes on and the patch grows in from nothing.
void growPatch(eng::GameObject& patch, float scale, float seconds) {
    // The collider goes off first, so the trigger does not report this patch again while it grows.
    if (auto* c = patch.get<eng::Collider>()) c->setEnabled(false);
    if (auto* p = patch.get<RemovalMask>()) p->setEnabled(true);
    if (auto* sr = patch.get<eng::SpriteRenderer>()) sr->setEnabled(true);
    // A patch may already have a size in the scene; starting at zero makes the tween run the full
    // way, for example 0 to 150 on each axis for a laser patch.
    patch.transform().setLocalScale(0.0f);
    eng::tween::scale(patch.transform(), {scale, scale, scale}, seconds);
}

// Unlike show(), this also makes the button pressable before it appears. Hiding leaves the
// interactable state as it was.
void setButton(eng::GameObject* b, bool shown) {
    if (!b) return;
    if (shown)
        if (auto* btn = b->get<eng::Button>()) btn->setInteractable(true);
    b->setActive(shown);
}

// The volume drops to 0 as well, so the sound stays inaudible if it is played again before
// slideIn() restores the volume.
void silence(draggableScript* m) {
    if (!m) return;
    if (auto* s = m->toolSound.get()) {
        s->volume = 0;
        s->stop();
    }
}

}  // namespace

void tattoToRemoveScript::awake() { instance = this; }

void tattoToRemoveScript::start() {
    eng::Ref<tattoToRemoveScript> self(this);
    if (draggableScript* laser = laserMachine.get()) {
        eng::Ref<draggableScript> m(laser);
        slideIn(laser, [self, m] {
            if (auto* t = self.get()) t->showTutorial();
            if (auto* d = m.get()) d->isStartPainting = true;
        });
    }
    if (draggableScript* razor = safteyMachine.get()) {
        eng::Ref<draggableScript> m(razor);
        slideIn(razor, [self, m] {
            tattoToRemoveScript* t = self.get();
            if (!t) return;
            GameplayScript* g = GameplayScript::instance.get();
            // The tint is settled when the razor arrives, well before saftey_done_btn() shows the
            // cream. The dark background is tested first; with neither background active the
            // picture keeps its own colour. Its alpha is kept either way.
            if (eng::Image* o = t->ointmentSprite.get(); o && g) {
                eng::Color tint = o->color();
                if (g->darkSkinBackground && g->darkSkinBackground->activeInHierarchy()) tint = t->darkSkin_ointment;
                else if (g->simpleSkinBackground && g->simpleSkinBackground->activeInHierarchy())
                    tint = t->whiteSkin_ointment;
                o->setColor(tint.withAlpha(o->color().a));
            }
            t->showTutorial();
            if (auto* d = m.get()) d->isStartPainting = true;
        });
    }
}

void tattoToRemoveScript::update() {
    // safetyDoneBtnFun() destroys this object while the module lives on, so it is looked up each
    // frame and the method ends early once it is gone.
    eng::GameObject* sm = scratchManager.get();
    eng::ScratchSurface* surface = sm ? sm->get<eng::ScratchSurface>() : nullptr;
    if (!surface) return;
    draggableScript* razor = safteyMachine.get();
    // Written every frame, so brushing stops as soon as the drag ends or the last patch is done.
    surface->brushing = razor && razor->isDragging && !isScratchCompleted;
}

// ---- patches touched ------------------------------------------------------------------------

void tattoToRemoveScript::removeSpriteMaskOfTatto(eng::GameObject& temp) {
    takeFrom(spriteMasksForTattoRemove, temp);
    // Tested on every report, even a repeated one. With 15 patches left the next touch makes it 14
    // and the button shows; a level starting at 14 or fewer gets it on the first touch. The
    // activeSelf() test keeps later touches from setting it again.
    if (spriteMasksForTattoRemove.size() <= kLaserDoneAt)
        if (GameplayScript* g = GameplayScript::instance.get(); g && g->laserDoneBtn && !g->laserDoneBtn->activeSelf())
            setButton(g->laserDoneBtn.get(), true);
}

void tattoToRemoveScript::removeSpriteMaskOfTatto_scratch(eng::GameObject& temp) {
    // A repeated report ends here, so only a touch that really shortens the list can complete the
    // shave.
    if (!takeFrom(spriteMasksForTattoRemove, temp)) return;
    if (spriteMasksForTattoRemove.empty() && !isScratchCompleted) razorCompleted();
}

void tattoToRemoveScript::removeOintmentMaskFromList(eng::GameObject& temp) {
    takeFrom(ointmentMasksList, temp);
    // Strictly below the limit: with 30 left nothing shows, and the touch that makes it 29 brings
    // the button up.
    if (ointmentMasksList.size() < kOintmentDoneBelow)
        if (GameplayScript* g = GameplayScript::instance.get();
            g && g->ointmentDoneBtn && !g->ointmentDoneBtn->activeSelf())
            setButton(g->ointmentDoneBtn.get(), true);
}

void tattoToRemoveScript::toolTouched(eng::Collider& patch) {
    eng::GameObject& obj = patch.gameObject();
    const std::string& tag = patch.tag();
    // Without an instance a touched patch still changes its look, but no list is shortened and no
    // button can appear.
    tattoToRemoveScript* r = instance.get();
    if (tag == "ointmentColliders") {
        if (r) r->removeOintmentMaskFromList(obj);
        growPatch(obj, kOintmentPatchScale, 0.2f);
    } else if (tag == "laserMask") {
        if (r) r->removeSpriteMaskOfTatto(obj);
        growPatch(obj, kLaserPatchScale, 0.25f);
    } else if (tag == "scratchColliders") {
        if (r) r->removeSpriteMaskOfTatto_scratch(obj);
        // Nothing grows in here: the visible shaving comes from the scratch surface that update()
        // drives, and the patch only measures progress.
        patch.setEnabled(false);
    }
}

void tattoToRemoveScript::razorCompleted() {
    if (eng::Image* hair = hairsImage.get()) {
        eng::Ref<eng::Image> ref(hair);
        eng::tween::fade(*hair, 0.0f, 0.5f).onComplete([ref] {
            if (auto* h = ref.get()) h->gameObject().setActive(false);
        });
    }
    // From here update() keeps the brush off, and a later patch report cannot complete the shave
    // twice.
    isScratchCompleted = true;
    if (GameplayScript* g = GameplayScript::instance.get()) setButton(g->safteyDoneBtn.get(), true);
    // The razor can still be dragged until done is pressed, so its particles, emitted by distance
    // moved, are cut off here.
    if (auto* p = safteyParticles.get()) p->settings().rateOverDistance = 0;
}

// ---- done buttons -----------------------------------------------------------------------------

void tattoToRemoveScript::laserDoneBtnFun() {
    clickSound();
    // Leftover patches get the same growth as touched ones. They stay in the list, but their
    // colliders go off, so the departing laser does not report them.
    for (auto& r : spriteMasksForTattoRemove)
        if (eng::GameObject* p = r.get()) growPatch(*p, kLaserPatchScale, 0.25f);
    // Hidden before the slide, so it cannot be pressed again while the laser is leaving.
    if (GameplayScript* g = GameplayScript::instance.get()) show(g->laserDoneBtn.get(), false);
    eng::Ref<tattoToRemoveScript> self(this);
    slideOut(laserMachine.get(), [self] {
        if (auto* t = self.get()) t->laser_done_btn();
    });
}

void tattoToRemoveScript::laser_done_btn() {
    if (GameplayScript* g = GameplayScript::instance.get()) {
        if (eng::GameObject* b = g->laserDoneBtn.get()) {
            if (auto* btn = b->get<eng::Button>()) btn->setInteractable(true);
            b->setActive(false);
        }
    }
    silence(laserMachine.get());
    startTheGame(0);
}

void tattoToRemoveScript::safetyDoneBtnFun() {
    clickSound();
    if (eng::GameObject* o = laserSpriteMaskObj.get()) eng::destroy(*o);
    if (eng::GameObject* o = scratchManager.get()) eng::destroy(*o);
    spriteMasksForTattoRemove.clear();
    if (GameplayScript* g = GameplayScript::instance.get()) show(g->safteyDoneBtn.get(), false);
    eng::Ref<tattoToRemoveScript> self(this);
    slideOut(safteyMachine.get(), [self] {
        if (auto* t = self.get()) t->saftey_done_btn();
    });
}

void tattoToRemoveScript::saftey_done_btn() {
    // The cream picture and its patches come on before the machine slides in, so they are ready
    // when it arrives.
    show(ointmentImage.get(), true);
    show(ointmentMaskObj.get(), true);
    draggableScript* m = ointmentMachine.get();
    if (!m) return;
    m->gameObject().setActive(true);
    eng::Ref<tattoToRemoveScript> self(this);
    eng::Ref<draggableScript> ref(m);
    slideIn(m, [self, ref] {
        if (auto* t = self.get()) t->showTutorial();
        if (auto* d = ref.get()) d->isStartPainting = true;
    });
}

void tattoToRemoveScript::ointmentDoneBtnFun() {
    clickSound();
    // The single patches give way to clearAll() below, so the final cream does not depend on which
    // of them were touched.
    if (eng::GameObject* o = ointmentMaskObj.get()) eng::destroy(*o);
    ointmentMasksList.clear();
    // The cream now covers the whole layer.
    if (eng::GameObject* o = ointmentImage.get())
        if (auto* s = o->get<eng::ScratchSurface>()) s->clearAll();
    eng::Ref<tattoToRemoveScript> self(this);
    slideOut(ointmentMachine.get(), [self] {
        if (auto* t = self.get()) t->ointmnet_done_btn();
    });
}

void tattoToRemoveScript::ointmnet_done_btn() {
    if (GameplayScript* g = GameplayScript::instance.get()) show(g->ointmentDoneBtn.get(), false);
    silence(ointmentMachine.get());
    if (draggableScript* m = ointmentMachine.get()) m->isStartPainting = false;
    startTheGame(0);
}

// ---- hand-over --------------------------------------------------------------------------------

void tattoToRemoveScript::startTheGame(int /*tatooFun*/) {
    // The laser flow arrives here with this object still in place; the razor flow has already
    // destroyed it in safetyDoneBtnFun().
    if (eng::GameObject* o = laserSpriteMaskObj.get()) eng::destroy(*o);
    // Back inside the level, so the rest of the old tattoo follows the drawing's zoom.
    if (eng::GameObject* home = homeParent.get(); home && gameObject().parent() != home) {
        // The parent is set first because a sibling index counts among the children of the current
        // parent.
        gameObject().setParent(home, true);
        gameObject().setSiblingIndex(homeSiblingIndex);
    }
    eng::GameObject* tattoo = actualTattoPng.get();
    if (eng::GameObject* oint = ointmentImage.get()) {
        // With a cream picture in the level the old tattoo stays as a faint trace at alpha 0.025
        // while the cream fades out; without one it is switched off at once.
        if (tattoo)
            if (auto* img = tattoo->get<eng::Image>()) eng::tween::fade(*img, 0.025f, 0.5f);
        if (auto* img = oint->get<eng::Image>()) {
            eng::Ref<eng::GameObject> ref(oint);
            eng::tween::fade(*img, 0.0f, 0.5f).onComplete([ref] {
                if (auto* o = ref.get()) o->setActive(false);
            });
        } else {
            oint->setActive(false);
        }
    } else if (tattoo) {
        tattoo->setActive(false);
    }
    // Called without waiting for the half-second fades, which finish while the drawing is already
    // starting.
    if (GameplayScript* g = GameplayScript::instance.get()) g->Start_The_Game(1);
}

// ---- machines ---------------------------------------------------------------------------------

void tattoToRemoveScript::slideIn(draggableScript* machine, std::function<void()> arrived) {
    if (!machine) return;
    // Set on each entry, which also undoes the zero volume left by silence().
    if (auto* s = machine->toolSound.get()) s->volume = laserSound;
    eng::tween::moveLocalX(machine->transform(), kMachineIn, kSlideSeconds)
        .setDelay(kSlideSeconds)
        .onComplete(std::move(arrived));
}

void tattoToRemoveScript::slideOut(draggableScript* machine, std::function<void()> gone) {
    // With no machine there is no slide to wait for, so the next step runs at once and the flow
    // does not stall. slideIn() differs: without a machine its callback is not called.
    if (!machine) {
        if (gone) gone();
        return;
    }
    // Painting, dragging and the trigger go off before the move, so the machine touches no patches
    // on its way out.
    machine->isStartPainting = false;
    machine->isDragging = false;
    if (auto* t = machine->toolTrigger.get()) t->setEnabled(false);
    if (auto* s = machine->toolSound.get()) s->stop();
    if (auto* p = machine->toolParticles.get()) p->stop();
    eng::GameObject& obj = machine->gameObject();
    eng::tween::kill(obj);  // the glide back to its rest place
    eng::Ref<draggableScript> ref(machine);
    eng::tween::moveLocalX(machine->transform(), kMachineOut, kSlideSeconds).onComplete([ref, gone] {
        if (draggableScript* m = ref.get()) {
            // The machine is switched off before gone runs, so the next stage does not start with
            // the old tool still active.
            m->gameObject().setActive(false);
            m->cancelHaptics();
        }
        if (gone) gone();
    });
}

void tattoToRemoveScript::showTutorial() {
    if (GameplayScript* g = GameplayScript::instance.get()) show(g->infinityLoop_tuto.get(), true);
}

void tattoToRemoveScript::clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}

}  // namespace game
