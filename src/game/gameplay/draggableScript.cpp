/*
 * Moves a held pen or cleaning tool after the pointer and turns that movement into progress on the
 * level. Each frame update runs one of two modes: painting, which drops blobs while a probe below
 * the pen finds the drawing area, or tool, which runs spray, sponge or laser. Progress is counted
 * in onTriggerEnter, where touched colliders leave the level's lists. When few enough remain, the
 * matching Next button shows. Both modes act on presses only while isStartPainting is set, and
 * isDragging links press, hold and release.
 */
#include "game/gameplay/draggableScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameManager.h"
#include "game/gameplay/DragScript.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintLayer.h"
#include "game/settings/SettingsUI.h"

namespace game {
namespace {
// Seconds between vibration pulses, so about ten a second while a tool is held.
constexpr float kPulseRepeat = 0.1f;

// Maps a design height of -960 to 960 onto 0 to 1: y = -480 gives 0.25 and y = 480 gives 0.75. The
// panel band and the tool limit are compared in this unit.
float screenFraction(eng::Vec2 design) { return (design.y + 960.0f) / 1920.0f; }

// Removes a collider from a list of coverage points or foam parts; false when absent.
bool takeFrom(std::vector<eng::Ref<eng::CircleCollider2D>>& list, const eng::Collider& c) {
    // Matches by address, so two colliders with the same name stay distinct.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == &c; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool nameHas(const eng::GameObject& obj, const char* part) { return obj.name().find(part) != std::string::npos; }

// Returns early when the button is already shown. Callers can therefore repeat the call on every
// frame or hit, and the sound plays once.
void showNext(eng::GameObject* btn, GameplayScript* g) {
    if (!btn || btn->activeSelf()) return;
    if (g) g->playSound(g->showDoneBtnSound.get());
    if (auto* b = btn->get<eng::Button>()) b->setInteractable(true);
    btn->setActive(true);
}
}  // namespace

eng::Vec3 draggableScript::pointerWorld() const { return pointerOnTable(transform().position()); }

void draggableScript::update() {
    // Open settings halt both modes, so touches on that window never move a pen.
    if (auto* s = SettingsUI::instance.get(); s && s->isOpen()) return;
    if (toolMode()) toolFrame();
    else paintingFrame();
}

// ---- painting mode --------------------------------------------------------------------

void draggableScript::paintingFrame() { penController(); }

// One frame of painting. The order matters: probes first, then press, drag, blob and release, so a
// press can already drag in its own frame and the last frame of a hold can still leave a blob.
void draggableScript::penController() {
    eng::Input& in = eng::Input::get();
    GameplayScript* g = GameplayScriptOBJ.get();
    float frac = screenFraction(in.pointerPosition(0));
    bool panelShown = g && g->colorsPanel && g->colorsPanel->activeInHierarchy();
    if (panelShown && (frac < kPanelBandLow || frac > kPanelBandHigh)) {
        // Touches on the colour panel (or the top bar) never paint.
        stopEffects();
        // The drag itself is not ended here. When the finger is held back inside the band,
        // holdEffects starts the sound again.
        return;
    }
    if (isStartPainting) {
        // Taken before the pen is dragged, so the result belongs to the pen's place at the
        // beginning of the frame.
        isInstantiatePrefabs_top = probe(raycastPoint_top.get());
        isInstantiatePrefabs_bottom = probe(raycastPoint_bottom.get());
    }
    for (auto* rc : {RC_nibParticles_actual.get(), RC_nibParticles_simple.get()})
        if (rc) {
            // These objects follow the pen in x and y but keep a fixed depth of -20.
            eng::Vec3 p = transform().position();
            rc->transform().setPosition({p.x, p.y, -20});
        }

    if (in.pointerDownThisFrame(0) && isStartPainting) pressPainting();
    if (auto* a = toolAnim.get()) a->setEnabled(in.isPointerDown(0));
    if (in.isPointerDown(0) && isStartPainting && isDragging) {
        holdEffects();
        dragTowards(kPaintFollow, true);
        checkPaintCompletion();
    }
    // One hit of the two probes is enough, so the pen still paints when only its upper or lower
    // point is over the area.
    if (isDragging && (isInstantiatePrefabs_top || isInstantiatePrefabs_bottom)) instantitateCirclePrefab();
    if (in.pointerUpThisFrame(0) && isDragging) releasePainting();
}

// Casts a ray straight down from the given point, limited to rayCastLength and filtered by
// "polygonCollider". An unset point counts as a miss.
bool draggableScript::probe(eng::GameObject* from) const {
    if (!from) return false;
    eng::Vec3 o = from->transform().position();
    return static_cast<bool>(eng::PhysicsWorld::get().raycast(o.xy(), {0, -1}, rayCastLength, "polygonCollider"));
}

void draggableScript::pressPainting() {
    GameplayScript* g = GameplayScriptOBJ.get();
    if (auto* t = infinityLoop_tuto.get()) t->setActive(false);
    if (g) {
        g->inTheButtons();
        g->hideColorsPanel();
        // Level 0 is left out of the reward tool.
        if (GameManager::currentLevel != 0) GameplayHooks::call(g->hooks.assignRewardToolForColoring);
    }
    if (auto* t = toolTrigger.get()) t->setEnabled(true);
    if (auto* m = markerNib.get()) m->setEnabled(true);
    if (auto* p = toolParticles.get()) p->play();
    if (g)
        if (LevelsManager* m = g->manager()) {
            auto& steps = m->level().myPainting;
            int i = g->currentStepIndexPainting;
            // The step index can lie outside the list, so it is tested before the highlighter of
            // the step is hidden.
            if (i >= 0 && i < static_cast<int>(steps.size()))
                if (auto* h = steps[i].colorHighlighter.get()) h->gameObject().setActive(false);
        }
    isDragging = true;
    // Keeps the pen from jumping to the finger. With the pen at (100, 200) and the pointer at (40,
    // 50) the offset is (60, 150), so the first target is the pen's own place. Depth is dropped
    // because dragging works at z = 0.
    offset = transform().position() - pointerWorld();
    offset.z = 0;
}

// Ends the hold but leaves the pen where it was let go; a tool, by contrast, travels back to its
// rest position.
void draggableScript::releasePainting() {
    cancelHaptics();
    if (auto* s = toolSound.get()) s->stop();
    if (auto* m = markerNib.get()) m->setEnabled(false);
    if (auto* t = toolTrigger.get()) t->setEnabled(false);
    if (auto* p = toolParticles.get()) p->stop();
    isDragging = false;
    rotateBack();
}

void draggableScript::holdEffects() {
    // Vibration is tied to the start of the sound: it begins when the sound does, not on every
    // held frame. With the sound setting off, neither starts here.
    if (auto* s = toolSound.get(); s && GameplayScript::soundOn() && !s->isPlaying()) {
        s->play();
        if (GameplayScript::vibrationOn()) {
            // Cancelled first, so two repeats never run side by side when the sound starts again.
            cancelInvoke("marker_haptics");
            invokeRepeating("marker_haptics", 0, kPulseRepeat, [this] { marker_haptics(); });
        }
    }
}

void draggableScript::stopEffects() {
    if (auto* s = toolSound.get()) s->stop();
    if (auto* p = toolParticles.get()) p->stop();
    cancelHaptics();
}

void draggableScript::dragTowards(float follow, bool constrain) {
    eng::Vec3 target = pointerWorld() + offset;
    if (constrain) target = ConstrainPositionWithinArea_getPosition(target);
    // The share of the gap covered this frame. A follow of 10 at 0.02 s closes 0.2 of it; at 0.25
    // s the product is 2.5, and the clamp to 1 stops the pen from shooting past its target.
    float t = std::clamp(follow * eng::Time::deltaTime(), 0.0f, 1.0f);
    eng::Vec3 cur = transform().position();
    eng::Vec3 next = eng::Vec3::lerp(cur, target, t);
    transform().setPosition({next.x, next.y, 0});
}

eng::Vec3 draggableScript::ConstrainPositionWithinArea_getPosition(eng::Vec3 point) const {
    eng::Collider* area = dragAreaCollider.get();
    // Without an active drag area the pen may go anywhere.
    if (!area || !area->isActiveAndEnabled()) return point;
    eng::Vec2 c = area->closestPoint(point.xy());
    return {c.x, c.y, point.z};
}

void draggableScript::rotateBack() {
    if (auto* bone = draggingBone.get())
        eng::tween::rotateLocal(bone->transform(), {0, 0, 0}, 0.5f).setEase(eng::Ease::Linear);
    eng::tween::rotateLocal(transform(), {0, 0, 0}, 0.3f).setEase(eng::Ease::Linear);
}

// Only blobs made from now on take the new colour; those already placed keep theirs.
void draggableScript::changeColorPrefab(eng::Color col) { prefabColor = col; }

void draggableScript::instantitateCirclePrefab() {
    GameplayScript* g = GameplayScriptOBJ.get();
    eng::GameObject* parent = circlePaintingClones.get();
    LevelsManager* m = levelManagerOBJ.get();
    if (!parent || !m || !g) return;
    eng::Vec3 tip = pointerPin ? pointerPin->transform().position() : transform().position();
    // The rounded tip serves as the key: tips that round to the same place count as one, so a pen
    // held still does not pile up blobs.
    eng::Vec3 at{BlobIndex::round2(tip.x), BlobIndex::round2(tip.y), 0};
    if (circlePositions_painting.contains(at)) return;
    auto& steps = m->level().myPainting;
    int si = g->currentStepIndexPainting;
    if (si < 0 || si >= static_cast<int>(steps.size())) return;
    auto& step = steps[si];
    const eng::Template* t = g->isActualColorChoose ? circlePainting_prefab_masking : circlePainting_prefab;
    // Nothing has been recorded yet at this point, so the place stays free for a later try.
    if (!t) return;

    eng::GameObject& blob = eng::Resources::instantiate(*t, *parent);
    blob.transform().setLocalScale(step.prefabScaledValue);
    blob.setActive(true);
    blob.transform().setPosition(at);
    circlePositions_painting.insert(at);
    // A step scale of 20 grows to 120 on each axis within 0.3 s. The PaintBlob gets the final 120
    // right away and need not wait for the tween.
    eng::Vec3 grown = step.prefabScaledValue + eng::Vec3{100, 100, 100};
    if (auto* pb = blob.get<PaintBlob>()) {
        pb->color = prefabColor;
        pb->fullScale = grown.x;
    }
    eng::tween::scale(blob.transform(), grown, 0.3f);

    // The blob's first child is a rough splatter that may stay on the skin until the spray.
    // A hidden one never shows again, so it is not kept at all.
    if (blob.childCount() > 0) {
        eng::GameObject& rough = blob.child(0);
        // Kept with a one-in-two chance on levels that clean with soap.
        bool keep = m->isSoapPartCleaning && eng::Random::range(0, 2) == 1;
        if (!keep) {
            eng::destroy(rough);
            return;
        }
        // Takes the paint's colour but keeps the splatter's own transparency.
        if (auto* sr = rough.get<eng::SpriteRenderer>()) sr->setColor(prefabColor.withAlpha(sr->color().a));
        // The parent changes before scale and depth are set, as both are local values measured
        // against the parent.
        if (auto* roughParent = step.paintingClones_rough.get()) rough.setParent(roughParent, true);
        rough.transform().setLocalScale(static_cast<float>(eng::Random::range(25, 40)));
        eng::Vec3 lp = rough.transform().localPosition();
        rough.transform().setLocalPosition({lp.x, lp.y, -30});
    }
}

// Runs on each held frame. Points leave the list in onTriggerEnter, so with 12 points the button
// shows once 11 have been touched.
void draggableScript::checkPaintCompletion() {
    GameplayScript* g = GameplayScriptOBJ.get();
    LevelsManager* m = levelManagerOBJ.get();
    if (!g || !m || !isDragging) return;
    auto& steps = m->level().myPainting;
    int si = g->currentStepIndexPainting;
    if (si < 0 || si >= static_cast<int>(steps.size())) return;
    // Next shows with one point left: the last point is often on a sliver of edge.
    if (steps[si].paintingColliders.size() <= 1) showNext(g->nextBtn_painting.get(), g);
}

// With both flags down no press is taken until isStartPainting is set again. Clearing isDragging
// also stops new blobs, since the last probe results may still be true.
void draggableScript::cancelThePaintingFun() {
    isStartPainting = false;
    isDragging = false;
    cancelHaptics();
}

void draggableScript::cancelHaptics() { cancelInvoke("marker_haptics"); }

void draggableScript::marker_haptics() { GameplayScript::vibratePulse(); }

// ---- tool mode --------------------------------------------------------------------------

void draggableScript::toolFrame() {
    eng::Input& in = eng::Input::get();
    // Above this height the frame ends before any press, drag or release is handled.
    if (screenFraction(in.pointerPosition(0)) > kToolTop) {
        stopEffects();
        return;
    }
    if (auto* a = toolAnim.get()) a->setEnabled(in.isPointerDown(0));
    if (!isStartPainting) return;
    if (in.pointerDownThisFrame(0)) pressTool();
    if (in.isPointerDown(0) && isDragging) {
        if (auto* p = toolParticles.get(); p && !p->isPlaying()) p->play();
        if (auto* s = toolSound.get(); s && GameplayScript::soundOn() && !s->isPlaying()) s->play();
        // Tools are not bound to the drag area and use their own follow rate.
        dragTowards(kToolFollow, false);
    }
    if (in.pointerUpThisFrame(0) && isDragging) onMouseUp_spray_spunch_laser();
}

void draggableScript::pressTool() {
    GameplayScript* g = GameplayScriptOBJ.get();
    if (auto* t = infinityLoop_tuto.get()) t->setActive(false);
    if (g) g->inTheButtons();
    // Unlike in painting, vibration starts with the press and does not depend on the sound.
    if (GameplayScript::vibrationOn()) {
        cancelInvoke("marker_haptics");
        invokeRepeating("marker_haptics", 0, kPulseRepeat, [this] { marker_haptics(); });
    }
    if (auto* t = toolTrigger.get()) t->setEnabled(true);
    if (auto* p = toolParticles.get()) p->play();
    isDragging = true;
    offset = transform().position() - pointerWorld();
    offset.z = 0;
}

// Ends the tool's hold and sends it home. The painting pen's sound is stopped too, as it belongs
// to another component.
void draggableScript::onMouseUp_spray_spunch_laser() {
    cancelHaptics();
    if (auto* t = toolTrigger.get()) t->setEnabled(false);
    if (auto* s = toolSound.get()) s->stop();
    if (auto* p = toolParticles.get()) p->stop();
    if (auto* g = GameplayScriptOBJ.get())
        if (auto* pen = g->paintingPen.get())
            if (auto* s = pen->toolSound.get()) s->stop();
    isDragging = false;
    // A UI object is moved by its anchored position, any other by its local one; restPosition is
    // read in whichever applies.
    if (auto* rt = gameObject().rectTransform()) eng::tween::anchorMove3D(*rt, restPosition, 0.25f);
    else eng::tween::moveLocal(transform(), restPosition, 0.25f);
    rotateBack();
}

// ---- triggers ---------------------------------------------------------------------------

void draggableScript::onTriggerEnter(eng::Collider& other) {
    GameplayScript* g = GameplayScriptOBJ.get();
    LevelsManager* m = levelManagerOBJ.get();
    eng::GameObject& obj = other.gameObject();
    if (m && g && !toolMode() && nameHas(obj, "paintingColliders")) {
        auto& steps = m->level().myPainting;
        int si = g->currentStepIndexPainting;
        // Only points of the current step count. Taking a point off the list and disabling it
        // makes sure it is counted once.
        if (si >= 0 && si < static_cast<int>(steps.size()) && takeFrom(steps[si].paintingColliders, other))
            other.setEnabled(false);
        return;
    }
    if (m && g && nameHas(obj, "foamPart")) {
        auto& lv = m->level();
        // Spray and sponge each work through a list of their own, so the same foam part can be
        // grown by one and later shrunk by the other.
        if (isSoapSpray && takeFrom(lv.soapColliders, other)) {
            other.setEnabled(false);
            if (auto* sr = obj.get<eng::SpriteRenderer>()) sr->setEnabled(true);
            // Set to zero first so that the foam visibly grows out of nothing.
            obj.transform().setLocalScale(0.0f);
            eng::tween::scale(obj.transform(), {100, 100, 100}, 0.3f);
            // Next comes early, with up to nine parts left: of 30 parts, 21 must be sprayed.
            if (lv.soapColliders.size() <= 9) showNext(g->nextBtn_spray.get(), g);
        } else if (isSpunch && takeFrom(lv.spunchColliders, other)) {
            other.setEnabled(false);
            if (auto* sr = obj.get<eng::SpriteRenderer>()) sr->setEnabled(true);
            eng::tween::scale(obj.transform(), {0, 0, 0}, 0.3f);
            // The sponge has to be more thorough: of 30 parts, 26 must be wiped.
            if (lv.spunchColliders.size() <= 4) showNext(g->nextBtn_spunch.get(), g);
        }
        return;
    }
    const std::string& tag = other.tag();
    // Removal tools are not handled here; the collider is handed on to the hook, and its list and
    // state are left untouched.
    if (g && (tag == "ointmentColliders" || tag == "laserMask" || tag == "scratchColliders"))
        GameplayHooks::call(g->hooks.removalTrigger, other);
}

}  // namespace game
