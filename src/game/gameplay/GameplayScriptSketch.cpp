// The sketch stage: the pen rides the current path while the sketch button is held, and a
// release inside the end marker completes the path.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/GraphicFade.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/drawingPenScript.h"

namespace game {
namespace {
constexpr float kDrawRepeat = 0.0075f;
constexpr float kEndMarkerArms = 0.15f;

eng::SplineFollower* followerOf(eng::GameObject* pen) { return pen ? pen->get<eng::SplineFollower>() : nullptr; }

void setUndo(eng::Button* b, bool on) {
    if (b) b->setInteractable(on);
}

void moveAnchored(eng::GameObject* obj, eng::Vec3 to, eng::Ease ease) {
    if (!obj) return;
    if (auto* rt = obj->rectTransform()) eng::tween::anchorMove3D(*rt, to, 0.5f).setEase(ease);
}
}  // namespace

// ---- small pieces -------------------------------------------------------------------------

LevelsManager::splines* GameplayScript::currentSpline() const {
    LevelsManager* m = manager();
    if (!m || !m->hasLevel() || mySplineIndex < 0) return nullptr;
    auto& splines = m->level().mySplines;
    return mySplineIndex < static_cast<int>(splines.size()) ? &splines[mySplineIndex] : nullptr;
}

void GameplayScript::popIn(eng::GameObject* marker) {
    if (!marker) return;
    // A marker with an icon child pops only the icon, so its trigger is never shrunk: a
    // press right after the marker appears would otherwise let the pen slip out of a
    // trigger still scaled near 0, and the path would never reach its end marker.
    eng::GameObject* icon = marker->find(kMarkerIcon);
    eng::GameObject& popped = icon ? *icon : *marker;
    eng::tween::kill(popped, true);  // a pop still running would leave its scale at 0
    eng::Vec3 scale = popped.transform().localScale();
    popped.transform().setLocalScale(0.0f);
    marker->setActive(true);
    eng::tween::scale(popped.transform(), scale, 0.5f).setEase(eng::Ease::OutBack);
}

void GameplayScript::setMarkerTrigger(eng::GameObject* marker, bool on) {
    if (!marker) return;
    if (auto* c = marker->get<eng::Collider>()) c->setEnabled(on);
}

void GameplayScript::zoomLevelTo(eng::Vec3 pos, eng::Vec3 scale, float seconds, std::function<void()> onScaled) {
    LevelsManager* m = manager();
    eng::GameObject* lo = m ? m->level().levelObject.get() : nullptr;
    if (!lo) {
        if (onScaled) onScaled();
        return;
    }
    eng::tween::moveLocal(lo->transform(), pos, seconds);
    eng::tween::scale(lo->transform(), scale, seconds).onComplete(std::move(onScaled));
}

void GameplayScript::movePenToSplinePose(float seconds, std::function<void()> onArrive) {
    LevelsManager::splines* spline = currentSpline();
    eng::GameObject* pen = DrawingPen.get();
    if (!spline || !pen) return;
    auto& sp = *spline;
    eng::tween::rotateLocal(pen->transform(), {0, 0, sp.pen_z_rotation}, seconds);
    eng::tween::moveLocal(pen->transform(), sp.drawingPenPosition, seconds).onComplete(std::move(onArrive));
}

void GameplayScript::showCurrentPath() {
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (splineIndex >= static_cast<int>(sp.splinePath.size())) return;
    eng::SplinePath* p = sp.splinePath[splineIndex].get();
    if (!p) return;
    p->gameObject().setActive(true);
    placeMarkersOn(sp, *p);
    eng::GameObject* start = sp.startPoint.get();
    eng::GameObject* end = sp.endPoint.get();
    if (splineIndex > 0 && start) {
        if (end) end->setActive(false);
        popIn(start);
        setMarkerTrigger(start, isSketchBtnPressed);
    }
}

void GameplayScript::placeMarkersOn(LevelsManager::splines& sp, const eng::SplinePath& path) {
    // A spline's two markers serve each of its paths in turn: put them on this one.
    if (path.empty()) return;
    for (auto [marker, world] : {std::pair{sp.startPoint.get(), path.worldStart()}, std::pair{sp.endPoint.get(), path.worldEnd()}}) {
        if (!marker) continue;
        eng::Vec3 local = marker->transform().parent() ? marker->transform().parent()->inverseTransformPoint(world) : world;
        marker->transform().setLocalPosition({local.x, local.y, marker->transform().localPosition().z});
    }
}

void GameplayScript::startDrawingRepeat() {
    cancelInvoke("drawLineSketch");
    drawLineSketch();
    invokeRepeating("drawLineSketch", kDrawRepeat, kDrawRepeat, [this] { drawLineSketch(); });
}

void GameplayScript::inTheButtons() {
    moveAnchored(settingsBtn.get(), {30, -30, 0}, eng::Ease::OutBack);
    moveAnchored(restartBtn.get(), {-30, -30, 0}, eng::Ease::OutBack);
}

void GameplayScript::outTheButtons() {
    moveAnchored(settingsBtn.get(), {-110, 110, 0}, eng::Ease::InBack);
    moveAnchored(restartBtn.get(), {110, 110, 0}, eng::Ease::InBack);
}

// ---- start ----------------------------------------------------------------------------------

void GameplayScript::startTheSketching(int tatooFun) {
    LevelsManager* m = manager();
    if (!m || m->level().mySplines.empty()) return;
    if (auto* pen = DrawingPen.get()) pen->setActive(true);
    setUndo(undoBtn.get(), false);
    auto& sp = m->level().mySplines[mySplineIndex];
    eng::Ref<GameplayScript> self(this);
    zoomLevelTo(sp.zoomPosition, sp.zoomScale, 0.5f, [self, tatooFun] {
        GameplayScript* g = self.get();
        LevelsManager* m = g ? g->manager() : nullptr;
        if (!m) return;
        auto& sp = m->level().mySplines[g->mySplineIndex];
        setUndo(g->undoBtn.get(), true);
        g->popIn(sp.startPoint.get());
        g->showCurrentPath();
        if (g->topLevelNum == 0 || tatooFun == 1) g->show_first_time_tuto();
        if (auto* inner = g->inner_DrawingPen.get()) {
            if (auto* rt = inner->rectTransform()) rt->setAnchoredPosition3D(sp.innerSketchPenPos);
            else inner->transform().setLocalPosition(sp.innerSketchPenPos);
        }
        GameplayHooks::call(g->hooks.enableGunForSketching);
        g->movePenToSplinePose(0.25f, [self] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m) return;
            auto& sp = m->level().mySplines[g->mySplineIndex];
            g->inTheButtons();
            if (auto* f = followerOf(g->DrawingPen.get())) {
                f->speed = sp.splineSpeed;
                f->setPath(g->splineIndex < static_cast<int>(sp.splinePath.size()) ? sp.splinePath[g->splineIndex].get()
                                                                                  : nullptr);
                f->resetProgress();
            }
            if (auto* pen = g->DrawingPen.get()) pen->transform().setLocalPosition(sp.drawingPenPosition);
            g->invoke("enableDrawingPen", 0.5f, [g] { g->enableDrawingPen(); });
        });
    });
}

void GameplayScript::enableDrawingPen() {
    if (GameManager::currentLevel != 0) GameplayHooks::call(hooks.assignRewardToolForSketch);
    if (auto* p = drawingPenScriptOBJ.get()) p->isSketchPenActiveNow = true;
    setSketchButton(true, true);
}

void GameplayScript::cueNextHold() {
    // On the first day the hold hint comes back for every path the player has not started
    // holding yet: the pen jumping to the next path is no cue on its own that another hold
    // is needed.
    if (topLevelNum == 0 && !isSketchBtnPressed) show_first_time_tuto();
}

void GameplayScript::show_first_time_tuto() {
    if (auto* t = tapToStart_tuto.get()) {
        eng::tween::kill(t->gameObject());  // a fade-out still running would hide it again
        t->gameObject().setActive(true);
        eng::tween::fade(*t, 1.0f, 0.5f);
    }
}

// ---- hold and release -----------------------------------------------------------------------

void GameplayScript::drawSketchBtn_Press() {
    if (auto* t = tapToStart_tuto.get(); t && t->gameObject().activeInHierarchy()) {
        eng::Ref<eng::CanvasGroup> hint(t);
        eng::tween::fade(*t, 0.0f, 0.5f).onComplete([hint] {
            if (auto* h = hint.get()) h->gameObject().setActive(false);
        });
    }
    isSketchBtnPressed = true;
    LevelsManager* m = manager();
    if (m && mySplineIndex < static_cast<int>(m->level().mySplines.size()))
        setMarkerTrigger(m->level().mySplines[mySplineIndex].startPoint.get(), true);
    if (isSplineEnd) return;
    if (auto* pen = drawingPenScriptOBJ.get())
        if (auto* p = pen->sketchingParticles.get()) p->setActive(true);
    playSound(sketchingSound.get());
    startDrawingRepeat();
    setSketchButton(true, true);
    if (auto* f = followerOf(DrawingPen.get())) {
        f->setEnabled(true);
        f->follow = true;
    }
}

void GameplayScript::drawSketchBtn_Release() {
    if (auto* s = sketchingSound.get()) s->stop();
    isSketchBtnPressed = false;
    cancelInvoke("drawLineSketch");
    eng::SplineFollower* f = followerOf(DrawingPen.get());
    if (splineChangeTriggered) {
        if (f) f->setEnabled(false);
        setSketchButton(sketchButtonShown(), true);
        return;
    }
    if (auto* pen = DrawingPen.get()) eng::tween::kill(*pen, true);
    if (f) f->setEnabled(false);
    if (!zoomInAction) setSketchButton(sketchButtonShown(), true);
}

void GameplayScript::drawLineSketch() {
    if (isSplineEnd) return;
    LevelsManager::splines* spline = currentSpline();
    eng::GameObject* pen = DrawingPen.get();
    if (!spline || !pen) return;
    eng::Vec3 p = pen->transform().position();
    circlePositions.push_back({p.x, p.y, 0});
    eng::LineRenderer* line = spline->splinePath_line.get();
    if (!line) return;
    if (line->useWorldSpace()) {
        line->setPositions(circlePositions);
    } else {
        // The drawn line lives in the level's space so that it follows the zoom.
        const eng::Transform& t = line->transform();
        std::vector<eng::Vec3> local(circlePositions.size());
        eng::Mat4 inv = t.worldToLocal();
        for (size_t i = 0; i < circlePositions.size(); ++i) local[i] = inv.transformPoint(circlePositions[i]);
        line->setPositions(std::move(local));
    }
}

// ---- markers --------------------------------------------------------------------------------

void GameplayScript::switchThePoints() {
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (auto* s = sp.startPoint.get()) {
        setMarkerTrigger(s, false);
        s->setActive(false);
    }
    if (auto* e = sp.endPoint.get()) {
        popIn(e);
        setMarkerTrigger(e, false);
    }
}

void GameplayScript::enableEndPoint() {
    LevelsManager::splines* spline = currentSpline();
    eng::SplineFollower* f = followerOf(DrawingPen.get());
    if (!spline || !f) return;
    // Only past 15 % of the path, so a path that ends near its start is not done at once.
    if (f->progress() <= kEndMarkerArms) return;
    // The end marker normally comes up as the pen passes the start marker. A pen that is
    // well along its path without having touched it (pressed while it was still on its way
    // back after an undo, say) would otherwise reach an end with no marker, and no release
    // could ever finish the path.
    eng::GameObject* s = spline->startPoint.get();
    eng::GameObject* e = spline->endPoint.get();
    if (s && s->activeInHierarchy() && e && !e->activeSelf() && !isSplineEnd) switchThePoints();
    if (!e || !e->activeInHierarchy()) return;
    auto* trigger = e->get<eng::Collider>();
    if (trigger && !trigger->enabled()) {
        // Armed once per path, on the path the pen is really riding: an undo or a path
        // change in between may have left the marker on another path's end, where the pen
        // would never reach it.
        if (eng::SplinePath* riding = f->path()) placeMarkersOn(*spline, *riding);
        setMarkerTrigger(e, true);
    }
}

void GameplayScript::disbaleEndPoint(int index) {
    LevelsManager* m = manager();
    if (!m || index < 0 || index >= static_cast<int>(m->level().mySplines.size())) return;
    setMarkerTrigger(m->level().mySplines[index].endPoint.get(), false);
}

void GameplayScript::showAccurateLine() {
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (auto* l = sp.splinePath_line.get()) l->gameObject().setActive(false);
    if (auto* l = sp.accurate_line.get()) l->gameObject().setActive(true);
}

void GameplayScript::showActualImage() {
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (auto* l = sp.splinePath_line.get()) l->gameObject().setActive(false);
    if (auto* a = sp.actualImage.get())
        if (auto* img = a->get<eng::Graphic>()) img->setAlpha(1);
}

// ---- the next path or spline ----------------------------------------------------------------

void GameplayScript::startNextSpine() {
    LevelsManager* m = manager();
    if (!m) return;
    // A path counts once. While the pen is on its way to the next path (or spline), a
    // second release, say the second tap of a double tap, must not count it again: the
    // next path would be skipped and the pen's move there cut short.
    if (splineChangeTriggered || zoomInAction) return;
    auto& lv = m->level();
    drawingPenScript* ps = drawingPenScriptOBJ.get();
    if (ps && !ps->tattoSketchMachineSounds.empty()) {
        tattoSketchSoundIndex = (tattoSketchSoundIndex + 1) % static_cast<int>(ps->tattoSketchMachineSounds.size());
        if (auto* s = sketchingSound.get()) s->clip = ps->tattoSketchMachineSounds[tattoSketchSoundIndex];
    }
    circlePositions.clear();
    isSplineEnd = true;
    if (ps)
        if (auto* p = ps->sketchingParticles.get()) p->setActive(false);
    setSketchButton(sketchButtonShown(), false);
    eng::SplineFollower* f = followerOf(DrawingPen.get());
    if (f) {
        f->follow = false;
        f->setEnabled(false);
    }
    if (auto* pen = DrawingPen.get()) eng::tween::kill(*pen);

    ++splineIndex;
    if (mySplineIndex >= static_cast<int>(lv.mySplines.size())) return;
    auto& sp = lv.mySplines[mySplineIndex];
    eng::Ref<GameplayScript> self(this);

    if (splineIndex < static_cast<int>(sp.splinePath.size())) {
        splineChangeTriggered = true;
        movePenToSplinePose(0.25f, [self] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m) return;
            auto& sp = m->level().mySplines[g->mySplineIndex];
            g->showCurrentPath();
            if (auto* f = followerOf(g->DrawingPen.get())) {
                f->setPath(sp.splinePath[g->splineIndex].get());
                f->speed = sp.splineSpeed;
                f->resetProgress();
                f->snapToPath();
            }
            if (auto* p = g->drawingPenScriptOBJ.get()) {
                // Marks left by the finished path (its end marker going away) belong to it.
                p->resetBoolColliders();
                p->isSketchPenActiveNow = true;
            }
            g->setSketchButton(true, true);
            g->splineChangeTriggered = false;
            g->cueNextHold();
            if (g->isSketchBtnPressed) {
                g->playSound(g->sketchingSound.get());
                g->startDrawingRepeat();
                if (auto* f = followerOf(g->DrawingPen.get())) {
                    f->follow = true;
                    f->setEnabled(true);
                    f->resetProgress();
                }
            }
            g->isSplineEnd = false;
        });
        return;
    }

    // That was the spline's last path.
    if (auto* d = sp.dottedImage.get())
        if (auto* cg = d->get<eng::CanvasGroup>()) eng::tween::fade(*cg, 0.0f, 0.01f);
    ++mySplineIndex;
    splineIndex = 0;
    if (mySplineIndex >= static_cast<int>(lv.mySplines.size())) {
        sub_fun_after_sketch();
        return;
    }
    if (ps) ps->resetBoolColliders();
    if (auto* s = sketchingSound.get()) s->stop();
    playSound(completionSound.get());
    vibratePulse();
    isSplineEnd = false;
    zoomInAction = true;
    setUndo(undoBtn.get(), false);
    auto& next = lv.mySplines[mySplineIndex];
    zoomLevelTo(next.zoomPosition, next.zoomScale, 0.25f, [self] {
        GameplayScript* g = self.get();
        LevelsManager::splines* spline = g ? g->currentSpline() : nullptr;
        if (!spline) return;
        auto& sp = *spline;
        setUndo(g->undoBtn.get(), true);
        if (auto* d = sp.dottedImage.get()) {
            d->setActive(true);
            if (auto* cg = d->get<eng::CanvasGroup>()) eng::tween::fade(*cg, 1.0f, 0.25f);
        }
        g->popIn(sp.startPoint.get());
        g->setMarkerTrigger(sp.endPoint.get(), false);
        if (auto* p = g->drawingPenScriptOBJ.get()) p->isSketchPenActiveNow = true;
        g->setSketchButton(true, true);
        g->cueNextHold();
    });
    movePenToSplinePose(0.25f, [self] {
        GameplayScript* g = self.get();
        LevelsManager::splines* spline = g ? g->currentSpline() : nullptr;
        if (!spline) return;
        auto& sp = *spline;
        g->zoomInAction = false;
        if (auto* p = g->drawingPenScriptOBJ.get()) p->resetBoolColliders();
        if (auto* f = followerOf(g->DrawingPen.get())) {
            f->setPath(sp.splinePath.empty() ? nullptr : sp.splinePath[0].get());
            f->speed = sp.splineSpeed;
            f->resetProgress();
            f->setEnabled(false);
        }
        if (auto* pen = g->DrawingPen.get()) {
            pen->transform().setLocalPosition(sp.drawingPenPosition);
            eng::tween::kill(*pen, true);
        }
        if (auto* p = g->drawingPenScriptOBJ.get()) p->stopVibration();
        for (auto& path : sp.splinePath)
            if (auto* p = path.get()) p->gameObject().setActive(true);
        g->isSplineEnd = false;
    });
}

// ---- the end of the sketch --------------------------------------------------------------------

void GameplayScript::sub_fun_after_sketch() {
    LevelsManager* m = manager();
    outTheButtons();
    sendProgression("Complete", "Sketch" + std::to_string(dayNumber()));
    sendProgression("Start", "Drawing" + std::to_string(dayNumber()));
    if (m && !m->level().mySplines.empty())
        if (auto* e = m->level().mySplines.back().endPoint.get()) e->setActive(false);
    for (auto* p : {levelCompleteParticles_1.get(), levelCompleteParticles_2.get()})
        if (p) {
            p->gameObject().setActive(true);
            p->play();
        }
    eng::tween::restartById("levelShakingEffect");
    if (auto* s = stepDoneSound_praise.get()) s->play();
    if (auto* f = followerOf(DrawingPen.get())) f->follow = false;
    if (auto* pen = DrawingPen.get()) eng::tween::kill(*pen);
    if (auto* p = levelCompleteParticles_1.get())
        if (auto* a = p->gameObject().get<eng::AudioSource>()) playSound(a);
    vibratePulse();
    GameplayHooks::call(hooks.removeSideToolRewardBtn);

    if (auto* pen = DrawingPen.get()) {
        eng::Ref<eng::GameObject> penRef(pen);
        eng::tween::moveLocalX(pen->transform(), -1732, 1.0f).onComplete([penRef] {
            if (auto* p = penRef.get()) p->setActive(false);
        });
    }
    showOtherRemainingParts();

    setSketchButton(false, false);
    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    bool adsShow = AdsManager::Instance && AdsManager::Instance->ShowAd();
    if (topLevelNum != 0 && (((group >= 1 && group <= 3) && adsShow) || group == 4))
        if (auto* lc = loadingCanvas.get()) {
            lc->gameObject().setActive(true);
            eng::Ref<GameplayScript> self(this);
            eng::tween::fade(*lc, 1.0f, 0.5f).onComplete([self] {
                if (auto* g = self.get()) GameplayHooks::call(g->hooks.startSketchAd);
            });
        }
    invoke("startThePainting", 1.0f, [this] { startThePainting(currentStepIndexPainting); });
}

void GameplayScript::showOtherRemainingParts() {
    LevelsManager* m = manager();
    if (!m) return;
    auto& lv = m->level();
    if (auto* lo = lv.levelObject.get()) {
        eng::tween::moveLocal(lo->transform(), lv.defaultPosition, 0.5f);
        eng::tween::scale(lo->transform(), lv.defaultScale, 0.5f);
    }
    if (auto* r = lv.remainingPartsToShow.get()) {
        r->setActive(true);
        if (auto* cg = r->get<eng::CanvasGroup>()) eng::tween::fade(*cg, 1.0f, 0.5f);
    }
    if (!lv.remainingPartsToShow_sprites.empty()) startTheParitningForSpriteRenderes();
}

void GameplayScript::startTheParitningForSpriteRenderes() {
    LevelsManager* m = manager();
    if (!m) return;
    setSketchButton(false, false);
    for (auto& r : m->level().remainingPartsToShow_sprites) {
        eng::Renderable* rr = r.get();
        if (!rr) continue;
        rr->gameObject().setActive(true);
        if (auto* s = dynamic_cast<eng::SpriteRenderer*>(rr)) fadeSprite(*s, 1.0f, 0.5f);
        else if (auto* g = dynamic_cast<eng::Graphic*>(rr)) fadeGraphic(*g, 1.0f, 0.5f);
    }
}

void GameplayScript::start_painting_after_ad() {
    LevelsManager* m = manager();
    if (!m) return;
    auto& lv = m->level();
    if (lv.remainingPartsToShow || !lv.remainingPartsToShow_sprites.empty()) return;
    setSketchButton(false, false);
    invoke("startThePainting", 1.0f, [this] { startThePainting(currentStepIndexPainting); });
}

void GameplayScript::letsStartSketchingAfterPenSelect() {
    LevelsManager::splines* spline = currentSpline();
    eng::GameObject* pen = DrawingPen.get();
    if (!spline || !pen) return;
    auto& sp = *spline;
    if (splineIndex >= static_cast<int>(sp.splinePath.size())) return;
    eng::SplinePath* path = sp.splinePath[splineIndex].get();
    if (!path) return;
    path->gameObject().setActive(true);
    eng::Ref<GameplayScript> self(this);
    eng::Ref<eng::SplinePath> pathRef(path);
    float speed = sp.splineSpeed;
    eng::tween::jump(pen->transform(), path->worldStart(), 1, 1, 0.5f).onComplete([self, pathRef, speed] {
        GameplayScript* g = self.get();
        if (!g) return;
        if (auto* f = followerOf(g->DrawingPen.get())) {
            f->setPath(pathRef.get());
            f->speed = speed;
        }
        g->invoke("enableDrawingPen", 0.5f, [g] { g->enableDrawingPen(); });
    });
}

}  // namespace game
