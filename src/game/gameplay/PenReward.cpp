// The pen offered for a rewarded video.
#include "game/gameplay/PenReward.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameplayScript.h"

namespace game {

void PenReward::watchVideo() {
    auto* ads = AdsManager::Instance.get();
    if (!ads) return;
    // Both flags are set before the video is requested, so they already hold when the ad code
    // runs. Without an ads manager nothing here changes.
    GameManager::isColorShopRewarded = false;
    GameManager::isWatchVideoForGetPen = true;
    g_.sendDesign("reward_get_pen_click_" + std::to_string(g_.dayNumber()));
    ads->ShowRewardedVideo("getBtnReward");
}

void PenReward::rewarded() {
    // The unlock is stored under the pen's own name, so it must happen before the reference is
    // cleared.
    if (auto* pen = GameManager::penToOpenForColorBook.get()) eng::Prefs::setInt(pen->name(), 1);
    GameManager::penToOpenForColorBook = nullptr;
    GameManager::isWatchVideoForGetPen = false;
    // Saves the offered index as the selection before it is reset to -1.
    eng::Prefs::setInt("getSelectedPenIndex", GameManager::penToOpenForColorBook_index);
    GameManager::penToOpenForColorBook_index = -1;
}

void PenReward::declined() { g_.sendDesign("first_no_thanks_click_" + std::to_string(g_.dayNumber())); }

}  // namespace game
