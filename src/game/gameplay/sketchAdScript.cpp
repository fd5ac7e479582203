/*
 * Requests an ad in the way chosen by a stored group number, and hides the loading overlay; the
 * first component to wake becomes the shared instance.
 */
#include "game/gameplay/sketchAdScript.h"

#include "engine/platform/Prefs.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"

namespace game {

void sketchAdScript::awake() {
    if (!instance) instance = this;
}

void sketchAdScript::showSketchAd() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    // Any other group number, 0 included, requests no ad.
    if (group >= 1 && group <= 3) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("sketch_ad");
    else if (group == 4) ads->SHOW_FIXED_AD_0_0_8("sketch_ad");
}

void sketchAdScript::setActiveFalseLoadingCanvas() {
    if (auto* o = loadingCanvas.get()) o->setActive(false);
}

}  // namespace game
