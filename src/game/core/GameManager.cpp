#include "game/core/GameManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

void GameManager::awake() {
    if (GameManager* other = Instance.get(); other && other != this) {
        // A later copy leaves the first one and its balance alone.
        eng::destroy(gameObject());
    } else {
        Instance = this;
        eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    }
    // Both copies read the balance, as the game always has; only the live one keeps it.
    Coins = eng::Prefs::getInt(keys::coins);
}

// Balances are held at the int limits instead of wrapping round.
static int saturated(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

void GameManager::AddCoins(int amount) {
    Coins = saturated(static_cast<long long>(Coins) + amount);
    eng::Prefs::setInt(keys::coins, Coins);
}

void GameManager::RemoveCoins(int amount) {
    // No lower bound: the callers check the balance before they spend.
    Coins = saturated(static_cast<long long>(Coins) - amount);
    eng::Prefs::setInt(keys::coins, Coins);
}

void GameManager::setTestOnMixEmoji() { eng::Prefs::setInt(keys::RewardOnMix, 1); }

void GameManager::resetStatics() {
    currentLevel = 0;
    isFlagsLevel = false;
    flagsLevel_index = -1;
    isSmallLevelStart = false;
    smallLevel_levelIndex = 0;
    smallTattooName.clear();
    isMainLevelStart = true;
    isPlayBtnClicked = false;
    isShowTimerInterstitial = false;
    unlockItemString.clear();
    storeTupleData_OBJ = nullptr;
    lockedItem_OBJ = nullptr;
    rewardForClaimBox = rewardForMultilpleCoins = isColorShopRewarded = false;
    isWatchVideoForGetPen = false;
    penToOpenForColorBook = nullptr;
    penToOpenForColorBook_index = -1;
    isRewardedVideoForPenUnlock = false;
    penToOpenOnReward = nullptr;
    isRewardedForVipClient = rewardForInGameItem = isVipClient = false;
    itemToUnlockedName.clear();
    itemToUnlockedIndex_sketchColor = itemToUnlockedIndex_spray = itemToUnlockedIndex_spunch = 0;
    isShopRewardedVideoWatch = rewardFor500Cash = hintBtnClick = false;
    rewardedColorSiblingIndex = 1;
    colorShopIndex = 0;
    totalCatalogStars = 0;
    SfxSound = 1.0f;
    bigBannerAlreadyLoaded = false;
    iterationForFilling = 0;
    isMouseDownLeft = isMouseDownRight = false;
}

}  // namespace game
