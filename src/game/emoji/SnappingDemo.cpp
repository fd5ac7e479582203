/*
 * Runs one emoji reel from spin to snap. A lever pull or an automatic call gives the scroll lists
 * a velocity; when a list comes to rest it calls ScrollerSnapped, which stores the cell, unlocks
 * the buttons and, on the left reel, starts the right one. The two reels share their reward flags
 * through the prefs. The search bar takes another way in: it jumps the list to a data index and
 * then gives it a small push.
 */
#include "game/emoji/SnappingDemo.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PrefKeys.h"
#include "game/emoji/EmojiCatalog.h"
#include "game/emoji/ReelScroller.h"
#include "game/emoji/SlotCells.h"

namespace game {

void SnappingDemo::awake() {
    _gameState = GameStateEnum::Initializing;
    _slotControllers.clear();
    std::vector<SlotController*> found;
    gameObject().getAllInChildren(found, true);
    for (auto* c : found) _slotControllers.emplace_back(c);
    _snappedDataIndices.assign(_slotControllers.size(), 0);
    eng::Ref<SnappingDemo> self(this);
    for (auto& c : _slotControllers)
        if (auto* list = c->scroller.get())
            list->onSnapped = [self](ReelScroller& l, int cellIndex, int dataIndex, SlotCellView& cell) {
                // The reference is checked on each call because the list keeps this callback and
                // may still hold it when the reel is gone.
                if (auto* s = self.get()) s->ScrollerSnapped(l, cellIndex, dataIndex, cell);
            };
}

void SnappingDemo::start() {
    sharedList = ReelScroller::instance;
    if (eng::Prefs::getInt(keys::isAllTutorialDone_MixEmoji) == 1) isTuturialStart = false;
    for (auto& c : _slotControllers)
        if (auto* sc = c.get()) sc->Reload(slotSprites);
    // Reload has just rebuilt the cells, so they are collected 0.3 s later; that is also when the
    // first automatic spin can begin.
    invoke("findChild", 0.3f, [this] { findChild(); });
}

void SnappingDemo::lateUpdate() {
    // Snapping is switched on in the first late update, and ScrollerSnapped ignores snaps reported
    // before then.
    if (_gameState == GameStateEnum::Initializing) setState(GameStateEnum::Playing);
}

void SnappingDemo::setState(GameStateEnum s) {
    _gameState = s;
    for (auto& c : _slotControllers)
        if (auto* sc = c.get())
            if (auto* list = sc->scroller.get()) list->setSnapping(s == GameStateEnum::Playing);
}

void SnappingDemo::findChild() {
    ScrollCell.clear();
    if (auto* parent = SlotsScroller.get())
        for (auto& ch : parent->children())
            if (ch->get<SlotCellView>()) ScrollCell.emplace_back(ch.get());
    // Only the left reel spins by itself, and only once the tutorial is done; the right reel
    // follows from ScrollerSnapped.
    if (isLeftDemo && !isTuturialStart) PullLeverButton_OnClick();
}

// The lever swings half a turn per spin: -180, -360, -180, ...
void SnappingDemo::turnLever() {
    // -360 and 0 are the same angle, so restarting the count causes no visible jump. The values
    // are whole multiples of 180, which a float holds exactly, so the comparison is reliable.
    if (RotateValue == -360) RotateValue = 0;
    RotateValue -= 180;
    if (auto* lever = pullLeverButton.get())
        eng::tween::rotateLocal(lever->transform(), {0, 0, RotateValue}, 0.3f).setEase(eng::Ease::Linear);
}

void SnappingDemo::PullLeverButton_OnClick() {
    _snapCount = 0;
    // The merge button stays locked while the reel spins; ScrollerSnapped unlocks it.
    if (auto* b = mergBtn.get()) b->setInteractable(false);
    turnLever();
    if (auto* b = barImage.get()) b->setSprite(activeSp);
    if (auto* b = barImage2.get()) b->setSprite(NotActiveSp);
    for (auto& c : _slotControllers)
        if (auto* sc = c.get()) sc->AddVelocity(minVelocity);
    appledDefalut();
    disableCaptureBtn();
}

void SnappingDemo::PullLevelButton_OnClickSlowAutoCaller() {
    _snapCount = 0;
    if (auto* b = mergBtn.get()) b->setInteractable(false);
    // The lever is locked as well, until ScrollerSnapped has counted one snap per slot controller.
    if (auto* b = pullLeverButton.get()) b->setInteractable(false);
    turnLever();
    RanAudo = eng::Random::range(0, 3);
    // With the default speeds, a draw of 2 spins at 6400 and any other draw at 3600.
    MoveVelocity = RanAudo == 2 ? maxVelocityAudo : minVelocityAudo;
    for (auto& c : _slotControllers)
        if (auto* sc = c.get()) sc->AddVelocity(MoveVelocity);
}

void SnappingDemo::AutoScrollAfterMixingEmojis() {
    if (isLeftDemo) PullLeverButton_OnClick();
}

void SnappingDemo::ScrollerSnapped(ReelScroller&, int, int dataIndex, SlotCellView& cell) {
    if (_gameState != GameStateEnum::Playing) return;
    ++_snapCount;
    if (!_snappedDataIndices.empty()) _snappedDataIndices[0] = dataIndex;
    if (auto* b = mergBtn.get()) b->setInteractable(true);
    // All cells go back to normal size first, so the cell of the previous snap shrinks and only
    // the new one stays enlarged at 1.3.
    for (auto& c : ScrollCell)
        if (auto* o = c.get()) eng::tween::scale(o->transform(), 1.0f, 0.02f).setEase(eng::Ease::Linear);
    eng::tween::scale(cell.transform(), 1.3f, 0.1f).setEase(eng::Ease::Linear);
    bool reward = cell.RewardIcon && cell.RewardIcon->activeSelf();
    if (isLeftDemo) {
        LeftEmoji = &cell;
        eng::Prefs::setInt(keys::LeftScReward, reward ? 1 : 0);
        // This comes after the merge button was unlocked above, so if both reels use the same
        // button it is locked again until the right reel snaps.
        if (auto* right = snappingDemoRight.get()) right->PullLevelButton_OnClickSlowAutoCaller();
    } else {
        RightEmoji = &cell;
        eng::Prefs::setInt(keys::RightScReward, reward ? 1 : 0);
    }
    if (_snapCount == static_cast<int>(_slotControllers.size()))
        if (auto* b = pullLeverButton.get()) b->setInteractable(true);
    // Each reel writes only its own flag, so both are read back from the prefs; one marked side is
    // enough to show the badge.
    bool marked = eng::Prefs::getInt(keys::RightScReward) == 1 || eng::Prefs::getInt(keys::LeftScReward) == 1;
    if (auto* icon = mergRewardIconObject.get()) icon->setActive(marked);
}

void SnappingDemo::appledDefalut() {
    if (auto* m = MergaArea.get(); m && !DefalutSp.empty()) m->setSprite(DefalutSp);
}

// Either argument may be null, and its half is then skipped. Alpha and input change at once; only
// the shrinking takes time.
void dimCaptureButton(eng::Text* saveText, eng::CanvasGroup* captureBtn) {
    if (saveText) saveText->setColor(eng::Color{1, 1, 1, 0.3f});
    if (auto* g = captureBtn) {
        g->setAlpha(0.3f);
        g->setInteractable(false);
        g->setBlocksRaycasts(false);
        eng::tween::scale(g->transform(), 0.87f, 0.5f);
    }
}

void SnappingDemo::disableCaptureBtn() { dimCaptureButton(saveText.get(), captureBtn.get()); }

void SnappingDemo::ShowSearchBarr() {
    eng::Image* first = FindImages.empty() ? nullptr : FindImages[0].get();
    // An empty first picture means the bar has not been filled yet, so later openings skip this
    // work and keep the earlier badges.
    if (first && first->sprite().empty()) {
        ReelScroller* shared = sharedList ? sharedList.get() : ReelScroller::instance.get();
        const bool badges = eng::Prefs::getInt(keys::RewardOnMix) != 0;
        for (size_t i = 0; i < FindImages.size() && i < slotSprites.size(); ++i) {
            eng::Image* img = FindImages[i].get();
            if (!img) continue;
            img->setSprite(slotSprites[i]);
            img->gameObject().setActive(true);
            // The picture's first child is its reward badge. Emoji n reads flag n - 1, so emoji 1
            // reads entry 0.
            if (badges && img->gameObject().childCount() > 0) {
                int n = EmojiCatalog::numberOf(slotSprites[i]);
                bool reward = shared && n >= 1 && n - 1 < static_cast<int>(shared->IsReward.size()) &&
                              shared->IsReward[static_cast<size_t>(n - 1)];
                img->gameObject().child(0).setActive(reward);
            }
        }
    }
    if (auto* bar = SearchBar.get()) bar->setActive(true);
    disableCaptureBtn();
}

void SnappingDemo::FindItemsSearchBar(eng::GameObject& entry) {
    const std::string& name = entry.name();
    int v = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    // The whole name must be a number: "12" jumps to data index 12, while "12a", " 12", an empty
    // name or a value too large for int is ignored.
    if (ec != std::errc{} || end != name.data() + name.size()) return;
    JumpDataIndux = v;
    JumpButton_OnClick();
}

void SnappingDemo::JumpButton_OnClick() {
    if (auto* list = scroller.get()) list->jumpToDataIndex(JumpDataIndux);
    // The jump goes to this reel's own list, the push to the list of each slot controller. A speed
    // of 300 is above the default snap threshold of 140, so the lists roll briefly before they
    // snap.
    for (auto& c : _slotControllers)
        if (auto* sc = c.get()) sc->AddVelocity(300);
    invoke("CloseSearchBar", 0.1f, [this] { CloseSearchBar(); });
}

void SnappingDemo::CloseSearchBar() {
    if (auto* bar = SearchBar.get()) bar->setActive(false);
    if (auto* m = MergaArea.get()) m->setEnabled(true);
}

}  // namespace game
