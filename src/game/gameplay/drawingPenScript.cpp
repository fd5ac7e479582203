/*
 * Turns pointer presses and releases, together with trigger contacts, into progress along the
 * sketch splines. The trigger callbacks record whether the pen is inside the end marker or has
 * left it, and update() acts on those flags at release. A release inside the marker goes through
 * isCompleted(), with the accurate line and praise, while one after leaving it moves straight to
 * the next spline. The hum runs between strokes and the vibration during them.
 */
#include "game/gameplay/drawingPenScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/settings/SettingsUI.h"

namespace game {
namespace {
constexpr float kVibrationRepeat = 0.1f;

// Maps a design y of -960..960 to 0..1, so kTopBand at 0.85 lies at y = 672.
float screenFraction(eng::Vec2 design) { return (design.y + 960.0f) / 1920.0f; }
}  // namespace

void drawingPenScript::start() {
    if (auto* hum = idleMachineSound.get()) {
        if (GameplayScript::soundOn()) hum->play();
        else hum->stop();
    }
}

void drawingPenScript::update() {
    if (auto* s = SettingsUI::instance.get(); s && s->isOpen()) return;
    eng::Input& in = eng::Input::get();
    if (screenFraction(in.pointerPosition(0)) > kTopBand) return;
    if (!isSketchPenActiveNow) return;
    if (auto* p = sketchingParticles.get()) p->transform().setPosition(transform().position());

    if (in.pointerDownThisFrame(0)) {
        if (GameplayScript::vibrationOn()) startVibration();
        if (auto* hum = idleMachineSound.get()) hum->stop();
        onMouseDown = true;
        onMouseUp = false;
    }
    if (in.pointerUpThisFrame(0)) {
        if (auto* hum = idleMachineSound.get(); hum && GameplayScript::soundOn()) hum->play();
        stopVibration();
        onMouseUp = true;
        onMouseDown = false;
        GameplayScript* g = gameplayScriptObj.get();
        // isInvokeTriggered stays set while isCompleted() runs, which clears it on both of its
        // exits.
        if (isSketchPenActiveNow && isInTriggerRange) {
            isInTriggerRange = false;
            isInvokeTriggered = true;
            isCompleted();
        } else if (isCollided && !isInvokeTriggered && g) {
            // Released after running past the end marker: the path still counts, without
            // the praise and without the clean line.
            isCollided = false;
            g->setSketchButton(false, false);
            // With this flag false, update() returns before it reads presses or releases, until
            // the flag is set again.
            isSketchPenActiveNow = false;
            g->startNextSpine();
        }
    }
}

void drawingPenScript::onTriggerEnter(eng::Collider& other) {
    if (other.tag() == "startPoint") {
        if (auto* g = gameplayScriptObj.get()) g->switchThePoints();
    } else if (other.tag() == "endPoint") {
        isOnTriggerEnter = isTriggered = isInTriggerRange = true;
    }
}

// Leaving the marker swaps the inside flags for isCollided, so the next release takes the second
// branch in update().
void drawingPenScript::onTriggerExit(eng::Collider& other) {
    if (other.tag() != "endPoint") return;
    isCollided = true;
    isOnTriggerEnter = isTriggered = isInTriggerRange = false;
    other.gameObject().setActive(false);
}

void drawingPenScript::startVibration() {
    vibrate_now();
    // Drops a repeat left from an earlier press, so that pulses don't stack; the name must match
    // the one in stopVibration().
    cancelInvoke("vibrate_now");
    invokeRepeating("vibrate_now", kVibrationRepeat, kVibrationRepeat, [this] { vibrate_now(); });
}

void drawingPenScript::stopVibration() { cancelInvoke("vibrate_now"); }

void drawingPenScript::vibrate_now() { GameplayScript::vibratePulse(); }

void drawingPenScript::isCompleted() {
    GameplayScript* g = gameplayScriptObj.get();
    LevelsManager* m = g ? g->manager() : nullptr;
    isDone = true;
    isOnTriggerEnter = isTriggered = isInTriggerRange = false;
    if (!g || !m) {
        isInvokeTriggered = false;
        return;
    }
    auto& lv = m->level();
    // The finished spline's marker is looked up before startNextSpine(), because mySplineIndex may
    // differ after that call.
    if (g->mySplineIndex < static_cast<int>(lv.mySplines.size())) {
        if (auto* end = lv.mySplines[g->mySplineIndex].endPoint.get()) {
            if (auto* c = end->get<eng::Collider>()) c->setEnabled(false);
            end->setActive(false);
        }
    }
    g->showAccurateLine();
    g->startNextSpine();
    // The praise shows at the end marker of the spline that is current now.
    int si = std::min<int>(g->mySplineIndex, static_cast<int>(lv.mySplines.size()) - 1);
    // The clamp keeps an index past the end on the last spline: with 3 splines, index 3 gives 2.
    // An empty list gives -1 and no praise.
    if (si >= 0)
        if (auto* end = lv.mySplines[si].endPoint.get())
            GameplayHooks::call(g->hooks.playPraise, end->transform().position());
    isInvokeTriggered = false;
}

void drawingPenScript::resetBoolColliders() {
    isInTriggerRange = isCollided = isOnTriggerEnter = isTriggered = isDone = isInvokeTriggered = false;
}

}  // namespace game
