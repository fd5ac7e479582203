/*
 * Leads a new player through Mix Emoji step by step: shuffle each reel, drag each reel, merge,
 * then pick a game. showTutorial opens a step and sets waiting_; the player's action reaches a
 * handler that checks the step, calls hideStep and schedules the next one. A dimming overlay
 * covers the screen, and raise and lower move objects above or below it by sibling order. Reel
 * touch is switched on only for the drag steps, and a pref records that the tutorial is done.
 */
#include "game/emoji/tutorialScript.h"

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Utilities.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/MixEmojieController.h"

namespace game {

namespace {

// Follows a fixed hierarchy: the hand's first child carries the animator, and that child's first
// child the picture. Gives null if a level is missing.
eng::Image* handSprite(eng::GameObject* hand) {
    if (!hand || hand->childCount() == 0) return nullptr;
    eng::GameObject& anim = hand->child(0);
    if (anim.childCount() == 0) return nullptr;
    return anim.child(0).get<eng::Image>();
}

void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

eng::Vec2 worldCentre(const eng::GameObject& o) {
    if (!o.rectTransform()) return o.transform().position().xy();
    eng::Vec3 c[4];
    o.rect().worldCorners(c);
    // Corners 0 and 2 are diagonal, so their mean is the centre whatever the pivot: (0, 0) and
    // (100, 40) give (50, 20).
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

}  // namespace

void tutorialScript::awake() {
    instance = this;
    if (isDebugMode) eng::Prefs::setInt(keys::isAllTutorialDone_MixEmoji, 1);
    // Runs after the debug switch above, so debug mode takes the same way out as a finished
    // tutorial. With isTutorial false the handlers and update do nothing.
    if (eng::Prefs::getInt(keys::isAllTutorialDone_MixEmoji) == 1) {
        isTutorial = false;
        gameObject().setActive(false);
    }
}

void tutorialScript::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void tutorialScript::start() {
    if (eng::Prefs::getInt(keys::isAllTutorialDone_MixEmoji) != 0) return;
    // Both reels ignore fingers until their drag step, so a player cannot scroll ahead of the
    // hand.
    touch(leftScrollRect.get(), false);
    touch(rightScrollRect.get(), false);
    if (auto* g = myCanvasGroup.get()) {
        // The screen dims at once: it must not look open while it already blocks input.
        g->gameObject().setActive(true);
        g->setAlpha(1);
        raise(&g->gameObject());
    }
    // Only the Button components are switched off; changeAlphaValueOfBtns turns one of them on
    // again for the last step.
    for (auto* b : {mixBtn.get(), drawBtn.get(), findBtn.get()})
        if (b)
            if (auto* btn = b->gameObject().get<eng::Button>()) btn->setEnabled(false);
    HelperFunctions::Invoke(*this, [this] { showTutorial(myIndex); }, 0.5f);
}

void tutorialScript::touch(eng::Image* target, bool on) {
    if (target) target->setRaycastTarget(on);
}

// Puts an object directly above the overlay, or the overlay itself under the hands. When several
// objects are raised in a row, the last one ends up nearest the overlay.
void tutorialScript::raise(eng::GameObject* obj) {
    eng::CanvasGroup* g = myCanvasGroup.get();
    if (!obj || !g) return;
    eng::GameObject& overlay = g->gameObject();
    if (obj == &overlay) {
        // Above everything of its layer except the hands and texts that follow it.
        if (handsLayer) overlay.setSiblingIndex(handsLayer->siblingIndex() - 1);
        else overlay.setAsLastSibling();
        return;
    }
    // Sibling indices compare only within one parent, so the object must share the overlay's
    // parent first.
    if (obj->parent() != overlay.parent()) obj->setParent(overlay.parent());
    // With the overlay at 5, an object at 2 is set to 5 because the overlay drops to 4, while an
    // object at 8 is set to 6. Both end directly above it.
    const int at = overlay.siblingIndex();
    // Taking obj out first shifts the overlay down by one when obj was below it.
    obj->setSiblingIndex(obj->siblingIndex() < at ? at : at + 1);
}

void tutorialScript::lower(eng::GameObject* obj) {
    eng::CanvasGroup* g = myCanvasGroup.get();
    if (!obj || !g || obj == &g->gameObject()) return;
    eng::GameObject& overlay = g->gameObject();
    if (obj->parent() != overlay.parent()) obj->setParent(overlay.parent());
    int at = overlay.siblingIndex();
    // Taking the overlay's own index pushes the overlay up by one: with the overlay at 5, an
    // object at 8 goes to 5 and the overlay to 6. An object already below stays where it is.
    if (obj->siblingIndex() > at) obj->setSiblingIndex(at);
}

void tutorialScript::showTutorial(int index) {
    // Must be set before stepTarget and hideStep are used, since both work from myIndex.
    myIndex = index;
    eng::CanvasGroup* g = myCanvasGroup.get();
    if (g) g->gameObject().setActive(true);
    eng::GameObject* hand = eng::at(tutorialHands, index);
    show(hand, true);
    // The hand points at the step's object wherever the layout has put it.
    if (eng::GameObject* target = stepTarget(); target && hand && hand->rectTransform() && hand->parent()) {
        // The hand is placed relative to its parent's centre: a target at (300, 500) and a parent
        // at (200, 400) give (100, 100), and the offset makes it (140, 30).
        eng::Vec2 at = worldCentre(*target) - worldCentre(*hand->parent());
        hand->rect().setAnchoredPosition(at + eng::Vec2{40, -70});
    }
    if (hand && hand->childCount() > 0)
        if (auto* a = hand->child(0).get<eng::Animator>()) a->setEnabled(true);
    if (eng::GameObject* b = eng::at(buttons, index)) {
        b->setActive(true);
        raise(b);  // the step's button sits above the dimming
    }
    // The tutorial's merge is free: a reward-marked pair would otherwise wait for a video
    // the player may not be able to get, with everything else covered.
    if (index == kMergeStep) {
        eng::Prefs::setInt(keys::LeftScReward, 0);
        eng::Prefs::setInt(keys::RightScReward, 0);
        if (auto* m = mix.get())
            if (auto* badge = m->mergRewardIconObject.get()) badge->setActive(false);
    }
    // The shuffle steps lift their reel (its touch target stays off, so only the reel's
    // shuffle button takes a tap).
    if (index == 0) raise(leftScroller.get());
    if (index == 1) raise(rightScroller.get());
    if (auto* t = tutoText.get()) {
        if (index >= 0 && index < static_cast<int>(tutorialStrings.size()))
            t->setText(tutorialStrings[static_cast<size_t>(index)]);
        // The text is filled now but stays hidden until the overlay's fade ends.
        t->gameObject().setActive(false);
    }
    if (auto* s = handSprite(hand)) {
        // A fade started by hideStep could still be running on this picture and would pull the
        // alpha down again.
        eng::tween::kill(s->gameObject());
        s->setAlpha(1);
    }
    if (g) {
        eng::Ref<eng::Text> text = tutoText;
        eng::tween::fade(*g, 1.0f, 0.25f).onComplete([text] {
            if (auto* t = text.get()) t->gameObject().setActive(true);
        });
    }
    // From here the step accepts its action; hideStep clears the flag, so a second tap on a
    // shuffle or merge button is ignored.
    waiting_ = true;
}

void tutorialScript::hideStep() {
    eng::GameObject* hand = eng::at(tutorialHands, myIndex);
    if (auto* s = handSprite(hand)) eng::tween::fade(*s, 0.0f, 0.25f);
    show(hand, false);
    show(eng::at(buttons, myIndex), false);
    if (auto* t = tutoText.get()) t->gameObject().setActive(false);
    waiting_ = false;
}

void tutorialScript::next() { showTutorial(myIndex + 1); }

void tutorialScript::leftShuffle_buttonClicked(int) {
    if (!isTutorial || !waiting_ || myIndex != 0) return;
    raise(leftScroller.get());
    hideStep();
    // The left reel stays above the dimming for the two seconds after the tap, then goes under it
    // as the right reel's step opens.
    invoke("leftBack", 2.0f, [this] { lower(leftScroller.get()); });
    invoke("nextStep", 2.0f, [this] { next(); });
}

void tutorialScript::rightShuffle_buttonClicked(int) {
    if (!isTutorial || !waiting_ || myIndex != 1) return;
    raise(rightScroller.get());
    hideStep();
    invoke("rightBack", 2.0f, [this] {
        // The left reel's touch must be on for the coming drag step, because leftScrollerDrag
        // ignores a reel whose touch target is off.
        changeRightScrollerIndex();
        next();
    });
}

void tutorialScript::changeRightScrollerIndex() {
    touch(leftScrollRect.get(), true);
    raise(leftScroller.get());
    raise(rightScroller.get());
}

void tutorialScript::leftScrollerDrag() {
    auto* t = leftScrollRect.get();
    if (!isTutorial || !t || !t->raycastTarget() || myIndex != kLeftDragStep) return;
    // Switching the touch target off also serves as the guard against a second drag. The step
    // moves on only after update sees the finger lifted.
    touch(t, false);
    isLeftDrag = true;
    hideStep();
}

void tutorialScript::rightScrollerDrag() {
    auto* t = rightScrollRect.get();
    if (!isTutorial || !t || !t->raycastTarget() || myIndex != kRightDragStep) return;
    touch(t, false);
    isRightDrag = true;
    hideStep();
}

void tutorialScript::AfterDoingLeftScrollerIndex() {
    touch(leftScrollRect.get(), false);
    // Touch passes from the left reel to the right one, so only the right can be dragged in the
    // next step.
    touch(rightScrollRect.get(), true);
    raise(leftScroller.get());
    raise(rightScroller.get());
}

void tutorialScript::AfterDoingRightScrollerIndex() {
    touch(rightScrollRect.get(), false);
    lower(leftScroller.get());
    lower(rightScroller.get());
    raise(mergeBtn.get());
}

void tutorialScript::update() {
    if (!isTutorial) return;
    eng::Input& in = eng::Input::get();
    if ((isLeftDrag || isRightDrag) && in.pointerUpThisFrame(0)) {
        // Remembered before both flags are cleared, because the delayed call needs to know which
        // reel was dragged. Clearing them keeps a later release from scheduling the step again.
        bool left = isLeftDrag;
        isLeftDrag = isRightDrag = false;
        invoke("afterDrag", 2.0f, [this, left] {
            if (left) AfterDoingLeftScrollerIndex();
            else AfterDoingRightScrollerIndex();
            next();
        });
    }
    // The tutorial's merge: once it has run, the last step points at the games row.
    if (watchingMerge_) {
        MixEmojieController* m = mix.get();
        bool running = m && m->merging();
        if (running) mergeSeenRunning_ = true;
        // Not running counts as finished only after the merge has been seen running; otherwise a
        // frame before its start would end the step.
        if (mergeSeenRunning_ && !running) {
            watchingMerge_ = false;
            // The layers are rearranged before the last step opens, and the other game buttons are
            // dimmed after it.
            ChnageOrdertransitionBtnsFun();
            showTutorial(kLastStep);
            changeAlphaValueOfBtns();
        }
    }
}

void tutorialScript::mergeBtnFun() {
    if (!isTutorial || !waiting_ || myIndex != kMergeStep) return;
    // Needs to be called after the controller has begun the merge, or the tap is not counted.
    if (auto* m = mix.get(); m && !m->merging()) return;  // no merge started: the step stays
    // The merge holds the screen's input itself; the overlay steps aside until the next step.
    fadeOverlayOut(0.25f);
    hideStep();
    watchingMerge_ = true;
    mergeSeenRunning_ = false;
}

void tutorialScript::closeTutorial(const std::string&) { fadeOverlayOut(0.23f); }

// A faded overlay must not keep catching presses: it is switched off when the fade ends.
void tutorialScript::fadeOverlayOut(float seconds) {
    eng::CanvasGroup* g = myCanvasGroup.get();
    if (!g) return;
    // The callback holds a reference to the object and checks it, as the overlay may be gone when
    // the fade ends.
    eng::Ref<eng::GameObject> o(g->gameObject());
    eng::tween::fade(*g, 0.0f, seconds).onComplete([o] {
        if (auto* obj = o.get()) obj->setActive(false);
    });
}

void tutorialScript::ChnageOrdertransitionBtnsFun() {
    // The merge button and area go under the dimming and the row of game buttons above it, which
    // leaves that row as the place to tap.
    lower(mergeBtn.get());
    raise(transitionBtnsOBJ.get());
    lower(mergeArea.get());
}

void tutorialScript::changeAlphaValueOfBtns() {
    auto dim = [](eng::CanvasGroup* g) {
        if (!g) return;
        // The group is enabled first so that its faded alpha takes effect.
        g->setEnabled(true);
        eng::tween::fade(*g, 0.15f, 0.25f);
    };
    auto enable = [](eng::CanvasGroup* g) {
        if (g)
            if (auto* b = g->gameObject().get<eng::Button>()) b->setEnabled(true);
    };
    // Must agree with stepTarget: a stored 2 leaves the find button open, and every other value
    // the draw button, so the hand points at the button that works.
    switch (eng::Prefs::getInt(keys::buttonPositions)) {
    case 2:
        dim(drawBtn.get());
        dim(mixBtn.get());
        enable(findBtn.get());
        break;
    case 1:
        dim(findBtn.get());
        dim(mixBtn.get());
        enable(drawBtn.get());
        break;
    default:
        dim(mixBtn.get());
        dim(findBtn.get());
        enable(drawBtn.get());
        break;
    }
}

void tutorialScript::lastStepDone() {
    if (!isTutorial || finished_ || myIndex != kLastStep) return;
    // Blocks repeated taps during the fade-out. The pref is written only at this point, or in
    // debug mode, so a tutorial left early starts again next time.
    finished_ = true;
    hideStep();
    closeTutorial({});
    eng::Prefs::setInt(keys::isAllTutorialDone_MixEmoji, 1);
}

void tutorialScript::showAdOnMergeBtn() {
    if (!AdsManager::Instance) return;
    // The first merge click is only recorded. Each later one clears the watched-video mark if it
    // is set; no ad is started here.
    if (eng::Prefs::getInt(keys::isMergeBtnClickFirstTime) == 0) {
        eng::Prefs::setInt(keys::isMergeBtnClickFirstTime, 1);
        return;
    }
    if (auto* o = DontDestroyCanvasScript::instance.get(); o && o->isRewardedVideoWatchForMergeBtn)
        o->isRewardedVideoWatchForMergeBtn = false;
}

eng::GameObject* tutorialScript::stepTarget() const {
    switch (myIndex) {
    // A null result, from a missing reel or child, leaves the hand where the layout has it.
    case 2: return leftScroller.get() ? leftScroller->findDeep("viewport") : nullptr;
    case 3: return rightScroller.get() ? rightScroller->findDeep("viewport") : nullptr;
    case kMergeStep: return mergeBtn.get();
    case kLastStep: {
        eng::CanvasGroup* g = eng::Prefs::getInt(keys::buttonPositions) == 2 ? findBtn.get() : drawBtn.get();
        return g ? &g->gameObject() : nullptr;
    }
    case 0: return leftScroller.get() ? leftScroller->findDeep("shuffleBtn") : nullptr;
    case 1: return rightScroller.get() ? rightScroller->findDeep("shuffleBtn") : nullptr;
    default: return eng::at(buttons, myIndex);
    }
}

}  // namespace game
