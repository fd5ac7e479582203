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
#include "game/gameplay/SketchStage.h"
#include "game/gameplay/GraphicFade.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/drawingPenScript.h"

namespace game {
namespace {
// Seconds between two points of the drawn line, used both as the first delay and as the interval.
constexpr float kDrawRepeat = 0.0075f;
// Fraction of the path's length in progress terms; the end marker's trigger stays off up to and
// including this value.
constexpr float kEndMarkerArms = 0.15f;

eng::SplineFollower* followerOf(eng::GameObject* pen) { return pen ? pen->get<eng::SplineFollower>() : nullptr; }

void setUndo(eng::Button* b, bool on) {
    if (b) b->setInteractable(on);
}

// Does nothing for an object without a rect transform, so it suits UI objects only.
void moveAnchored(eng::GameObject* obj, eng::Vec3 to, eng::Ease ease) {
    if (!obj) return;
    if (auto* rt = obj->rectTransform()) eng::tween::anchorMove3D(*rt, to, 0.5f).setEase(ease);
}
}  // namespace

// ---- small pieces -------------------------------------------------------------------------

LevelsManager::splines* SketchStage::currentSpline() const {
    // Null is a normal answer here: after the last spline mySplineIndex equals the number of
    // splines. The pointer leads into the level's own vector, so the delayed callbacks in this
    // class look the spline up again instead of keeping it.
    LevelsManager* m = g_.manager();
    if (!m || !m->hasLevel() || g_.mySplineIndex < 0) return nullptr;
    auto& splines = m->level().mySplines;
    return g_.mySplineIndex < static_cast<int>(splines.size()) ? &splines[g_.mySplineIndex] : nullptr;
}

void SketchStage::popIn(eng::GameObject* marker) {
    if (!marker) return;
    // A marker with an icon child pops only the icon, so its trigger is never shrunk: a
    // press right after the marker appears would otherwise let the pen slip out of a
    // trigger still scaled near 0, and the path would never reach its end marker.
    eng::GameObject* icon = marker->find(GameplayScript::kMarkerIcon);
    // The order below matters. Completing an earlier pop first brings the scale back to its full
    // value, which is then read as the target. Two pops in a row on a marker of scale 1 thus both
    // end at 1; reading first could save a half-grown size for good.
    eng::GameObject& popped = icon ? *icon : *marker;
    eng::tween::kill(popped, true);  // a pop still running would leave its scale at 0
    eng::Vec3 scale = popped.transform().localScale();
    popped.transform().setLocalScale(0.0f);
    marker->setActive(true);
    eng::tween::scale(popped.transform(), scale, 0.5f).setEase(eng::Ease::OutBack);
}

// Switches only the collider; the marker stays visible or hidden as it was.
void SketchStage::setMarkerTrigger(eng::GameObject* marker, bool on) {
    if (!marker) return;
    if (auto* c = marker->get<eng::Collider>()) c->setEnabled(on);
}

// Without a level object onScaled runs at once, before this method returns, so callers must have
// their state ready before the call. Otherwise it hangs on the scale tween alone, which lasts as
// long as the move.
void SketchStage::zoomLevelTo(eng::Vec3 pos, eng::Vec3 scale, float seconds, std::function<void()> onScaled) {
    LevelsManager* m = g_.manager();
    eng::GameObject* lo = m ? m->level().levelObject.get() : nullptr;
    if (!lo) {
        if (onScaled) onScaled();
        return;
    }
    eng::tween::moveLocal(lo->transform(), pos, seconds);
    eng::tween::scale(lo->transform(), scale, seconds).onComplete(std::move(onScaled));
}

// Turns and moves the pen together and runs onArrive at the end of the move. With no spline or no
// pen nothing starts and onArrive is not run, unlike the callback of zoomLevelTo.
void SketchStage::movePenToSplinePose(float seconds, std::function<void()> onArrive) {
    LevelsManager::splines* spline = currentSpline();
    eng::GameObject* pen = g_.DrawingPen.get();
    if (!spline || !pen) return;
    auto& sp = *spline;
    eng::tween::rotateLocal(pen->transform(), {0, 0, sp.pen_z_rotation}, seconds);
    eng::tween::moveLocal(pen->transform(), sp.drawingPenPosition, seconds).onComplete(std::move(onArrive));
}

void SketchStage::showCurrentPath() {
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (g_.splineIndex >= static_cast<int>(sp.splinePath.size())) return;
    eng::SplinePath* p = sp.splinePath[g_.splineIndex].get();
    if (!p) return;
    p->gameObject().setActive(true);
    placeMarkersOn(sp, *p);
    eng::GameObject* start = sp.startPoint.get();
    eng::GameObject* end = sp.endPoint.get();
    // For the first path of a spline the callers pop the start marker themselves. For a later path
    // the end marker of the path before is hidden here, and the start trigger is live only if the
    // player is already holding the button; otherwise drawSketchBtn_Press switches it on.
    if (g_.splineIndex > 0 && start) {
        if (end) end->setActive(false);
        popIn(start);
        setMarkerTrigger(start, g_.isSketchBtnPressed);
    }
}

void SketchStage::placeMarkersOn(LevelsManager::splines& sp, const eng::SplinePath& path) {
    // A spline's two markers serve each of its paths in turn: put them on this one.
    if (path.empty()) return;
    for (auto [marker, world] : {std::pair{sp.startPoint.get(), path.worldStart()}, std::pair{sp.endPoint.get(), path.worldEnd()}}) {
        if (!marker) continue;
        // The path gives world points, while markers are placed in their parent's space. Under an
        // unrotated parent at (10, 0) with scale 2, the world point (14, 6) becomes local (2, 3).
        // The marker keeps its own z, so its depth does not change.
        eng::Vec3 local = marker->transform().parent() ? marker->transform().parent()->inverseTransformPoint(world) : world;
        marker->transform().setLocalPosition({local.x, local.y, marker->transform().localPosition().z});
    }
}

// Cancelling first keeps a single timer running however often this is called. The direct call
// records a point now instead of after the first interval. drawSketchBtn_Release stops the timer
// by the same name.
void SketchStage::startDrawingRepeat() {
    g_.cancelInvoke("drawLineSketch");
    drawLineSketch();
    g_.invokeRepeating("drawLineSketch", kDrawRepeat, kDrawRepeat, [this] { drawLineSketch(); });
}

void SketchStage::inTheButtons() {
    moveAnchored(g_.settingsBtn.get(), {30, -30, 0}, eng::Ease::OutBack);
    moveAnchored(g_.restartBtn.get(), {-30, -30, 0}, eng::Ease::OutBack);
}

void SketchStage::outTheButtons() {
    moveAnchored(g_.settingsBtn.get(), {-110, 110, 0}, eng::Ease::InBack);
    moveAnchored(g_.restartBtn.get(), {110, 110, 0}, eng::Ease::InBack);
}

// ---- start ----------------------------------------------------------------------------------

void SketchStage::startTheSketching(int tatooFun) {
    // Start-up is a chain: 0.5 s of zoom, 0.25 s of pen movement, then 0.5 s until
    // enableDrawingPen, about 1.25 s in all when a level object exists. mySplineIndex must already
    // be a valid index, as it is used here without a range check.
    LevelsManager* m = g_.manager();
    if (!m || m->level().mySplines.empty()) return;
    if (auto* pen = g_.DrawingPen.get()) pen->setActive(true);
    // Undo stays off while the level zooms and comes back in the zoom callback.
    setUndo(g_.undoBtn.get(), false);
    auto& sp = m->level().mySplines[g_.mySplineIndex];
    eng::Ref<GameplayScript> self(&g_);
    zoomLevelTo(sp.zoomPosition, sp.zoomScale, 0.5f, [self, tatooFun] {
        GameplayScript* g = self.get();
        LevelsManager* m = g ? g->manager() : nullptr;
        if (!m) return;
        auto& sp = m->level().mySplines[g->mySplineIndex];
        setUndo(g->undoBtn.get(), true);
        // The start marker is popped here because showCurrentPath pops it only for paths after the
        // first. If splineIndex is above 0 both do it, which popIn allows for.
        g->sketchStage().popIn(sp.startPoint.get());
        g->sketchStage().showCurrentPath();
        if (g->topLevelNum == 0 || tatooFun == 1) g->show_first_time_tuto();
        if (auto* inner = g->inner_DrawingPen.get()) {
            if (auto* rt = inner->rectTransform()) rt->setAnchoredPosition3D(sp.innerSketchPenPos);
            else inner->transform().setLocalPosition(sp.innerSketchPenPos);
        }
        GameplayHooks::call(g->hooks.enableGunForSketching);
        g->sketchStage().movePenToSplinePose(0.25f, [self] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m) return;
            auto& sp = m->level().mySplines[g->mySplineIndex];
            g->inTheButtons();
            if (auto* f = followerOf(g->DrawingPen.get())) {
                f->speed = sp.splineSpeed;
                // An index past the last path gives the follower no path at all instead of reading
                // beyond the vector.
                f->setPath(g->splineIndex < static_cast<int>(sp.splinePath.size()) ? sp.splinePath[g->splineIndex].get()
                                                                                  : nullptr);
                f->resetProgress();
            }
            // Set after the follower has its path, so the pen waits at the spline's authored
            // position whatever the follower did to it.
            if (auto* pen = g->DrawingPen.get()) pen->transform().setLocalPosition(sp.drawingPenPosition);
            g->invoke("enableDrawingPen", 0.5f, [g] { g->enableDrawingPen(); });
        });
    });
}

// The last step of both ways into sketching, startTheSketching and
// letsStartSketchingAfterPenSelect. Level 0 gets no reward tool.
void SketchStage::enableDrawingPen() {
    if (GameManager::currentLevel != 0) GameplayHooks::call(g_.hooks.assignRewardToolForSketch);
    if (auto* p = g_.drawingPenScriptOBJ.get()) p->isSketchPenActiveNow = true;
    g_.setSketchButton(true, true);
}

void SketchStage::cueNextHold() {
    // On the first day the hold hint comes back for every path the player has not started
    // holding yet: the pen jumping to the next path is no cue on its own that another hold
    // is needed.
    if (g_.topLevelNum == 0 && !g_.isSketchBtnPressed) show_first_time_tuto();
}

void SketchStage::show_first_time_tuto() {
    if (auto* t = g_.tapToStart_tuto.get()) {
        eng::tween::kill(t->gameObject());  // a fade-out still running would hide it again
        t->gameObject().setActive(true);
        eng::tween::fade(*t, 1.0f, 0.5f);
    }
}

// ---- hold and release -----------------------------------------------------------------------

void SketchStage::drawSketchBtn_Press() {
    if (auto* t = g_.tapToStart_tuto.get(); t && t->gameObject().activeInHierarchy()) {
        // The fade ends half a second later, so the hint is held by reference and checked again
        // before it is hidden.
        eng::Ref<eng::CanvasGroup> hint(t);
        eng::tween::fade(*t, 0.0f, 0.5f).onComplete([hint] {
            if (auto* h = hint.get()) h->gameObject().setActive(false);
        });
    }
    // Recorded before the isSplineEnd test on purpose. A press made while the pen travels to the
    // next path draws nothing yet, but the arrival callback in startNextSpine reads this flag and
    // starts drawing without a second press.
    g_.isSketchBtnPressed = true;
    LevelsManager* m = g_.manager();
    if (m && g_.mySplineIndex < static_cast<int>(m->level().mySplines.size()))
        setMarkerTrigger(m->level().mySplines[g_.mySplineIndex].startPoint.get(), true);
    if (g_.isSplineEnd) return;
    if (auto* pen = g_.drawingPenScriptOBJ.get())
        if (auto* p = pen->sketchingParticles.get()) p->setActive(true);
    g_.playSound(g_.sketchingSound.get());
    startDrawingRepeat();
    g_.setSketchButton(true, true);
    if (auto* f = followerOf(g_.DrawingPen.get())) {
        f->setEnabled(true);
        f->follow = true;
    }
}

// Stops sound and recording first, in every case; what happens to the pen depends on whether it is
// on its way to another path.
void SketchStage::drawSketchBtn_Release() {
    if (auto* s = g_.sketchingSound.get()) s->stop();
    g_.isSketchBtnPressed = false;
    g_.cancelInvoke("drawLineSketch");
    eng::SplineFollower* f = followerOf(g_.DrawingPen.get());
    // The pen's tween must be left alone here: its arrival callback sets the next path and clears
    // splineChangeTriggered. Killing the pen's tweens, as is done below, would interfere with that
    // move.
    if (g_.splineChangeTriggered) {
        if (f) f->setEnabled(false);
        g_.setSketchButton(g_.sketchButtonShown(), true);
        return;
    }
    if (auto* pen = g_.DrawingPen.get()) eng::tween::kill(*pen, true);
    if (f) f->setEnabled(false);
    // During a zoom to the next spline the button is left as it is; the zoom callback in
    // startNextSpine enables it.
    if (!g_.zoomInAction) g_.setSketchButton(g_.sketchButtonShown(), true);
}

void SketchStage::drawLineSketch() {
    if (g_.isSplineEnd) return;
    LevelsManager::splines* spline = currentSpline();
    eng::GameObject* pen = g_.DrawingPen.get();
    if (!spline || !pen) return;
    eng::Vec3 p = pen->transform().position();
    // Points are kept in world space with z flattened to 0, and are recorded even when the spline
    // has no line to show them. The list grows until startNextSpine clears it.
    g_.circlePositions.push_back({p.x, p.y, 0});
    eng::LineRenderer* line = spline->splinePath_line.get();
    if (!line) return;
    if (line->useWorldSpace()) {
        line->setPositions(g_.circlePositions);
    } else {
        // The drawn line lives in the level's space so that it follows the zoom.
        const eng::Transform& t = line->transform();
        std::vector<eng::Vec3> local(g_.circlePositions.size());
        // The inverse is computed once for the whole list. All points are converted anew on each
        // call because the stored ones are in world space and the line's transform may have
        // changed since.
        eng::Mat4 inv = t.worldToLocal();
        for (size_t i = 0; i < g_.circlePositions.size(); ++i) local[i] = inv.transformPoint(g_.circlePositions[i]);
        line->setPositions(std::move(local));
    }
}

// ---- markers --------------------------------------------------------------------------------

void SketchStage::switchThePoints() {
    // Swaps the start marker for the end marker. The end marker becomes visible with its trigger
    // still off; enableEndPoint switches it on once the pen has gone far enough along the path.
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

void SketchStage::enableEndPoint() {
    LevelsManager::splines* spline = currentSpline();
    eng::SplineFollower* f = followerOf(g_.DrawingPen.get());
    if (!spline || !f) return;
    // Only past 15 % of the path, so a path that ends near its start is not done at once.
    if (f->progress() <= kEndMarkerArms) return;
    // The end marker normally comes up as the pen passes the start marker. A pen that is
    // well along its path without having touched it (pressed while it was still on its way
    // back after an undo, say) would otherwise reach an end with no marker, and no release
    // could ever finish the path.
    eng::GameObject* s = spline->startPoint.get();
    eng::GameObject* e = spline->endPoint.get();
    // Applies only while the start marker is still showing and the end marker is not. After the
    // swap the end marker is active, so this same call can go on and arm it below.
    if (s && s->activeInHierarchy() && e && !e->activeSelf() && !g_.isSplineEnd) switchThePoints();
    if (!e || !e->activeInHierarchy()) return;
    auto* trigger = e->get<eng::Collider>();
    // The enabled trigger itself records that the marker is armed; later calls on the same path
    // skip the placement. At progress 0.15 nothing is armed yet, at 0.16 it is.
    if (trigger && !trigger->enabled()) {
        // Armed once per path, on the path the pen is really riding: an undo or a path
        // change in between may have left the marker on another path's end, where the pen
        // would never reach it.
        if (eng::SplinePath* riding = f->path()) placeMarkersOn(*spline, *riding);
        setMarkerTrigger(e, true);
    }
}

void SketchStage::disbaleEndPoint(int index) {
    LevelsManager* m = g_.manager();
    // The index comes from the caller and need not be the current spline, hence the range check.
    // The marker stays visible; only its trigger goes off.
    if (!m || index < 0 || index >= static_cast<int>(m->level().mySplines.size())) return;
    setMarkerTrigger(m->level().mySplines[index].endPoint.get(), false);
}

void SketchStage::showAccurateLine() {
    // Replaces the line drawn by the pen with the prepared one of the same spline.
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (auto* l = sp.splinePath_line.get()) l->gameObject().setActive(false);
    if (auto* l = sp.accurate_line.get()) l->gameObject().setActive(true);
}

void SketchStage::showActualImage() {
    // The drawn line is hidden even if there is no image; the image is made opaque only if its
    // object has a graphic.
    LevelsManager::splines* spline = currentSpline();
    if (!spline) return;
    auto& sp = *spline;
    if (auto* l = sp.splinePath_line.get()) l->gameObject().setActive(false);
    if (auto* a = sp.actualImage.get())
        if (auto* img = a->get<eng::Graphic>()) img->setAlpha(1);
}

// ---- the next path or spline ----------------------------------------------------------------

void SketchStage::startNextSpine() {
    // Called when a path is finished, and picks one of three continuations. With two splines of
    // two paths each, splineIndex 0 to 1 moves the pen to the second path; 1 to 2 is past the end,
    // so mySplineIndex goes to 1 and splineIndex back to 0; when mySplineIndex reaches 2,
    // sub_fun_after_sketch ends the stage.
    LevelsManager* m = g_.manager();
    if (!m) return;
    // A path counts once. While the pen is on its way to the next path (or spline), a
    // second release, say the second tap of a double tap, must not count it again: the
    // next path would be skipped and the pen's move there cut short.
    if (g_.splineChangeTriggered || g_.zoomInAction) return;
    auto& lv = m->level();
    drawingPenScript* ps = g_.drawingPenScriptOBJ.get();
    if (ps && !ps->tattoSketchMachineSounds.empty()) {
        // Steps to the next machine sound and wraps around: with three sounds, index 2 is followed
        // by 0. An empty list never gets here, which also avoids a modulo by zero.
        g_.tattoSketchSoundIndex = (g_.tattoSketchSoundIndex + 1) % static_cast<int>(ps->tattoSketchMachineSounds.size());
        if (auto* s = g_.sketchingSound.get()) s->clip = ps->tattoSketchMachineSounds[g_.tattoSketchSoundIndex];
    }
    // Without this the next path's line would begin with the points of the finished one.
    g_.circlePositions.clear();
    // While this is set, drawLineSketch records nothing and a press only notes that the button is
    // held.
    g_.isSplineEnd = true;
    if (ps)
        if (auto* p = ps->sketchingParticles.get()) p->setActive(false);
    g_.setSketchButton(g_.sketchButtonShown(), false);
    eng::SplineFollower* f = followerOf(g_.DrawingPen.get());
    if (f) {
        f->follow = false;
        f->setEnabled(false);
    }
    // Killed without completing, so the pen sets out from where it is instead of first jumping to
    // the end of an older tween.
    if (auto* pen = g_.DrawingPen.get()) eng::tween::kill(*pen);

    ++g_.splineIndex;
    if (g_.mySplineIndex >= static_cast<int>(lv.mySplines.size())) return;
    auto& sp = lv.mySplines[g_.mySplineIndex];
    eng::Ref<GameplayScript> self(&g_);

    if (g_.splineIndex < static_cast<int>(sp.splinePath.size())) {
        // Set before the move starts, so that further releases are turned away by the guard above
        // until the arrival callback clears it.
        g_.splineChangeTriggered = true;
        movePenToSplinePose(0.25f, [self] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m) return;
            auto& sp = m->level().mySplines[g->mySplineIndex];
            g->sketchStage().showCurrentPath();
            if (auto* f = followerOf(g->DrawingPen.get())) {
                f->setPath(sp.splinePath[g->splineIndex].get());
                f->speed = sp.splineSpeed;
                // Progress is reset after the new path is set, and the pen is then snapped to the
                // path, so it sits on the path itself and not merely at the spline's pose.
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
            g->sketchStage().cueNextHold();
            // The player kept holding through the change: sound, recording and follower resume
            // here, as no new press will come.
            if (g->isSketchBtnPressed) {
                g->playSound(g->sketchingSound.get());
                g->sketchStage().startDrawingRepeat();
                if (auto* f = followerOf(g->DrawingPen.get())) {
                    f->follow = true;
                    f->setEnabled(true);
                    f->resetProgress();
                }
            }
            // Cleared after the restart above, so the immediate point in startDrawingRepeat is
            // still skipped and the new line begins with the first timed one.
            g->isSplineEnd = false;
        });
        return;
    }

    // That was the spline's last path.
    if (auto* d = sp.dottedImage.get())
        if (auto* cg = d->get<eng::CanvasGroup>()) eng::tween::fade(*cg, 0.0f, 0.01f);
    // From here currentSpline() means the next spline, or null after the last one. splineIndex
    // counts within a spline and so starts again at 0.
    ++g_.mySplineIndex;
    g_.splineIndex = 0;
    if (g_.mySplineIndex >= static_cast<int>(lv.mySplines.size())) {
        sub_fun_after_sketch();
        return;
    }
    if (ps) ps->resetBoolColliders();
    if (auto* s = g_.sketchingSound.get()) s->stop();
    g_.playSound(g_.completionSound.get());
    g_.vibratePulse();
    g_.isSplineEnd = false;
    // Keeps startNextSpine from counting again until the pen has arrived at the new spline.
    g_.zoomInAction = true;
    setUndo(g_.undoBtn.get(), false);
    auto& next = lv.mySplines[g_.mySplineIndex];
    // This zoom and the pen's move below run side by side for 0.25 s, each with its own callback.
    // Without a level object this callback runs before the pen has even started, so it deals with
    // markers, undo and the button, and leaves the follower to the other one.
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
        g->sketchStage().popIn(sp.startPoint.get());
        // The new end marker must not react before enableEndPoint arms it.
        g->sketchStage().setMarkerTrigger(sp.endPoint.get(), false);
        if (auto* p = g->drawingPenScriptOBJ.get()) p->isSketchPenActiveNow = true;
        g->setSketchButton(true, true);
        g->sketchStage().cueNextHold();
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
            // The follower has its path but stays off until drawSketchBtn_Press enables it.
            f->setEnabled(false);
        }
        if (auto* pen = g->DrawingPen.get()) {
            pen->transform().setLocalPosition(sp.drawingPenPosition);
            // Completes what is left of the pen's tweens, such as the turn that started together
            // with the move.
            eng::tween::kill(*pen, true);
        }
        if (auto* p = g->drawingPenScriptOBJ.get()) p->stopVibration();
        // showCurrentPath is not called on this route, so the spline's paths are activated here.
        for (auto& path : sp.splinePath)
            if (auto* p = path.get()) p->gameObject().setActive(true);
        g->isSplineEnd = false;
    });
}

// ---- the end of the sketch --------------------------------------------------------------------

void SketchStage::sub_fun_after_sketch() {
    // mySplineIndex is already past the last spline at this point and currentSpline() gives null,
    // so the last end marker is reached through back().
    LevelsManager* m = g_.manager();
    outTheButtons();
    g_.sendProgression("Complete", "Sketch" + std::to_string(g_.dayNumber()));
    g_.sendProgression("Start", "Drawing" + std::to_string(g_.dayNumber()));
    if (m && !m->level().mySplines.empty())
        if (auto* e = m->level().mySplines.back().endPoint.get()) e->setActive(false);
    for (auto* p : {g_.levelCompleteParticles_1.get(), g_.levelCompleteParticles_2.get()})
        if (p) {
            p->gameObject().setActive(true);
            p->play();
        }
    eng::tween::restartById("levelShakingEffect");
    if (auto* s = g_.stepDoneSound_praise.get()) s->play();
    if (auto* f = followerOf(g_.DrawingPen.get())) f->follow = false;
    // Ends older pen tweens before the exit slide below, which would otherwise compete with them
    // for the pen's position.
    if (auto* pen = g_.DrawingPen.get()) eng::tween::kill(*pen);
    if (auto* p = g_.levelCompleteParticles_1.get())
        if (auto* a = p->gameObject().get<eng::AudioSource>()) g_.playSound(a);
    g_.vibratePulse();
    GameplayHooks::call(g_.hooks.removeSideToolRewardBtn);

    if (auto* pen = g_.DrawingPen.get()) {
        eng::Ref<eng::GameObject> penRef(pen);
        eng::tween::moveLocalX(pen->transform(), -1732, 1.0f).onComplete([penRef] {
            if (auto* p = penRef.get()) p->setActive(false);
        });
    }
    showOtherRemainingParts();

    g_.setSketchButton(false, false);
    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    bool adsShow = AdsManager::Instance && AdsManager::Instance->ShowAd();
    // With topLevelNum 0 no ad step runs. Otherwise groups 1 to 3 need ShowAd() to agree, while
    // group 4 goes ahead without it; any other value, such as 0 or 5, skips the step.
    if (g_.topLevelNum != 0 && (((group >= 1 && group <= 3) && adsShow) || group == 4))
        if (auto* lc = g_.loadingCanvas.get()) {
            lc->gameObject().setActive(true);
            eng::Ref<GameplayScript> self(&g_);
            eng::tween::fade(*lc, 1.0f, 0.5f).onComplete([self] {
                if (auto* g = self.get()) GameplayHooks::call(g->hooks.startSketchAd);
            });
        }
    // Scheduled in either case, ad step or not. The 1 s delay matches the pen's slide off the
    // page.
    g_.invoke("startThePainting", 1.0f, [this] { g_.startThePainting(g_.currentStepIndexPainting); });
}

void SketchStage::showOtherRemainingParts() {
    LevelsManager* m = g_.manager();
    if (!m) return;
    auto& lv = m->level();
    // Undoes the zoom made for the splines while the parts not sketched by the player fade in over
    // the same half second.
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

void SketchStage::startTheParitningForSpriteRenderes() {
    LevelsManager* m = g_.manager();
    if (!m) return;
    g_.setSketchButton(false, false);
    for (auto& r : m->level().remainingPartsToShow_sprites) {
        eng::Renderable* rr = r.get();
        if (!rr) continue;
        rr->gameObject().setActive(true);
        // The list holds plain renderables, and sprites and UI graphics are faded by different
        // helpers. Anything else is only activated, with no fade.
        if (auto* s = dynamic_cast<eng::SpriteRenderer*>(rr)) fadeSprite(*s, 1.0f, 0.5f);
        else if (auto* g = dynamic_cast<eng::Graphic*>(rr)) fadeGraphic(*g, 1.0f, 0.5f);
    }
}

void SketchStage::start_painting_after_ad() {
    LevelsManager* m = g_.manager();
    if (!m) return;
    auto& lv = m->level();
    // Goes on only for a level with no remaining parts, neither an object nor sprites; otherwise
    // nothing is scheduled here.
    if (lv.remainingPartsToShow || !lv.remainingPartsToShow_sprites.empty()) return;
    g_.setSketchButton(false, false);
    g_.invoke("startThePainting", 1.0f, [this] { g_.startThePainting(g_.currentStepIndexPainting); });
}

// Brings the pen straight to the start of the current path: a 0.5 s jump, then another 0.5 s
// before enableDrawingPen. It does nothing when the spline, pen or path is absent.
void SketchStage::letsStartSketchingAfterPenSelect() {
    LevelsManager::splines* spline = currentSpline();
    eng::GameObject* pen = g_.DrawingPen.get();
    if (!spline || !pen) return;
    auto& sp = *spline;
    if (g_.splineIndex >= static_cast<int>(sp.splinePath.size())) return;
    eng::SplinePath* path = sp.splinePath[g_.splineIndex].get();
    if (!path) return;
    path->gameObject().setActive(true);
    eng::Ref<GameplayScript> self(&g_);
    eng::Ref<eng::SplinePath> pathRef(path);
    // Copied now so that the callback does not need the spline, which might no longer be the
    // current one.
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
