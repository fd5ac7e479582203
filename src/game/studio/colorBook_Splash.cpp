/*
 * Runs the launch sequence in two halves. start() sets the clock, resets the static state other
 * scenes read, writes default preferences and starts the app-open ad attempts; the end of the
 * splash animation then calls loadTheScene() to choose the next scene. The halves are linked by
 * the saved directGameplay value, written in the first and read back in the second.
 */
#include "game/studio/colorBook_Splash.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AppOpenAttempts.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/studio/characterData.h"

namespace game {

// Statics outlive a scene change, so they are set by hand; of these, only currentLevel comes from
// the saved preferences.
void colorBook_Splash::resetSharedState() {
    GameManager::itemToUnlockedIndex_sketchColor = 0;
    GameManager::itemToUnlockedIndex_spray = 0;
    GameManager::itemToUnlockedIndex_spunch = 0;
    characterData::posses_index = 0;
    GameManager::rewardedColorSiblingIndex = 1;
    GameManager::isMainLevelStart = true;
    GameManager::isPlayBtnClicked = false;
    GameManager::isFlagsLevel = false;
    GameManager::isSmallLevelStart = false;
    GameManager::unlockItemString.clear();
    GameManager::flagsLevel_index = -1;
    GameManager::smallLevel_levelIndex = -1;
    GameManager::currentLevel = eng::Prefs::getInt(keys::zavrelCurrentLevel);
}

void colorBook_Splash::start() {
    eng::Time::setTimeScale(1);
    eng::Time::setTargetFrameRate(60);
    if (auto* ads = AdmobAdsManager::Instance.get())
        ads->isCollapsibleBannerLoad = eng::Prefs::getInt(keys::topLevelNumber) != 0;
    resetSharedState();
    // Every launch starts with music and sound effects on.
    eng::Prefs::setInt(keys::directGameplay, 1);
    // For both sound keys 0 means on; levelCompleteScreen::soundOn() tests for exactly that.
    eng::Prefs::setInt(keys::soundBgSfx, 0);
    eng::Prefs::setInt(keys::soundSfx, 0);
    startRoutine(tryAppOpenFor(TimeInSecond));
}

void colorBook_Splash::loadTheScene() {
    if (!AdmobAdsManager::isAppOpenHide)
        if (auto* ads = AdmobAdsManager::Instance.get()) ads->loadOtherAdNetworks_banners();
    auto& scenes = eng::Engine::get().scenes();
    // start() saved 1 here, so unless that changes during the splash, topLevelNumber alone
    // decides: 0 goes to Gameplay, 3 to Hub.
    int route = eng::Prefs::getInt(keys::directGameplay);
    if (route == 1 && eng::Prefs::getInt(keys::topLevelNumber) == 0) {
        // A new player draws the first customer's tattoo at once; the hub receives them later.
        GameManager::isPlayBtnClicked = true;
        scenes.loadScene(scenes::Gameplay);
    } else {
        scenes.loadScene(scenes::Hub);
    }
}

}  // namespace game
