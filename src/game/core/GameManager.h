// The one game-state object of the process: the emoji coin balance and the class-level
// fields through which one scene tells the next what to play and which rewarded video is
// being watched for. It survives scene loads; a later copy destroys itself.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class GameManager : public eng::Component {
public:
    static inline eng::Ref<GameManager> Instance;

    // Emoji coins; equal to the stored "coins" after any change made here.
    int Coins = 0;
    // Display mode of the emoji hub's level bar (0.25 = four segments).
    float FillValuePerLvl = 0.25f;
    // 1-based next main level as the emoji side sees it.
    int CurLvl = 1;

    void awake() override;

    void AddCoins(int amount);
    void RemoveCoins(int amount);
    static void setTestOnMixEmoji();

    // ---- level choice (class-level, never saved) ----
    static inline int currentLevel = 0;
    static inline bool isFlagsLevel = false;
    static inline int flagsLevel_index = -1;
    static inline bool isSmallLevelStart = false;
    static inline int smallLevel_levelIndex = 0;
    static inline std::string smallTattooName;
    static inline bool isMainLevelStart = true;
    static inline bool isPlayBtnClicked = false;
    // A level was picked from a level list, so the scene it opens may show a paced
    // interstitial on the way in.
    static inline bool isShowTimerInterstitial = false;

    // ---- pending rewards of the rewarded-video protocol ----
    static inline std::string unlockItemString;
    static inline eng::Ref<eng::GameObject> storeTupleData_OBJ;
    static inline eng::Ref<eng::GameObject> lockedItem_OBJ;
    static inline bool rewardForClaimBox = false;
    static inline bool rewardForMultilpleCoins = false;
    static inline bool isColorShopRewarded = false;
    static inline bool isWatchVideoForGetPen = false;
    static inline eng::Ref<eng::GameObject> penToOpenForColorBook;
    static inline int penToOpenForColorBook_index = -1;
    static inline bool isRewardedVideoForPenUnlock = false;
    static inline eng::Ref<eng::GameObject> penToOpenOnReward;
    static inline bool isRewardedForVipClient = false;
    static inline bool isVipClient = false;
    static inline bool isSketchAd = false;
    static inline bool rewardForInGameItem = false;
    static inline std::string itemToUnlockedName;
    static inline int itemToUnlockedIndex_sketchColor = 0;
    static inline int itemToUnlockedIndex_spray = 0;
    static inline int itemToUnlockedIndex_spunch = 0;
    static inline bool isShopRewardedVideoWatch = false;
    static inline bool rewardFor500Cash = false;
    static inline bool hintBtnClick = false;  // a rewarded puzzle hint is being watched for

    // ---- other shared fields ----
    static inline int rewardedColorSiblingIndex = 1;
    static inline int colorShopIndex = 0;
    static inline int totalCatalogStars = 0;
    static inline float SfxSound = 1.0f;
    static inline bool bigBannerAlreadyLoaded = false;
    static inline int iterationForFilling = 0;
    static inline bool isMouseDownLeft = false;
    static inline bool isMouseDownRight = false;

    // Puts every class-level field back to its start-of-process value (tests and a
    // fresh run in the same process).
    static void resetStatics();
    // Next rewarded-colour position: 1, 2, 0, 1, ...
    static int nextRewardedColorSiblingIndex(int current) { return (current + 1) % 3; }
};

}  // namespace game
