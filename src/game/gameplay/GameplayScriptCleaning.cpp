// Soap spray, foam sponge and the finish that hands over to the level complete screen.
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
#include "game/ads/AdmobAdsManager.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/draggableScript.h"

namespace game {
namespace {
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
    for (auto& r : parts) {
        eng::CircleCollider2D* c = r.get();
        if (!c) continue;
        c->setEnabled(false);
        eng::GameObject& o = c->gameObject();
        if (auto* sr = o.get<eng::SpriteRenderer>()) sr->setEnabled(true);
        if (appear) {
            o.transform().setLocalScale(0.0f);
            eng::tween::scale(o.transform(), {100, 100, 100}, 0.3f);
        } else {
            eng::tween::scale(o.transform(), {0, 0, 0}, 0.3f);
        }
    }
    parts.clear();
}
}  // namespace

void GameplayScript::showFormSpunch() {
    LevelsManager* m = manager();
    if (auto* b = nextBtn_spray.get()) b->setActive(false);
    timerInterstitial();
    GameplayHooks::call(hooks.removeSideToolRewardBtn);
    sendDesign("spray_done_" + std::to_string(dayNumber()));
    stopTools(*this);
    playSound(stepDoneSound.get());
    if (!m) return;
    auto& lv = m->level();
    settleFoam(lv.soapColliders, true);
    for (auto& step : lv.myPainting)
        if (auto* rough = step.paintingClones_rough.get()) eng::destroy(*rough);
    for (auto& sp : lv.mySplines) {
        if (auto* l = sp.splinePath_line.get()) l->gameObject().setActive(false);
        if (auto* l = sp.accurate_line.get()) l->gameObject().setActive(true);
    }
    if (auto* spray = soapSpray.get()) {
        eng::Ref<GameplayScript> self(this);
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
        sprayFun_Delay();
    }
}

void GameplayScript::sprayFun_Delay() {
    if (auto* b = nextBtn_spray.get()) {
        if (auto* btn = b->get<eng::Button>()) btn->setInteractable(true);
        b->setActive(false);
    }
    GameplayHooks::call(hooks.enableSpunchTool);
    draggableScript* sponge = foam_spunch.get();
    if (!sponge) return;
    sponge->gameObject().setActive(true);
    if (auto* s = sponge->toolSound.get()) s->volume = 1;
    eng::Ref<GameplayScript> self(this);
    eng::tween::moveLocalX(sponge->transform(), 220, 0.5f).onComplete([self] {
        GameplayScript* g = self.get();
        if (!g) return;
        GameplayHooks::call(g->hooks.assignRewardToolForSpunch);
        if (g->topLevelNum == 0)
            if (auto* t = g->infinityLoop_tuto.get()) t->setActive(true);
        if (auto* s = g->foam_spunch.get()) s->isStartPainting = true;
        if (LevelsManager* m = g->manager())
            for (auto& c : m->level().spunchColliders)
                if (auto* cc = c.get()) cc->setEnabled(true);
    });
}

void GameplayScript::spunchProcessDone() {
    LevelsManager* m = manager();
    if (auto* b = nextBtn_spunch.get()) b->setActive(false);
    timerInterstitial();
    if (m)
        if (auto* mock = m->levelMockup.get())
            if (auto* cg = mock->get<eng::CanvasGroup>()) {
                eng::Ref<eng::GameObject> ref(mock);
                eng::tween::fade(*cg, 0.0f, 0.5f).onComplete([ref] {
                    if (auto* o = ref.get()) o->setActive(false);
                });
            }
    GameplayHooks::call(hooks.removeSideToolRewardBtn);
    sendDesign("spunch_done_" + std::to_string(dayNumber()));
    stopTools(*this);
    if (m) settleFoam(m->level().spunchColliders, false);
    hideDrawingControls();
    if (m) {
        auto& lv = m->level();
        eng::tween::moveLocal(m->transform(), lv.levelCompletePosition, 0.5f);
        eng::tween::scale(m->transform(), lv.levelCompleteScale, 0.5f);
    }
    eng::Ref<GameplayScript> self(this);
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
    if (auto* sponge = foam_spunch.get(); sponge && sponge->gameObject().activeInHierarchy())
        eng::tween::moveLocalX(sponge->transform(), 953, 0.5f).onComplete(arrive);
    else
        eng::tween::delay(*this, 0.5f).onComplete(arrive);
}

void GameplayScript::showLevelCompletePanel() {
    if (auto* b = nextBtn_spunch.get()) {
        if (auto* btn = b->get<eng::Button>()) btn->setInteractable(true);
        b->setActive(false);
    }
    if (auto* lc = levelCompleteScreen.get()) lc->setActive(true);
}

void GameplayScript::hideDrawingControls() {
    // Every way to the level complete screen goes through here, so that no drawing control
    // (day label, skip, undo, pain meter, tool buttons) stays over the screen.
    if (auto* ui = gameUi_OBJ.get()) {
        ui->setBlocksRaycasts(false);
        eng::Ref<eng::CanvasGroup> ref(ui);
        eng::tween::fade(*ui, 0.0f, 0.5f).onComplete([ref] {
            if (auto* u = ref.get()) u->gameObject().setActive(false);
        });
    }
}

void GameplayScript::showLevelComnpleteForOnlySketch() {
    if (auto* s = stepDoneSound_praise.get()) s->play();
    stopTools(*this);
    hideDrawingControls();
    // The panel comes once the controls have faded.
    invoke("showLevelCompletePanel", 0.5f, [this] { showLevelCompletePanel(); });
}

void GameplayScript::showBanners_Simple_or_Collapsible() {
    if (auto* a = AdmobAdsManager::Instance.get()) a->isCollapsibleBannerLoad = false;
}

}  // namespace game
