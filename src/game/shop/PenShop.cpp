/*
 * Drives two panels of the drawing scene, the pen picker and the complex-level gallery. What is
 * open is read from saved settings under the button names each time it is needed, and the marks on
 * the buttons are repainted from that. A locked pen leads to a rewarded video: the press leaves
 * its index in GameManager, and the reward callback picks it up, saves the unlock and selects the
 * pen. Both panels switch the drag tool off when they open and give it back only when their
 * closing fade has ended.
 */
#include "game/shop/PenShop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/shop/unlockedColorScript.h"

namespace game {

namespace {

void showAt(const std::vector<eng::Ref<eng::GameObject>>& list, int i, bool on) {
    if (auto* o = at(list, i)) o->setActive(on);
}
unlockedColorScript* lockOf(eng::GameObject* button) { return button ? button->get<unlockedColorScript>() : nullptr; }

}  // namespace

void PenShop::awake() { instance = this; }

// The order matters: checkPenStatus turns on the unselected mark of the open pens it reaches, so
// run after checkPenSelection it could put that mark back on the chosen pen.
void PenShop::start() {
    checkPenStatus();
    checkPenSelection();
    assignAlreadySelectedPen();
    checkComplexLevel();
}

bool PenShop::isPenUnlocked(int i) const {
    eng::GameObject* b = at(pensBtns, i);
    if (!b) return false;
    if (i == 0 || eng::Prefs::getInt(b->name()) == 1) return true;
    // Ad-free play counts only for a pen with an item lock; a pen opened by progress still needs
    // its own key.
    return lockOf(b) && unlockedColorScript::adsRemoved();
}

// Reads the saved choice and falls back to pen 0 when it no longer fits: a saved 7 with five
// buttons gives 0 and a warning. The saved value itself is not corrected.
int PenShop::selectedPen() const {
    int i = eng::Prefs::getInt(keys::getSelectedPenIndex);
    if (i < 0 || i >= static_cast<int>(pensBtns.size()) || !isPenUnlocked(i)) {
        if (i != 0) eng::logf(eng::LogLevel::Warning, "pens: selected pen ", i, " is not an open pen; using pen 0");
        return 0;
    }
    return i;
}

// Clears the drag as well as disabling the tool, so a stroke cut short by opening a panel is not
// still marked as running.
void PenShop::stopDragTool() {
    GameplayScript* g = GameplayScriptOBJ.get();
    if (!g) return;
    if (auto* d = g->draggableScriptOBJ.get()) {
        d->isDragging = false;
        d->setEnabled(false);
    }
}

void PenShop::startDragTool() {
    GameplayScript* g = GameplayScriptOBJ.get();
    if (!g) return;
    if (auto* d = g->draggableScriptOBJ.get()) {
        d->setEnabled(true);
        d->isDragging = false;
    }
}

void PenShop::openPenSelection() {
    FirebaseInitialize::designEvent("pen_btn_click");
    if (auto* c = pensCanvas.get()) {
        // A closing fade may still be running; left alone, it would go on dimming the reopened
        // panel and then hide it.
        eng::tween::kill(c->gameObject());
        c->setAlpha(1);
        c->setBlocksRaycasts(true);
        c->gameObject().setActive(true);
    }
    // Only the list fades in, from the 0 that closeShopPanel left it at; the canvas behind it
    // shows at once.
    if (auto* list = scrollRectPens.get()) eng::tween::fade(*list, 1, 0.5f);
    stopDragTool();
}

void PenShop::paintPen(int penIndex) {
    // A pen without a sprite leaves the tools with the look they had.
    if (penIndex < 0 || penIndex >= static_cast<int>(pens_sprites.size())) return;
    const std::string& sprite = pens_sprites[static_cast<size_t>(penIndex)];
    // The tools may be UI images here or sprite renderers below; whichever refs are empty are
    // skipped.
    for (auto* img : {drawingPencil.get(), paintingMarker.get()})
        if (img) {
            img->setSprite(sprite);
            img->setEnabled(true);
        }
    for (auto* s : {drawingPencil_sprite.get(), paintingMarker_sprite.get()})
        if (s) {
            s->setSprite(sprite);
            s->setEnabled(true);
        }
}

// An open pen is marked, painted, saved and the panel closed. A locked one only starts a video,
// and its selection waits for rewardedPenUnlockedCallBack.
void PenShop::PenSelectedFun(int penIndex) {
    eng::GameObject* button = at(pensBtns, penIndex);
    if (!button) return;
    if (isPenUnlocked(penIndex)) {
        // Clears the old selection by resetting the open pens only, so the marks of locked pens
        // are not switched on.
        for (int i = 0; i < static_cast<int>(pensBtns.size()); ++i)
            if (isPenUnlocked(i)) {
                showAt(pens_unSelectedPNG, i, true);
                showAt(pens_selectedPNG, i, false);
            }
        paintPen(penIndex);
        showAt(pens_selectedPNG, penIndex, true);
        showAt(pens_unSelectedPNG, penIndex, false);
        eng::Prefs::setInt(keys::getSelectedPenIndex, penIndex);
        closeShopPanel();
        return;
    }
    auto* lock = lockOf(button);
    auto* ads = AdsManager::Instance.get();
    // A pen without an item lock opens through progress, so pressing it while closed does nothing.
    if (!lock || !ads) return;
    FirebaseInitialize::designEvent("rewarded_pen_click");
    // Set before the video is requested, since the reward callback has no argument and learns the
    // pen from these statics.
    GameManager::isRewardedVideoForPenUnlock = true;
    GameManager::penToOpenOnReward = button;
    GameManager::penToOpenForColorBook_index = penIndex;
    ads->ShowRewardedVideo("unlockMyPenOnReward");
}

void PenShop::rewardedPenUnlockedCallBack() {
    // Cleared before the button is looked up, so the flag does not stay set when there is no such
    // button.
    GameManager::isRewardedVideoForPenUnlock = false;
    const int i = GameManager::penToOpenForColorBook_index;
    eng::GameObject* button = at(pensBtns, i);
    if (!button) return;
    // Must come before PenSelectedFun below, which would otherwise still find the pen locked and
    // ask for another video.
    eng::Prefs::setInt(button->name(), 1);
    if (auto* lock = lockOf(button)) {
        if (auto* badge = lock->watchAdImg.get()) badge->setActive(false);
        lock->callLockedItemFun();
    }
    showAt(pens_lockLayer, i, false);
    PenSelectedFun(i);
}

void PenShop::closeShopPanel() {
    FirebaseInitialize::designEvent("pen_back_btn_click");
    eng::CanvasGroup* c = pensCanvas.get();
    if (!c) return;
    // Stops presses at once, so no pen can be chosen during the half-second fade.
    c->setBlocksRaycasts(false);
    eng::tween::kill(c->gameObject());
    eng::tween::fade(*c, 0, 0.5f).onComplete([this] {
        // The tool comes back only now, so touches during the fade do not draw.
        startDragTool();
        if (auto* canvas = pensCanvas.get()) {
            canvas->gameObject().setActive(false);
            // Alpha goes back to 1 while the canvas is hidden; the list goes to 0 so that the next
            // opening can fade it in.
            canvas->setAlpha(1);
        }
        if (auto* list = scrollRectPens.get()) list->setAlpha(0);
        if (auto* content = pensContent.get()) {
            eng::RectTransform& rt = content->rect();
            // Returns the scroll to its resting height of -650 and keeps the x it has.
            eng::tween::anchorMove(rt, {rt.anchoredPosition().x, -650}, 0.1f);
        }
    });
}

// Walks the pens in order and stops at the first closed one without an item lock, the next to be
// earned. With pens 0 and 1 open, 2 behind a video and 3 closed, it skips 2, dresses 3 and never
// touches 4.
void PenShop::checkPenStatus() {
    GameManager::iterationForFilling = eng::Prefs::getInt(keys::fillingAmount);
    for (int i = 0; i < static_cast<int>(pensBtns.size()); ++i) {
        eng::GameObject* b = at(pensBtns, i);
        auto* lock = lockOf(b);
        if (isPenUnlocked(i)) {
            showAt(pens_lockLayer, i, false);
            showAt(pens_unSelectedPNG, i, true);
            if (auto* f = at(pens_filler, i)) f->gameObject().setActive(false);
            if (auto* img = b ? b->get<eng::Image>() : nullptr) img->setColor(whiteColor);
            if (lock) {
                if (auto* badge = lock->watchAdImg.get()) badge->setActive(false);
                lock->isItemLocked = false;
            }
            continue;
        }
        if (lock) continue;  // opened by a video, not by progress
        // The next pen the studio's progress opens.
        showAt(pens_selectedPNG, i, false);
        showAt(pens_unSelectedPNG, i, false);
        auto* filler = at(pens_filler, i);
        if (filler) filler->gameObject().setActive(true);
        auto* img = b ? b->get<eng::Image>() : nullptr;
        // While topLevelNumber is 0 the next pen looks fully locked; after that it shows its
        // filler in the ready colour.
        if (eng::Prefs::getInt(keys::topLevelNumber) != 0) {
            showAt(pens_lockLayer, i, false);
            if (img) img->setColor(readyToOpenColor);
            // Each step fills half: a saved amount of 1 shows 0.5 and 2 shows a full pen.
            if (filler) filler->setFillAmount(GameManager::iterationForFilling * 0.5f);
        } else {
            if (img) img->setColor(lockedColor);
            showAt(pens_lockLayer, i, true);
        }
        break;
    }
}

// Resets the open pens to unselected, then marks one. Because selectedPen falls back to 0, a stale
// saved index still ends with a pen marked.
void PenShop::checkPenSelection() {
    for (int i = 0; i < static_cast<int>(pensBtns.size()); ++i) {
        if (!isPenUnlocked(i)) continue;
        if (eng::GameObject* b = at(pensBtns, i)) {
            b->setActive(true);
            if (auto* lock = lockOf(b)) lock->isItemLocked = false;
        }
        showAt(pens_unSelectedPNG, i, true);
        showAt(pens_selectedPNG, i, false);
    }
    const int sel = selectedPen();
    showAt(pens_selectedPNG, sel, true);
    showAt(pens_unSelectedPNG, sel, false);
}

void PenShop::assignAlreadySelectedPen() { paintPen(selectedPen()); }

void PenShop::disableAllUnSelectedPNGs() {
    for (auto& r : pens_unSelectedPNG)
        if (auto* o = r.get()) o->setActive(false);
}

void PenShop::checkComplexLevel() {
    for (auto& r : complexLevels) {
        eng::GameObject* b = r.get();
        // Only buttons whose key is 1 are changed; the others keep the lock state they came with.
        if (!b || eng::Prefs::getInt(b->name()) != 1) continue;
        if (auto* lock = lockOf(b)) {
            if (auto* badge = lock->watchAdImg.get()) badge->setActive(false);
            lock->isItemLocked = false;
        }
    }
}

void PenShop::openGallerySelection() {
    FirebaseInitialize::designEvent("gallery_btn_click");
    if (auto* c = complexLevelsCanvas.get()) {
        // As with the pens, stops a closing fade that would hide the panel again.
        eng::tween::kill(c->gameObject());
        c->setAlpha(1);
        c->setBlocksRaycasts(true);
        c->gameObject().setActive(true);
    }
    if (auto* list = scrollRectComplex.get()) eng::tween::fade(*list, 1, 0.5f);
    stopDragTool();
}

void PenShop::closeGalleryPanel() {
    FirebaseInitialize::designEvent("gallery_back_btn_click");
    eng::CanvasGroup* c = complexLevelsCanvas.get();
    if (!c) return;
    c->setBlocksRaycasts(false);
    eng::tween::kill(c->gameObject());
    eng::tween::fade(*c, 0, 0.5f).onComplete([this] {
        startDragTool();
        if (auto* canvas = complexLevelsCanvas.get()) {
            canvas->gameObject().setActive(false);
            canvas->setAlpha(1);
        }
        if (auto* list = scrollRectComplex.get()) list->setAlpha(0);
        if (auto* content = complexLevelsContent.get()) {
            eng::RectTransform& rt = content->rect();
            // The gallery rests at height 0, unlike the pen list.
            eng::tween::anchorMove(rt, {rt.anchoredPosition().x, 0}, 0.1f);
        }
    });
}

void PenShop::complexLevelSelected(int buttonIndex) {
    eng::GameObject* b = at(complexLevels, buttonIndex);
    if (!b) return;
    auto* lock = lockOf(b);
    // Any one of three is enough: the saved key, no item lock on the button, or a lock already
    // cleared, as checkComplexLevel does.
    const bool open = eng::Prefs::getInt(b->name()) == 1 || !lock || !lock->isItemLocked;
    if (!open) {
        if (auto* ads = AdsManager::Instance.get()) {
            // Stored before the video is requested, so the button is already known when a reward
            // arrives.
            GameManager::lockedItem_OBJ = b;
            ads->ShowRewardedVideo("unlockComplexLevel");
        }
        return;
    }
    // A button with no level number is ignored, and the panel stays open.
    if (buttonIndex >= static_cast<int>(complexLevelNumbers.size())) return;
    dummyLevelNum = complexLevelNumbers[static_cast<size_t>(buttonIndex)];
    closeGalleryPanel();
    // The level on the canvas already: back to it. Another one: the scene starts over on it.
    if (dummyLevelNum == GameManager::currentLevel) return;
    // These statics outlive the scene change, which is how the choice reaches the newly loaded
    // scene.
    GameManager::currentLevel = dummyLevelNum;
    GameManager::isMainLevelStart = true;
    eng::Engine::get().scenes().loadScene(scenes::Gameplay);
}

}  // namespace game
