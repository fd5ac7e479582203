// The clean stage's entry points on the drawing controller: the scene's buttons and the
// painting stage call these, the work is in CleanStage.
#include "game/ads/AdmobAdsManager.h"
#include "game/gameplay/GameplayScript.h"

namespace game {

void GameplayScript::showFormSpunch() { clean_.showFormSpunch(); }
void GameplayScript::sprayFun_Delay() { clean_.sprayFun_Delay(); }
void GameplayScript::spunchProcessDone() { clean_.spunchProcessDone(); }
void GameplayScript::showLevelCompletePanel() { clean_.showLevelCompletePanel(); }
void GameplayScript::showLevelComnpleteForOnlySketch() { clean_.showLevelComnpleteForOnlySketch(); }
void GameplayScript::hideDrawingControls() { clean_.hideDrawingControls(); }

// Only clears the collapsible banner flag, and does nothing when the ads manager is absent; no
// banner is requested here.
void GameplayScript::showBanners_Simple_or_Collapsible() {
    if (auto* a = AdmobAdsManager::Instance.get()) a->isCollapsibleBannerLoad = false;
}

}  // namespace game
