// Undo: the drawing controls step back one path of the sketch, or one painting step.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/UndoControl.h"
#include "game/gameplay/GraphicFade.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintLayer.h"
#include "game/gameplay/ShowHide.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/drawingPenScript.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"

namespace game {
namespace {
// Does nothing for a null object or one without a Graphic, so callers can pass optional art
// straight in.
void fadeAlpha(eng::GameObject* o, float a, float s) {
    if (!o) return;
    if (auto* g = o->get<eng::Graphic>()) fadeGraphic(*g, a, s);
}
}  // namespace

// ---------------------------------------------------------------------------------------

void UndoControl::clearCurrentData() {
    LevelsManager* m = g_.manager();
    // undoSketch relies on this check: it indexes mySplines without testing for a level or an
    // empty list itself.
    if (!m || !m->hasLevel() || m->level().mySplines.empty()) return;
    auto& lv = m->level();
    eng::GameObject* firstStart = lv.mySplines[0].startPoint.get();
    bool firstStartShown = firstStart && firstStart->activeInHierarchy();
    // The first path not yet started: nothing to take back (the markers serve every path, so
    // the start marker alone does not tell).
    if (firstStartShown && g_.mySplineIndex == 0 && g_.splineIndex == 0 && g_.currentStepIndexPainting == 0) return;
    // Locked against a second press while the tweens run. Each way out gives it back: block 1 at
    // once, block 2 when the colour panel has slid in, the sketch undo when its zoom ends.
    if (auto* u = g_.undoBtn.get()) u->setInteractable(false);
    show(g_.nextBtn_painting.get(), false);
    g_.sendDesign("undo_click");
    draggableScript* pen = g_.paintingPen.get();
    auto stepAt = [&](int i) -> LevelsManager::painting* {
        // An index outside the list gives null, which makes the blocks below skip the painting
        // part.
        return i >= 0 && i < static_cast<int>(lv.myPainting.size()) ? &lv.myPainting[i] : nullptr;
    };
    // The number of blobs under the step's clone parent tells whether the step has paint on it.
    auto blobsOf = [](LevelsManager::painting& s) { return s.paintingClones ? s.paintingClones->childCount() : 0; };
    auto highlighterShown = [](LevelsManager::painting& s) {
        return s.colorHighlighter && s.colorHighlighter->gameObject().activeInHierarchy();
    };
    auto hideTips = [&] {
        if (!pen) return;
        showRef(pen->nibParticles_actual, false);
        showRef(pen->nibParticles_simple, false);
    };

    // 1. Back over a step whose colour is still awaited.
    if (auto* s = stepAt(g_.currentStepIndexPainting); s && highlighterShown(*s)) {
        // Goes back one step only when the awaited step is still bare. From a bare step 2 the
        // index becomes 1, and block 2 then looks at step 1, so one press both leaves step 2 and
        // wipes the paint of step 1. Step 0 has nothing before it and keeps its index.
        if (g_.currentStepIndexPainting != 0 && blobsOf(*s) == 0) {
            g_.paintStage().stopHighlighter(s->colorHighlighter.get(), 0.1f);
            show(s->solidImage.get(), false);
            showRef(s->colorHighlighter, false);
            show(s->maskImage.get(), false);
            show(s->actualPNG.get(), false);
            show(s->actualPNG_fill.get(), false);
            hideTips();
            --g_.currentStepIndexPainting;
        }
        if (auto* u = g_.undoBtn.get()) u->setInteractable(true);
    }
    // 2. Repaint the current step.
    if (auto* s = stepAt(g_.currentStepIndexPainting); s && blobsOf(*s) > 0) {
        // A start of painting that is still pending must not fire on a step that is being wiped.
        g_.cancelInvoke("startThePainting");
        // Blob objects and the layer's canvas are separate, so both have to be emptied.
        for (auto& c : s->paintingClones->children()) eng::destroy(*c);
        if (auto* layer = s->paintingClones->get<PaintLayer>(); layer && layer->canvas) layer->canvas->clear();
        show(s->solidImage.get(), false);
        show(s->actualPNG.get(), false);
        show(s->actualPNG_fill.get(), false);
        hideTips();
        g_.paintStage().blinkHighlighter(s->colorHighlighter.get());
        if (pen) {
            pen->cancelThePaintingFun();
            // instantitateCirclePrefab refuses a place that is already recorded here. Old entries
            // would leave holes wherever the wiped paint had been.
            pen->circlePositions_painting.clear();
            // After a step back the pen may still point at the later step's parent, so new blobs
            // are sent to this one.
            pen->circlePaintingClones = s->paintingClones;
            eng::Ref<eng::GameObject> penObj(&pen->gameObject());
            // The pen slides off to the left and is hidden on arrival. The callback holds a Ref
            // and tests it, as the object may be gone by then.
            eng::tween::moveLocalX(pen->transform(), -1350, 0.5f).onComplete([penObj] {
                if (auto* o = penObj.get()) o->setActive(false);
            });
        }
        g_.assignColorToBtns();
        eng::Ref<GameplayScript> self(&g_);
        g_.paintStage().slideColorsPanelIn([self] {
            GameplayScript* g = self.get();
            if (!g) return;
            if (auto* u = g->undoBtn.get()) u->setInteractable(true);
            if (auto* t = g->selectTheColor.get()) t->setEnabled(true);
        });
        // Painting takes points out of this list one by one, so the full set comes back from the
        // backup. The points are left disabled here.
        s->paintingColliders = s->paintingColliders_backup;
        for (auto& c : s->paintingColliders)
            if (auto* cc = c.get()) cc->setEnabled(false);
        // An alpha of 1/255 keeps the image active but practically invisible.
        if (auto* solid = s->solidImage.get())
            if (auto* img = solid->get<eng::Image>()) img->setColor({250 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1 / 255.0f});
        show(s->maskImage.get(), false);
        show(s->actualPNG.get(), false);
        show(s->actualPNG_fill.get(), false);
        // Wiping paint uses up the whole press; the sketch is touched only when the current step
        // had no blobs.
        return;
    }
    // A step above 0 whose highlighter still shows is a place to stop. Step 0 goes on, since
    // before the first colour comes the sketch.
    if (auto* s = stepAt(g_.currentStepIndexPainting); s && highlighterShown(*s) && g_.currentStepIndexPainting != 0) return;
    undoSketch();
}

// Takes back one piece of the sketch. If the current record's line has points, that line is
// cleared and the same record is drawn again; if it is empty, the record before it is cleared
// instead. Needs a level with at least one spline record, which clearCurrentData checks.
void UndoControl::undoSketch() {
    LevelsManager* m = g_.manager();
    auto& lv = m->level();
    int count = static_cast<int>(lv.mySplines.size());
    // Drawing is held off through this flag, the pen's flag and the button until restorePose has
    // brought the pen back and reverses all three.
    g_.isSplineEnd = true;
    if (auto* p = g_.drawingPenScriptOBJ.get()) p->isSketchPenActiveNow = false;
    g_.setSketchButton(false, false);
    g_.cancelInvoke("startThePainting");
    if (g_.mySplineIndex >= count) {
        // The sketch had ended: take the end back. The pen may still be leaving (it hides
        // when that move ends); stop it, or it would hide again right after coming back.
        if (auto* pen = g_.DrawingPen.get()) eng::tween::kill(*pen);
        // With 4 records a finished sketch has index 4, which points past the list; it becomes 3
        // so that the last record can be read below.
        g_.mySplineIndex = count - 1;
        if (auto* r = lv.remainingPartsToShow.get())
            if (auto* cg = r->get<eng::CanvasGroup>()) eng::tween::fade(*cg, 0.0f, 0.1f);
        for (auto& r : lv.remainingPartsToShow_sprites)
            if (auto* rr = r.get()) {
                // The list mixes world sprites and UI graphics, and each kind has its own fade. A
                // renderer of neither kind is left alone.
                if (auto* sr = dynamic_cast<eng::SpriteRenderer*>(rr)) fadeSprite(*sr, 0.0f, 0.1f);
                else if (auto* g = dynamic_cast<eng::Graphic*>(rr)) fadeGraphic(*g, 0.0f, 0.1f);
            }
        show(g_.colorsPanel.get(), false);
        auto& last = lv.mySplines[g_.mySplineIndex];
        // The finished line gives way to the one the player drew, whose points decide below which
        // case applies.
        if (auto* l = last.accurate_line.get()) l->gameObject().setActive(false);
        if (auto* l = last.splinePath_line.get()) l->gameObject().setActive(true);
        if (!lv.myPainting.empty() && g_.currentStepIndexPainting < static_cast<int>(lv.myPainting.size())) {
            // The sketch is open again, so the painting step that was waiting must stop calling
            // for a colour.
            auto& step = lv.myPainting[g_.currentStepIndexPainting];
            if (auto* h = step.colorHighlighter.get()) {
                g_.paintStage().stopHighlighter(h, 0.1f);
                h->gameObject().setActive(false);
            }
        }
    }
    if (auto* p = g_.drawingPenScriptOBJ.get()) p->resetBoolColliders();
    // Read only after the index was brought back into range above.
    auto& sp = lv.mySplines[g_.mySplineIndex];
    if (auto* s = sp.solidImage_Painting.get()) {
        fadeAlpha(s, 0.1f, 0.1f);
        s->setActive(false);
    }
    // Both markers start from hidden with their triggers off; redraw then shows the start marker
    // again and leaves the end marker hidden.
    for (auto* mk : {sp.startPoint.get(), sp.endPoint.get()})
        if (mk) {
            g_.sketchStage().setMarkerTrigger(mk, false);
            mk->setActive(false);
        }

    eng::Ref<GameplayScript> self(&g_);
    // Shows the pen, moves it to the current pose and allows drawing only on arrival. It reads the
    // indices from the controller, so they must be final before the call.
    auto restorePose = [self](bool resetProgressOnArrive) {
        GameplayScript* g = self.get();
        if (!g) return;
        if (auto* pen = g->DrawingPen.get()) pen->setActive(true);
        g->sketchStage().movePenToSplinePose(0.25f, [self, resetProgressOnArrive] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m) return;
            // The record is looked up again on arrival, not captured, because a reference into the
            // level could dangle if the level goes away during the move.
            auto& sp = m->level().mySplines[g->mySplineIndex];
            g->isSplineEnd = false;
            if (auto* p = g->drawingPenScriptOBJ.get()) p->isSketchPenActiveNow = true;
            g->setSketchButton(true, true);
            if (resetProgressOnArrive)
                if (auto* f = g->DrawingPen->get<eng::SplineFollower>()) f->resetProgress();
            if (auto* pen = g->DrawingPen.get()) pen->transform().setLocalPosition(sp.drawingPenPosition);
        });
    };
    // Brings the guide art of a record back: dotted image full, actual image at 0.01 alpha, start
    // marker on, level zoomed. The undo button works again once the zoom ends.
    auto redraw = [&](LevelsManager::splines& s) {
        if (auto* d = s.dottedImage.get()) {
            d->setActive(true);
            if (auto* cg = d->get<eng::CanvasGroup>()) eng::tween::fade(*cg, 1.0f, 0.1f);
            // The art may fade through a canvas group or its own graphic, so both are tried.
            fadeAlpha(d, 1.0f, 0.1f);
        }
        if (auto* a = s.actualImage.get()) {
            fadeAlpha(a, 0.01f, 0.1f);
            a->setActive(true);
        }
        if (auto* st = s.startPoint.get()) st->setActive(true);
        if (auto* e = s.endPoint.get()) {
            e->setActive(false);
            g_.sketchStage().setMarkerTrigger(e, false);
        }
        g_.sketchStage().showCurrentPath();
        g_.sketchStage().zoomLevelTo(s.zoomPosition, s.zoomScale, 0.25f, [self] {
            if (auto* g = self.get())
                if (auto* u = g->undoBtn.get()) u->setInteractable(true);
        });
    };
    // Parks the follower at the beginning of the path picked by splineIndex, neither enabled nor
    // following. An index past the record's paths leaves the follower's old path in place.
    auto pointFollower = [&](LevelsManager::splines& s) {
        if (auto* f = g_.DrawingPen ? g_.DrawingPen->get<eng::SplineFollower>() : nullptr) {
            f->resetProgress();
            f->setEnabled(false);
            f->follow = false;
            if (g_.splineIndex < static_cast<int>(s.splinePath.size())) f->setPath(s.splinePath[g_.splineIndex].get());
            f->speed = s.splineSpeed;
        }
    };

    // Points in the line mean this record was at least partly drawn, so the undo stays on it and
    // mySplineIndex does not change.
    if (sp.splinePath_line && sp.splinePath_line->positionCount() > 0) {
        sp.splinePath_line->clearPositions();
        g_.circlePositions.clear();
        redraw(sp);
        pointFollower(sp);
        restorePose(true);
        return;
    }
    if (auto* d = sp.dottedImage.get()) {
        eng::Ref<eng::GameObject> ref(d);
        if (auto* cg = d->get<eng::CanvasGroup>())
            eng::tween::fade(*cg, 0.0f, 0.1f).onComplete([ref] {
                if (auto* o = ref.get()) o->setActive(false);
            });
    }
    // From record 2 with an empty line the undo lands on record 1; at record 0 the index stays at
    // 0.
    if (g_.mySplineIndex > 0) --g_.mySplineIndex;
    // The whole line of that record is cleared below, so it has to be drawn from its first path.
    // Set before redraw and pointFollower, since the latter picks its path by this index.
    g_.splineIndex = 0;
    auto& prev = lv.mySplines[g_.mySplineIndex];
    if (auto* l = prev.accurate_line.get()) l->gameObject().setActive(false);
    if (auto* l = prev.splinePath_line.get()) {
        l->gameObject().setActive(true);
        l->clearPositions();
    }
    g_.circlePositions.clear();
    redraw(prev);
    pointFollower(prev);
    restorePose(false);
}

}  // namespace game
