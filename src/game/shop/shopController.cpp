/*
 * Runs the tool shop: tabs, pointing at a tool, choosing, buying, earning by video, and closing.
 * Pointing (selectTool) sets a cursor made of a kind flag and indexForSelected; choosing, paying
 * and video rewards then act on that cursor, and do nothing when no kind is flagged. Ownership and
 * the chosen index live in the prefs, while ticks, highlights and padlocks are lists parallel to
 * the buttons and share their index. Closing takes a second behind the hub's fade, marked by
 * closing_, and the tutorial's gun choice also runs through it.
 */
#include "game/shop/shopController.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Wallet.h"
#include "game/settings/SoundManager.h"
#include "game/shop/shopButtonOptions.h"

namespace game {

namespace {

// The cash the cash-for-a-video offer pays.
constexpr int kCashForVideo = 500;

void showAt(const std::vector<eng::Ref<eng::GameObject>>& list, int i, bool on) {
    if (auto* o = at(list, i)) o->setActive(on);
}
void showAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (auto& r : list)
        if (auto* o = r.get()) o->setActive(on);
}
void show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->setActive(on);
}
// The large picture takes the button's sprite at its native size (kept when the picture's
// size is not known, as without art).
void showPicture(eng::Image* display, const eng::Image& png) {
    if (!display) return;
    display->setSprite(png.sprite());
    // The size is asked for after the sprite is set, since it is the new sprite's size that
    // counts.
    const eng::Vec2 native = display->nativeSize();
    if (native.x > 0 && native.y > 0) display->setNativeSize();
}

}  // namespace

void shopController::awake() { instance = this; }

// Gathers the members of one kind so that the other methods need no branch per kind. The pointers
// lead to the controller's own lists, so changes made through them are changes to the shop itself.
shopController::KindLists shopController::lists(ToolKind kind) {
    switch (kind) {
        case ToolKind::Gun:
            return {&gunsBtns, &gunsBtns_locks, &gunsBtns_tick, &gunsYellowImages, &gunsPng, &displayGun, &gunsTab};
        case ToolKind::Spray:
            return {&sprayBtns, &sprayBtns_locks, &sprayBtns_tick, &sprayYellowImages, &sprayPng, &displaySpray,
                    &sprayTab};
        default:
            return {&spunchBtns, &spunchBtns_locks, &spunchBtns_tick, &spunchYellowImages, &spunchPng, &displaySpunch,
                    &spunchTab};
    }
}

// `out` is written just when a kind is flagged; callers must check the result before using it.
bool shopController::cursorKind(ToolKind& out) const {
    if (isForGun) out = ToolKind::Gun;
    else if (isForSpray) out = ToolKind::Spray;
    else if (isForSpunch) out = ToolKind::Spunch;
    else return false;
    return true;
}

shopButtonOptions* shopController::cursorTool() const {
    ToolKind k;
    if (!cursorKind(k)) return nullptr;
    const auto& btns = k == ToolKind::Gun ? gunsBtns : k == ToolKind::Spray ? sprayBtns : spunchBtns;
    return at(btns, indexForSelected);
}

bool shopController::isOpen() const {
    auto* p = shopPanel.get();
    // A closing shop counts as shut although its panel stays active for another second.
    if (!p || !p->gameObject().activeInHierarchy() || closing_) return false;
    // Settled: the gun list has risen into place and scrolls.
    auto* sr = gunsScroller.get();
    return !sr || sr->enabled();
}

void shopController::clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}

// The selected index of a kind, or 0 (with a log line) when it points past the list.
static int selectedIndex(ToolKind kind, size_t count) {
    int i = eng::Prefs::getInt(ToolCatalog::indexKey(kind));
    // Covers a saved index that the list no longer reaches: 12 with 10 tools shows tool 0. The
    // saved value itself is left as it is.
    if (i < 0 || i >= static_cast<int>(count)) {
        eng::logf(eng::LogLevel::Warning, "shop: selected ", ToolCatalog::kindName(kind), " index ", i,
                  " is past the ", count, " tools; showing tool 0");
        return 0;
    }
    return i;
}

void shopController::start() {
    // From day 5 guns 9 and 10 are owned: pointing at them once drops their padlocks.
    if (hub.day() >= 5) {
        // Indices count from 0, so gun 9 is index 8. Filling the panel for an owned gun is what
        // hides its lock overlay.
        if (gunsBtns.size() > 8) selectGunBtn(8);
        if (gunsBtns.size() > 9) selectGunBtn(9);
    }
    // Pointing at guns 9 and 10 moved the highlight and the detail panel, so the chosen gun is
    // shown again.
    const int gun = selectedIndex(ToolKind::Gun, gunsBtns.size());
    if (auto* b = at(gunsBtns, gun)) b->getItemSpecs(gun);
    // All ticks are cleared here because openTab just adds the chosen one; without this, ticks set
    // beforehand would remain beside it.
    showAll(gunsBtns_tick, false);
    showAt(gunsBtns_tick, gun, true);
    showAll(gunsYellowImages, false);
    showAt(gunsYellowImages, gun, true);
    if (auto* png = at(gunsPng, gun)) showPicture(displayGun.get(), *png);
    for (ToolKind k : {ToolKind::Spray, ToolKind::Spunch}) {
        KindLists l = lists(k);
        const int i = selectedIndex(k, l.btns->size());
        selectTool(k, i);
        showAll(*l.ticks, false);
        showAt(*l.ticks, i, true);
    }
    updateShopStatus();

    // The gun list rises into place, then it scrolls.
    if (auto* content = gunsContent.get()) {
        // Scrolling is off while the list moves, about 1.5 s with the delay. isOpen reads this
        // same switch to tell whether the list has settled.
        if (auto* sr = gunsScroller.get()) sr->setEnabled(false);
        eng::Ref<eng::ScrollRect> scroller = gunsScroller;
        eng::tween::anchorMove(content->rect(), {content->rect().anchoredPosition().x, 0}, 1.0f)
            .setDelay(0.5f)
            .setEase(eng::Ease::OutBack)
            .onComplete([scroller] {
                if (auto* sr = scroller.get()) sr->setEnabled(true);
            });
    }
    // Comes last: the loop above left the cursor on a sponge and sponge details in the shared
    // panel, and this puts the gun's back.
    openGunsTab();
}

void shopController::openShopPanel() {
    eng::CanvasGroup* p = shopPanel.get();
    if (!p) return;
    closing_ = false;
    // A reopening during the closing second must cancel the pending step, which would hide the
    // panel again. Raycasts, switched off by the closing, are restored below.
    cancelInvoke("close_shop_sub");
    eng::tween::kill(p->gameObject());
    p->setAlpha(0);
    p->setInteractable(true);
    p->setBlocksRaycasts(true);
    p->gameObject().setActive(true);
    eng::tween::fade(*p, 1.0f, 0.3f);
}

void shopController::openTab(ToolKind kind) {
    // Clears the cursor: the tab shows the chosen tool, but select, buy and video do nothing until
    // a tool is pointed at.
    isForGun = isForSpray = isForSpunch = false;
    clickSound();
    // Relies on the order of ToolKind: 0, 1 and 2 are the tab numbers that showTab compares with.
    tab_index = static_cast<int>(kind);
    KindLists l = lists(kind);
    showAll(*l.highlights, false);
    const int i = selectedIndex(kind, l.btns->size());
    if (auto* b = at(*l.btns, i)) b->getItemSpecs(i);
    showAt(*l.ticks, i, true);
    showAt(*l.highlights, i, true);
    if (auto* png = at(*l.pngs, i)) showPicture(l.display->get(), *png);
    showTab(tab_index);
}

void shopController::openGunsTab() { openTab(ToolKind::Gun); }
void shopController::openSprayTab() { openTab(ToolKind::Spray); }
void shopController::openSpunchTab() { openTab(ToolKind::Spunch); }

void shopController::showTab(int index) {
    show(gunsTab, index == 0);
    show(sprayTab, index == 1);
    show(spunchTab, index == 2);
}

void shopController::shopRightBtn() {
    // Stops at the last tab instead of wrapping round: from 2 it stays at 2. Just the visible tab
    // changes; the cursor and the detail panel keep their tool.
    tab_index = tab_index + 1 > 2 ? 2 : tab_index + 1;
    clickSound();
    showTab(tab_index);
}

void shopController::shopLeftBtn() {
    tab_index = tab_index - 1 < 0 ? 0 : tab_index - 1;
    clickSound();
    showTab(tab_index);
}

// Moves the cursor and previews the tool. Nothing is saved and the tick stays where it was until
// selectCursorTool runs.
void shopController::selectTool(ToolKind kind, int index) {
    isForGun = kind == ToolKind::Gun;
    isForSpray = kind == ToolKind::Spray;
    isForSpunch = kind == ToolKind::Spunch;
    clickSound();
    indexForSelected = index;
    KindLists l = lists(kind);
    showAll(*l.highlights, false);
    showAt(*l.highlights, index, true);
    if (auto* png = at(*l.pngs, index)) showPicture(l.display->get(), *png);
    if (auto* b = at(*l.btns, index)) b->getItemSpecs(index);
}

void shopController::selectGunBtn(int index) { selectTool(ToolKind::Gun, index); }
void shopController::selectSprayBtn(int index) { selectTool(ToolKind::Spray, index); }
void shopController::selectSpunchBtn(int index) { selectTool(ToolKind::Spunch, index); }

void shopController::selectCursorTool(bool updateControls) {
    ToolKind k;
    if (!cursorKind(k)) return;
    KindLists l = lists(k);
    showAll(*l.ticks, false);
    showAt(*l.ticks, indexForSelected, true);
    {
        eng::PrefsTransaction selection;  // a gun sketches and colours: both indices at once
        eng::Prefs::setInt(ToolCatalog::indexKey(k), indexForSelected);
        if (k == ToolKind::Gun) eng::Prefs::setInt(keys::tatto_coloring_tool_index, indexForSelected);
    }
    // In the tutorial, choosing a gun also closes the shop. When close_shop_sub makes the call,
    // closing_ is still true and closeShopPanel returns at once.
    if (k == ToolKind::Gun && hub.tutorialShowing()) {
        closeShopPanel();
        return;
    }
    if (!updateControls) return;
    if (auto* b = at(*l.btns, indexForSelected)) {
        show(b->selectBtn, false);
        show(b->selectedBtn, true);
    }
}

void shopController::global_selectBtnFun() {
    clickSound();
    selectCursorTool(true);
}

void shopController::showRewardedVideosFun() {
    clickSound();
    auto* ads = AdsManager::Instance.get();
    if (!ads) return;
    ToolKind k;
    if (!cursorKind(k)) return;
    // Set after both early returns, so it is not raised when no video is requested.
    // CALL_BACK_FOR_SHOP lowers it and does the counting.
    GameManager::isShopRewardedVideoWatch = true;
    FirebaseInitialize::designEvent(std::string("shop_reward_for_") + ToolCatalog::kindName(k));
    ads->ShowRewardedVideo("forShop");
}

void shopController::CALL_BACK_FOR_SHOP() {
    GameManager::isShopRewardedVideoWatch = false;
    shopButtonOptions* t = cursorTool();
    if (!t) return;
    eng::PrefsTransaction reward;  // the video count and the unlock it earns go together
    actualRewardedNumber = eng::Prefs::addCount(t->videosKey(), 1);
    if (auto* text = t->noOfRewardText.get()) text->setText(std::to_string(actualRewardedNumber));
    t->totalVideosWatched = actualRewardedNumber;
    // With 3 videos needed, the first two raise the figure and the third grants the tool. The tool
    // becomes owned but is not chosen: the player still has to press select.
    if (actualRewardedNumber == t->totalVideosToUnlock) {
        t->resetAllButtons();
        show(t->selectBtn, true);
        eng::Prefs::setInt(t->key(), 1);
        ToolKind k;
        if (cursorKind(k)) showAt(*lists(k).locks, indexForSelected, false);
    }
}

void shopController::unlockItemFromCash() {
    clickSound();
    shopButtonOptions* t = cursorTool();
    // A tool that is owned already, or is not for sale, is never charged for.
    if (!t || t->owned() || !t->isItemUnlockOnCash) return;
    // The charge and the grant belong together: the tool is owned exactly when it was paid,
    // and both are saved in one transaction, so a kill between them keeps neither.
    bool paid = false;
    {
        eng::PrefsTransaction purchase;
        paid = Wallet::spend(t->totalCashToUnlock);
        if (paid) eng::Prefs::setInt(t->key(), 1);
    }
    if (!paid) {
        eng::Log::debug("no cash");
        if (auto* a = cashBtnAnim.get()) {
            // Switched off first, so that an animator still enabled from a previous try is enabled
            // afresh.
            a->setEnabled(false);
            a->setEnabled(true);
        }
        show(noCashText, true);
        // Restarts the one-second timer: with presses at 0 s and 0.8 s the message goes at 1.8 s
        // and is not cut off at 1 s.
        cancelInvoke("noCash");
        invoke("noCash", 1.0f, [this] {
            if (auto* a = cashBtnAnim.get()) a->setEnabled(false);
            show(noCashText, false);
        });
        return;
    }
    ToolKind k;
    if (cursorKind(k)) showAt(*lists(k).locks, indexForSelected, false);
    if (t->isGun && hub.tutorialShowing()) {
        // The tutorial goes on by itself: taps are blocked while the hub plays its money movement,
        // and after 1.5 s the bought gun is chosen, which closes the shop.
        if (auto* p = shopPanel.get()) p->setBlocksRaycasts(false);
        HubHooks::call(hub.moveBucksReverse);
        invoke("tutorialSelect", 1.5f, [this] { selectCursorTool(true); });
        return;
    }
    show(t->rewardBtnWithPoints, false);
    if (auto* badge = t->cashToUnlockBtn.get()) badge->gameObject().setActive(false);
    // Buying does not choose the tool, so the price controls give way to the select button.
    show(t->selectBtn, true);
}

void shopController::watchVideoFor_500_points() {
    clickSound();
    auto* ads = AdsManager::Instance.get();
    if (!ads) return;
    // This offer is independent of the cursor: it pays cash, so no tool has to be pointed at.
    GameManager::rewardFor500Cash = true;
    FirebaseInitialize::designEvent("reward_for_500_cash");
    ads->ShowRewardedVideo("video_for_cash");
}

void shopController::CallbackAfterWatchVideoForCash() {
    GameManager::rewardFor500Cash = false;
    // The money is credited before the hub is asked to play its movement, so the reward does not
    // depend on that hook.
    Wallet::add(kCashForVideo);
    HubHooks::call(hub.moveBucks);
}

void shopController::closeShopPanel() {
    if (closing_) return;
    // Both ways of closing, the player's and the tutorial's, may ask within the same second; the
    // flag lets the first one through.
    closing_ = true;
    FirebaseInitialize::designEvent("shop_btn_cross_click");
    if (auto* ads = AdsManager::Instance.get())
        if (ads->ShowAd()) ads->ShowInterstitial_ADMOB_TIMER("shop_btn");
    clickSound();
    // Blocks further taps on the tools during the second before the panel is hidden.
    if (auto* p = shopPanel.get()) p->setBlocksRaycasts(false);
    HubHooks::call(hub.showFadeScreen);
    invoke("close_shop_sub", 1.0f, [this] { close_shop_sub(); });
}

void shopController::close_shop_sub() {
    // Still closing while the tutorial's gun is chosen, so choosing it cannot close again.
    if (hub.tutorialShowing()) {
        // The tutorial is hidden before the gun is chosen.
        HubHooks::call(hub.hideTutorial);
        selectCursorTool(true);
    }
    closing_ = false;
    if (auto* p = shopPanel.get()) p->gameObject().setActive(false);
    HubHooks::call(hub.showButtonsForMainMenu);
}

// Works in one direction: it takes padlocks off owned tools and does not put one back, so locks
// are expected to start out visible.
void shopController::updateShopStatus() {
    for (ToolKind k : {ToolKind::Gun, ToolKind::Spray, ToolKind::Spunch}) {
        KindLists l = lists(k);
        for (size_t i = 0; i < l.btns->size(); ++i)
            if (auto* b = (*l.btns)[i].get(); b && b->owned()) showAt(*l.locks, static_cast<int>(i), false);
    }
}

}  // namespace game
