/*
 * Keeps one decor row in step with its saved level and the wallet, and moves it up one level per
 * purchase. refresh() reads both and decides which upgrade control is visible; upgradeFun() then
 * takes that visibility as the choice between cash and a video. The video path ends in
 * changeDecor_callBackFun(), which clears the row object that upgradeFun() put in GameManager.
 */
#include "game/shop/storeTupleData.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Wallet.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->setActive(on);
}
}  // namespace

void storeTupleData::start() {
    refresh();
    // listener_ stays 0 until the row registers, so a repeated start() adds no second listener.
    // The callback holds a bare `this`, which is why onDestroy() has to remove it.
    if (!listener_) listener_ = Wallet::listen([this](int) { refresh(); });
}

void storeTupleData::onDestroy() { Wallet::unlisten(listener_); }

int storeTupleData::nextPrice() const {
    if (currentDecorLevel < 0 || currentDecorLevel >= static_cast<int>(levelBucks.size())) return -1;
    return levelBucks[static_cast<size_t>(currentDecorLevel)];
}

void storeTupleData::refresh() {
    totalGameBucks = Wallet::cash();
    currentDecorLevel = eng::Prefs::getInt(DecorName);
    // The 0 is used for display only; the stored value is left as it is.
    if (currentDecorLevel < 0) {
        eng::logf(eng::LogLevel::Warning, "decor: row ", DecorName, " has level ", currentDecorLevel, "; using 0");
        currentDecorLevel = 0;
    }
    if (auto* t = lvlText.get()) t->setText("LVL " + std::to_string(currentDecorLevel + 1));
    if (atMax()) {
        show(bucksPanel, false);
        if (auto* up = upgradeBtn.get()) {
            if (auto* b = up->get<eng::Button>()) b->setInteractable(false);
        }
        show(upgradeBtn_icon, false);
        show(upgradeBtn_videoIcon, false);
        if (auto* t = lvlText.get()) t->setText("MAX");
        eng::Log::debug("MAX VALUE");
        return;
    }
    if (auto* up = upgradeBtn.get())
        if (auto* b = up->get<eng::Button>()) b->setInteractable(true);
    show(upgradeBtn_icon, true);
    const int price = nextPrice();
    // A price of -1 (no entry in levelBucks for this level) fails the first test and leads to the
    // video control. Cash equal to the price is enough: 500 against 500 shows the cash button.
    if (price >= 0 && totalGameBucks >= price) {
        if (auto* t = BucksBtnText.get()) t->setText(std::to_string(price));
        show(bucksPanel, true);
        show(upgradeBtn, false);
    } else {
        show(bucksPanel, false);
        show(upgradeBtn, true);
        show(upgradeBtn_videoIcon, true);
    }
}

// Takes the level before the upgrade: a row at level 1 clicks upgradableBtns[1], the second
// button. Levels outside 0 to 2, or past the end of the list, click nothing.
void storeTupleData::pressStyle(int level) {
    if (level >= 0 && level <= 2 && level < static_cast<int>(upgradableBtns.size()))
        if (auto* b = upgradableBtns[static_cast<size_t>(level)].get()) b->click();
}

void storeTupleData::upgradeFun() {
    if (atMax()) return;
    GameManager::storeTupleData_OBJ = gameObject();
    auto* cash = bucksPanel.get();
    if (!cash || !cash->activeSelf()) {
        GameManager::unlockItemString = "watchVideoForDecor";
        if (auto* ads = AdsManager::Instance.get()) ads->ShowRewardedVideo("decor_change");
        return;
    }
    buyNextLevelWithCash();
}

// The charge, the new style and the row's level go together: a level is taken exactly when
// it was paid for.
void storeTupleData::buyNextLevelWithCash() {
    // Saved in one transaction: a kill between the charge and the upgrade keeps neither.
    eng::PrefsTransaction purchase;
    // Read from the store again, not from currentDecorLevel, which is only as fresh as the last
    // refresh().
    const int level = eng::Prefs::getInt(DecorName);
    // Levels past the third have no style to show and cost nothing.
    if (level >= 0 && level <= 2) {
        const int price = level < static_cast<int>(levelBucks.size()) ? levelBucks[static_cast<size_t>(level)] : 0;
        if (!Wallet::spend(price)) {
            // The wallet changed since the row was shown: offer the video instead.
            refresh();
            return;
        }
        pressStyle(level);
    }
    eng::Prefs::setInt(DecorName, level + 1);
    purchase.commit();
    // The level has changed since any refresh the wallet triggered, so the rows are drawn again.
    // This row may be absent from its own list, and then refreshes itself.
    bool refreshedSelf = false;
    for (auto& r : storeTupleData_BTNs)
        if (auto* row = r.get()) {
            row->refresh();
            refreshedSelf = refreshedSelf || row == this;
        }
    if (!refreshedSelf) refresh();
}

// No cash is taken here. The style is pressed with the old level before the count goes up: stored
// level 2 clicks the third button and becomes 3.
void storeTupleData::changeDecor_callBackFun() {
    const int level = eng::Prefs::getInt(DecorName);
    pressStyle(level);
    eng::Prefs::addCount(DecorName, 1);
    GameManager::storeTupleData_OBJ = nullptr;
    refresh();
}

}  // namespace game
