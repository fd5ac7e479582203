/*
 * Settles rewarded-video requests by recording what the ad networks report and paying from a
 * timer. begin() snapshots the markers set at that moment. opened(), granted() and closed() then
 * only store flags and times in the single session s_, while noVideo() can end it at once. tick()
 * compares those times with the limits and calls pay() or end(), so without regular ticks no
 * reward is paid and no timeout fires. Reports and ticks must share the unscaled clock, because
 * tick() subtracts the stored times from its own argument.
 */
#include "game/ads/RewardDispatch.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameplayScript.h"
#include "game/shop/PenShop.h"
#include "game/shop/shopController.h"
#include "game/shop/storeTupleData.h"
#include "game/studio/levelCompleteScreen.h"
#include "game/studio/mainMenu_zavrel.h"
#include "game/studio/tattoUI.h"

namespace game {

namespace {
using GM = GameManager;

// The three string markers share one GameManager string, so at most one of them can be set at a
// time.
bool item(const char* what) { return GM::unlockItemString == what; }
void clearItem() { GM::unlockItemString.clear(); }
bool hub() { return static_cast<bool>(mainMenu_zavrel::instance); }
bool complete() { return static_cast<bool>(levelCompleteScreen::instance); }
bool drawing() { return static_cast<bool>(GameplayScript::instance); }

// Sessions store indices into this table, so the entry order is also the pay order. Several pay
// functions dereference their owner's instance unchecked; they rely on pay() having called
// ownerPresent just before.
const std::vector<RewardDispatch::Marker> kMarkers = {
    {"watchVideoForDecor", [] { return item("watchVideoForDecor"); }, clearItem, hub,
     [] {
         clearItem();
         if (eng::GameObject* o = GM::storeTupleData_OBJ.get())
             if (auto* t = o->get<storeTupleData>()) t->changeDecor_callBackFun();
     }},
    {"unlockFlagsItem", [] { return item("unlockFlagsItem"); }, clearItem, hub,
     [] {
         clearItem();
         mainMenu_zavrel::instance->rewardedCallBack_flags();
     }},
    {"watchVideoForSpecialLevel", [] { return item("watchVideoForSpecialLevel"); }, clearItem, hub,
     [] {
         clearItem();
         mainMenu_zavrel::instance->rewardedCallbackFun_forSpecialLevel();
     }},
    {"rewardForClaimBox", [] { return GM::rewardForClaimBox; }, [] { GM::rewardForClaimBox = false; }, complete,
     [] { levelCompleteScreen::instance->callbackFunClaimBtnFun(); }},
    {"rewardForMultilpleCoins", [] { return GM::rewardForMultilpleCoins; }, [] { GM::rewardForMultilpleCoins = false; },
     complete, [] { levelCompleteScreen::instance->callbackFunForMultiplePoints(); }},
    {"isColorShopRewarded", [] { return GM::isColorShopRewarded; }, [] { GM::isColorShopRewarded = false; }, drawing,
     [] { GameplayScript::instance->unlockedMyColor(); }},
    {"isWatchVideoForGetPen", [] { return GM::isWatchVideoForGetPen; }, [] { GM::isWatchVideoForGetPen = false; },
     drawing, [] { GameplayScript::instance->rewardedCallBackFunForGetPen(); }},
    {"isRewardedVideoForPenUnlock", [] { return GM::isRewardedVideoForPenUnlock; },
     [] { GM::isRewardedVideoForPenUnlock = false; }, [] { return static_cast<bool>(PenShop::instance); },
     [] { PenShop::instance->rewardedPenUnlockedCallBack(); }},
    {"isRewardedForVipClient", [] { return GM::isRewardedForVipClient; }, [] { GM::isRewardedForVipClient = false; },
     [] { return true; },
     [] {
         // The flag is granted even when the menu is absent, which is why this marker's
         // ownerPresent is always true; only the jump into play needs the menu.
         GM::isVipClient = true;
         if (auto* h = mainMenu_zavrel::instance.get()) h->playBtnFun();
     }},
    {"rewardForInGameItem", [] { return GM::rewardForInGameItem; }, [] { GM::rewardForInGameItem = false; },
     [] { return static_cast<bool>(tattoUI::instance); }, [] { tattoUI::instance->rewardedCallBackForInGameItems(); }},
    {"isShopRewardedVideoWatch", [] { return GM::isShopRewardedVideoWatch; },
     [] { GM::isShopRewardedVideoWatch = false; }, [] { return static_cast<bool>(shopController::instance); },
     [] { shopController::instance->CALL_BACK_FOR_SHOP(); }},
    {"rewardFor500Cash", [] { return GM::rewardFor500Cash; }, [] { GM::rewardFor500Cash = false; },
     [] { return static_cast<bool>(shopController::instance); },
     [] { shopController::instance->CallbackAfterWatchVideoForCash(); }},
};
}  // namespace

const std::vector<RewardDispatch::Marker>& RewardDispatch::markers() { return kMarkers; }

// The set markers are collected before the earlier session ends, since end() needs that list to
// know which indices to leave alone. A marker set after this call is not part of the session and
// will not be paid by it.
void RewardDispatch::begin(const std::string& placement, eng::Component* owner, std::function<void()> onReward) {
    std::vector<int> set;
    for (int i = 0; i < static_cast<int>(kMarkers.size()); ++i)
        if (kMarkers[i].isSet()) set.push_back(i);
    if (s_.open) {
        eng::Log::debug("ads: a new rewarded request ends the unsettled one for " + s_.placement);
        ++dropped;
        end(true, set);
    }
    s_ = Session{};
    s_.open = true;
    s_.placement = placement;
    // With no engine or active scene the reference stays null, and pay() then drops the reward as
    // if the scene had been left.
    if (eng::Engine* e = eng::Engine::current())
        if (eng::Scene* sc = e->scenes().activeScene()) s_.scene = &sc->root();
    s_.markers = std::move(set);
    // Remembered apart from the reference, so pay() can tell a request made without an owner from
    // one whose owner has since gone.
    s_.hasOwner = owner != nullptr;
    s_.owner = owner;
    s_.onReward = std::move(onReward);
    s_.begunAt = eng::Time::unscaledTime();
}

void RewardDispatch::opened() {
    if (s_.open) s_.shown = true;
}

// Ignored once a video has opened, so a late failure report cannot cancel a reward that may still
// come.
void RewardDispatch::noVideo() {
    if (!s_.open || s_.shown) return;
    end(true);
}

// Only records the grant; tick() pays it at least 0.2 s later. With a close at 10.0, a grant at
// 10.8 is accepted and paid from 11.0 on, while one at 11.2 is dropped.
void RewardDispatch::granted() {
    double now = eng::Time::unscaledTime();
    if (!s_.open) {
        eng::Log::debug("ads: a reward arrived with no rewarded video waiting for it; dropped");
        return;
    }
    if (s_.granted) {
        eng::Log::debug("ads: a second reward for the same video; ignored");
        return;
    }
    if (s_.closed && now - s_.closedAt > kLateWindow) {
        eng::Log::debug("ads: a reward arrived too long after its video closed; dropped");
        return;
    }
    s_.granted = true;
    s_.grantedAt = now;
}

void RewardDispatch::closed() {
    // The first close counts; a repeated one must not move closedAt and stretch the late window.
    if (!s_.open || s_.closed) return;
    s_.closed = true;
    s_.closedAt = eng::Time::unscaledTime();
}

void RewardDispatch::tick(double now) {
    if (!s_.open) return;
    // The grant is tested first, so neither a close nor a missing opened() can end a session that
    // is owed a payment. For a grant at 5.0 and a close at 5.1, the first tick at 5.2 or later
    // pays.
    if (s_.granted) {
        if (now - s_.grantedAt >= kPayDelay) pay();
        return;
    }
    // The session stays open for the whole window after a close, because a network may report the
    // reward after the video has closed.
    if (s_.closed && now - s_.closedAt > kLateWindow) {
        eng::Log::debug("ads: the rewarded video closed without a reward");
        end(true);
        return;
    }
    if (!s_.shown && now - s_.begunAt > kOpenTimeout) {
        eng::Log::debug("ads: no rewarded video opened");
        end(true);
    }
}

void RewardDispatch::pay() {
    // A reward for a scene that has been left pays nobody.
    if (!s_.scene) {
        eng::Log::debug("ads: the screen that asked for the reward is gone; dropped");
        ++dropped;
        end(true);
        return;
    }
    // Everything needed later is taken out of s_ first, because a begin() made from onSettled or
    // from an owner replaces the whole session.
    std::vector<int> markers = s_.markers;
    bool hasOwner = s_.hasOwner;
    eng::Ref<eng::Component> owner = s_.owner;
    std::function<void()> onReward = std::move(s_.onReward);
    std::string placement = s_.placement;
    // The session is over before any owner runs, so an owner that asks for the next video
    // from its callback starts a fresh session.
    end(false);
    for (int i : markers) {
        const Marker& m = kMarkers[i];
        // A marker cleared since the request, or one whose screen has gone, is passed over without
        // stopping the others.
        if (!m.isSet() || !m.ownerPresent()) continue;
        // A standard exception from one owner is logged here, so the remaining markers still get
        // their turn.
        try {
            m.pay();
        } catch (const std::exception& e) {
            eng::Log::warning(std::string("ads: reward callback failed: ") + e.what());
        }
        m.clear();
    }
    // The callback needs a live owner: it is skipped when the owner is gone, and also when it was
    // passed without one.
    if (hasOwner && owner && onReward) onReward();
    ++paid;
    FirebaseInitialize::adEvent("reward received", "rewarded video", "ironsource", analyticsPlacement(placement, false));
    // Covers the markers passed over above, which never reached their own clear().
    for (int i : markers) kMarkers[i].clear();
}

void RewardDispatch::end(bool clearMarkers, const std::vector<int>& keep) {
    if (clearMarkers)
        for (int i : s_.markers)
            if (std::find(keep.begin(), keep.end(), i) == keep.end()) kMarkers[i].clear();
    if (!clearMarkers && s_.open) {
        // paid: markers are cleared by pay() after the owners ran
    }
    // onSettled runs once per session and already sees pending() as false. For a paid session it
    // runs before the owners are called.
    bool was = s_.open;
    s_.open = false;
    if (was && onSettled) onSettled();
}

}  // namespace game
