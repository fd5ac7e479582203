// The clean stage: soap spray, foam sponge and the finish that hands over to the level
// complete screen.
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/CleanStage.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/draggableScript.h"

namespace game {
namespace {
// Clears the painting flag and stops the sound of pen, spray and sponge. The second loop leaves
// the pen out: spray and sponge also get their volume set to 0 and their particles stopped. That
// zero stays until something raises it again, which sprayFun_Delay does for the sponge.
void stopTools(GameplayScript& g) {
    for (auto* tool : {g.paintingPen.get(), g.soapSpray.get(), g.foam_spunch.get()})
        if (tool) {
            tool->isStartPainting = false;
            if (auto* s = tool->toolSound.get()) s->stop();
        }
    for (auto* tool : {g.soapSpray.get(), g.foam_spunch.get()})
        if (tool) {
            if (auto* s = tool->toolSound.get()) s->volume = 0;
            if (auto* p = tool->toolParticles.get()) p->stop();
        }
}

// Shows the foam of every part still listed (appearing, or wiped away) and empties the list.
void settleFoam(std::vector<eng::Ref<eng::CircleCollider2D>>& parts, bool appear) {
    // The list holds refs, so a part whose collider is already gone yields null and is passed
    // over.
    for (auto& r : parts) {
        eng::CircleCollider2D* c = r.get();
        if (!c) continue;
        c->setEnabled(false);
        eng::GameObject& o = c->gameObject();
        if (auto* sr = o.get<eng::SpriteRenderer>()) sr->setEnabled(true);
        if (appear) {
            // Appearing foam is first set to scale 0, so it grows from 0 to 100 over 0.3 s; foam
            // being wiped away shrinks from whatever scale it has at that moment.
            o.transform().setLocalScale(0.0f);
            eng::tween::scale(o.transform(), {100, 100, 100}, 0.3f);
        } else {
            eng::tween::scale(o.transform(), {0, 0, 0}, 0.3f);
        }
    }
    // The tweens work on the transforms and not on this list, so it can be emptied while they run.
    // A second call with the same list then does nothing.
    parts.clear();
}
}  // namespace

// Runs in two halves. This one closes the spray step at once and slides the spray out to x 953;
// when the slide ends, its callback hides the spray and calls sprayFun_Delay, which brings the
// sponge in.
void CleanStage::showFormSpunch() {
    LevelsManager* m = g_.manager();
    if (auto* b = g_.nextBtn_spray.get()) b->setActive(false);
    g_.timerInterstitial();
    GameplayHooks::call(g_.hooks.removeSideToolRewardBtn);
    g_.sendDesign("spray_done_" + std::to_string(g_.dayNumber()));
    stopTools(g_);
    g_.playSound(g_.stepDoneSound.get());
    // Without a level manager the step has been closed and the tools stopped, but the method ends
    // here and no sponge comes in.
    if (!m) return;
    auto& lv = m->level();
    settleFoam(lv.soapColliders, true);
    for (auto& step : lv.myPainting)
        if (auto* rough = step.paintingClones_rough.get()) eng::destroy(*rough);
    for (auto& sp : lv.mySplines) {
        if (auto* l = sp.splinePath_line.get()) l->gameObject().setActive(false);
        if (auto* l = sp.accurate_line.get()) l->gameObject().setActive(true);
    }
    if (auto* spray = g_.soapSpray.get()) {
        // The callback runs half a second later, when the scene may be gone, so it holds a ref to
        // the controller and gives up if that has become null.
        eng::Ref<GameplayScript> self(&g_);
        eng::tween::moveLocalX(spray->transform(), 953, 0.5f).onComplete([self] {
            GameplayScript* g = self.get();
            if (!g) return;
            if (auto* s = g->soapSpray.get()) {
                s->gameObject().setActive(false);
                s->cancelHaptics();
            }
            g->timerInterstitial();
            g->sprayFun_Delay();
        });
    } else {
        // With no spray to slide out there is nothing to wait for, so the sponge half follows
        // directly.
        sprayFun_Delay();
    }
}

void CleanStage::sprayFun_Delay() {
    // The button is made pressable again while it is hidden, so it responds to touches the next
    // time it is shown.
    if (auto* b = g_.nextBtn_spray.get()) {
        if (auto* btn = b->get<eng::Button>()) btn->setInteractable(true);
        b->setActive(false);
    }
    GameplayHooks::call(g_.hooks.enableSpunchTool);
    draggableScript* sponge = g_.foam_spunch.get();
    if (!sponge) return;
    sponge->gameObject().setActive(true);
    // Undoes the zero volume stopTools left on the sponge; without this its sound would play
    // silently.
    if (auto* s = sponge->toolSound.get()) s->volume = 1;
    eng::Ref<GameplayScript> self(&g_);
    eng::tween::moveLocalX(sponge->transform(), 220, 0.5f).onComplete([self] {
        GameplayScript* g = self.get();
        if (!g) return;
        GameplayHooks::call(g->hooks.assignRewardToolForSpunch);
        if (g->topLevelNum == 0)
            if (auto* t = g->infinityLoop_tuto.get()) t->setActive(true);
        // Wiping is switched on only once the sponge has arrived at x 220, together with the
        // colliders it has to touch, so nothing is wiped during the slide.
        if (auto* s = g->foam_spunch.get()) s->isStartPainting = true;
        if (LevelsManager* m = g->manager())
            for (auto& c : m->level().spunchColliders)
                if (auto* cc = c.get()) cc->setEnabled(true);
    });
}

// The mockup fade, the level's move and scaling, and the sponge's exit run side by side, 0.5 s
// each. The end of the exit starts the praise, and the panel follows 1.5 s after that, so it opens
// about 2 s after the call.
void CleanStage::spunchProcessDone() {
    LevelsManager* m = g_.manager();
    if (auto* b = g_.nextBtn_spunch.get()) b->setActive(false);
    g_.timerInterstitial();
    if (m)
        if (auto* mock = m->levelMockup.get())
            if (auto* cg = mock->get<eng::CanvasGroup>()) {
                eng::Ref<eng::GameObject> ref(mock);
                eng::tween::fade(*cg, 0.0f, 0.5f).onComplete([ref] {
                    if (auto* o = ref.get()) o->setActive(false);
                });
            }
    GameplayHooks::call(g_.hooks.removeSideToolRewardBtn);
    g_.sendDesign("spunch_done_" + std::to_string(g_.dayNumber()));
    stopTools(g_);
    if (m) settleFoam(m->level().spunchColliders, false);
    hideDrawingControls();
    if (m) {
        auto& lv = m->level();
        eng::tween::moveLocal(m->transform(), lv.levelCompletePosition, 0.5f);
        eng::tween::scale(m->transform(), lv.levelCompleteScale, 0.5f);
    }
    eng::Ref<GameplayScript> self(&g_);
    // Shared by both endings below, so the praise and the panel come whether or not there is a
    // sponge to slide out.
    auto arrive = [self] {
        GameplayScript* g = self.get();
        if (!g) return;
        if (auto* s = g->foam_spunch.get()) {
            s->gameObject().setActive(false);
            s->cancelHaptics();
        }
        if (auto* s = g->stepDoneSound_praise.get()) s->play();
        if (auto* p = g->levelCompleteParticles_1.get())
            if (auto* a = p->gameObject().get<eng::AudioSource>()) g->playSound(a);
        for (auto* p : {g->levelCompleteParticles_1.get(), g->levelCompleteParticles_2.get()})
            if (p) {
                p->gameObject().setActive(true);
                p->play();
            }
        if (auto* b = g->nextBtn_spunch.get()) b->setActive(false);
        g->showBanners_Simple_or_Collapsible();
        g->invoke("showLevelCompletePanel", 1.5f, [g] { g->showLevelCompletePanel(); });
    };
    // If the sponge is missing or inactive, a plain delay of the same 0.5 s takes the place of its
    // slide and the timing stays the same.
    if (auto* sponge = g_.foam_spunch.get(); sponge && sponge->gameObject().activeInHierarchy())
        eng::tween::moveLocalX(sponge->transform(), 953, 0.5f).onComplete(arrive);
    else
        eng::tween::delay(g_, 0.5f).onComplete(arrive);
}

void CleanStage::showLevelCompletePanel() {
    if (auto* b = g_.nextBtn_spunch.get()) {
        if (auto* btn = b->get<eng::Button>()) btn->setInteractable(true);
        b->setActive(false);
    }
    if (auto* lc = g_.levelCompleteScreen.get()) lc->setActive(true);
}

void CleanStage::hideDrawingControls() {
    // The day label, skip, undo, pain meter and tool buttons fade and stop taking touches.
    if (auto* ui = g_.gameUi_OBJ.get()) {
        // Touches are cut off at once, before the fade, so a control that is still half visible
        // can't be pressed during those 0.5 s.
        ui->setBlocksRaycasts(false);
        eng::Ref<eng::CanvasGroup> ref(ui);
        eng::tween::fade(*ui, 0.0f, 0.5f).onComplete([ref] {
            if (auto* u = ref.get()) u->gameObject().setActive(false);
        });
    }
}

// The short ending: no foam to settle, no sponge to wait for and no change to the level's pose,
// just the praise sound, the tools stopped and the controls faded out.
void CleanStage::showLevelComnpleteForOnlySketch() {
    if (auto* s = g_.stepDoneSound_praise.get()) s->play();
    stopTools(g_);
    hideDrawingControls();
    // The panel comes once the controls have faded.
    g_.invoke("showLevelCompletePanel", 0.5f, [g = &g_] { g->showLevelCompletePanel(); });
}

}  // namespace game
