// The saved game is exactly the set of preference keys below (plus the dynamic keys built
// from object names). Integers unless noted; a missing key reads 0 or "".
#pragma once

#include <string_view>

namespace game::keys {

// Progress and level choice
inline constexpr const char* topLevelNumber = "topLevelNumber";
inline constexpr const char* zavrelCurrentLevel = "zavrelCurrentLevel";
inline constexpr const char* zavrelCurrentCharacter = "zavrelCurrentCharacter";
inline constexpr const char* happyCustomerAnimIndex = "happyCustomerAnimIndex";
inline constexpr const char* currentLevelForCatalog = "currentLevelForCatalog";
// Cash and coins
inline constexpr const char* myWalletPoints = "myWalletPoints";
inline constexpr const char* coins = "coins";
// Tools, pens, unlocks
inline constexpr const char* tatto_sketch_tool_index = "tatto_sketch_tool_index";
inline constexpr const char* tatto_coloring_tool_index = "tatto_coloring_tool_index";
inline constexpr const char* tatto_spray_tool_index = "tatto_spray_tool_index";
inline constexpr const char* tatto_spunch_tool_index = "tatto_spunch_tool_index";
inline constexpr const char* assignTattooToolsFirstTime = "assignTattooToolsFirstTime";
inline constexpr const char* isLevel2FirstTime = "isLevel2FirstTime";
inline constexpr const char* isLevel3FirstTime = "isLevel3FirstTime";
inline constexpr const char* getSelectedPenIndex = "getSelectedPenIndex";
inline constexpr const char* fillingAmount = "fillingAmount";
inline constexpr const char* RemoveAdsBuyForZavrel = "RemoveAdsBuyForZavrel";
inline constexpr const char* RemoveAdsOnly = "RemoveAdsOnly";
inline constexpr const char* RemoveAds = "RemoveAds";
// Settings: 0 = on, 1 = off
inline constexpr const char* soundSfx = "soundSfx";
inline constexpr const char* soundBgSfx = "soundBgSfx";
inline constexpr const char* vibration = "vibration";
inline constexpr const char* isBgOnOff = "isBgOnOff";
// First-time and feature flags
inline constexpr const char* isFlagsButtonDropped = "isFlagsButtonDropped";
inline constexpr const char* specialLevelPlayedOnce = "specialLevelPlayedOnce";
inline constexpr const char* IsStoreRegistrationDone = "IsStoreRegistrationDone";
inline constexpr const char* IsShopRegistrationDone = "IsShopRegistrationDone";
inline constexpr const char* isShopRegistered = "isShopRegistered";
inline constexpr const char* isCutScenePlayed = "isCutScenePlayed";
inline constexpr const char* isLevelSelectionStartFirstTime = "isLevelSelectionStartFirstTime";
inline constexpr const char* buttonPositions = "buttonPositions";
inline constexpr const char* SpecialLvlOpenIndux = "SpecialLvlOpenIndux";
inline constexpr const char* IsSpecialLvlPlayed = "IsSpecialLvlPlayed";
// Mix Emoji reels
inline constexpr const char* RewardOnMix = "RewardOnMix";
inline constexpr const char* LeftScReward = "LeftScReward";
inline constexpr const char* RightScReward = "RightScReward";
// Emoji games: tutorials done, first starts, the puzzle hub and the puzzle levels solved
// (both puzzle kinds together; the next level to play is this count modulo the level list).
inline constexpr const char* isAllTutorialDone_MixEmoji = "isAllTutorialDone_MixEmoji";
inline constexpr const char* isAllTutorialDone_FindEmoji = "isAllTutorialDone_FindEmoji";
inline constexpr const char* MixEmojiGameplayStart = "MixEmojiGameplayStart";
inline constexpr const char* IsMergeGameplayStart = "IsMergeGameplayStart";
inline constexpr const char* FindEmojiGameplayStart = "FindEmojiGameplayStart";
inline constexpr const char* isMergeBtnClickFirstTime = "isMergeBtnClickFirstTime";
inline constexpr const char* isFantasyLevelPlayed = "isFantasyLevelPlayed";
inline constexpr const char* emojiPuzzleLevel = "emojiPuzzleLevel";
// Remote tests, routing, review
inline constexpr const char* directGameplay = "directGameplay";
inline constexpr const char* ForceWorking = "ForceWorking";
inline constexpr const char* AdFirstTest = "AdFirstTest";
inline constexpr const char* adsABTestTimer = "adsABTestTimer";
inline constexpr const char* ZavrelRateUs = "ZavrelRateUs";
// Studio decor
inline constexpr const char* selectedWall = "selectedWall";
inline constexpr const char* selectedFloor = "selectedFloor";
inline constexpr const char* selectedTable = "selectedTable";

// Every named key above holds a whole number (only the colour memory keys, built from
// level and part names, hold text).
inline constexpr const char* wholeNumberKeys[] = {
    topLevelNumber, zavrelCurrentLevel, zavrelCurrentCharacter, happyCustomerAnimIndex, currentLevelForCatalog,
    myWalletPoints, coins, tatto_sketch_tool_index, tatto_coloring_tool_index, tatto_spray_tool_index,
    tatto_spunch_tool_index, assignTattooToolsFirstTime, isLevel2FirstTime, isLevel3FirstTime,
    getSelectedPenIndex, fillingAmount, RemoveAdsBuyForZavrel, RemoveAdsOnly, RemoveAds, soundSfx, soundBgSfx,
    vibration, isBgOnOff, isFlagsButtonDropped, specialLevelPlayedOnce, IsStoreRegistrationDone,
    IsShopRegistrationDone, isShopRegistered, isCutScenePlayed, isLevelSelectionStartFirstTime, buttonPositions,
    SpecialLvlOpenIndux, IsSpecialLvlPlayed, RewardOnMix, LeftScReward, RightScReward, directGameplay,
    ForceWorking, adsABTestTimer, ZavrelRateUs, selectedWall, selectedFloor, selectedTable,
};
inline bool isWholeNumberKey(std::string_view key) {
    for (const char* k : wholeNumberKeys)
        if (key == k) return true;
    return false;
}

}  // namespace game::keys
