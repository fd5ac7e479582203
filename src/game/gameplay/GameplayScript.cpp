/*
 * Gives the drawing scene one object to call. Scene start, level placing and level choice are
 * passed on to helper objects, while the small methods at the end wrap sound, vibration, event
 * hooks and timed ads in the checks they need. Other stages such as CleanStage use those wrappers
 * and reach the level through manager(), which can return null.
 */
#include "game/gameplay/GameplayScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/ads/inGameAd.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/LevelChoice.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PlayedLevel.h"
#include "game/settings/SoundManager.h"

namespace game {

GameplayScript::GameplayScript() = default;

void GameplayScript::awake() {
    // An instance that is already set is kept, so a second controller that wakes up later does not
    // replace it.
    if (!instance) instance = this;
}

// ---- scene start, level placing and choice (in SceneStart, LevelPlacement, LevelChoice) ----

void GameplayScript::start() { sceneStart_.start(); }
void GameplayScript::update() { enableEndPoint(); }
void GameplayScript::letsStartTheGame() { sceneStart_.letsStartTheGame(); }
void GameplayScript::hideTheBanner() { sceneStart_.hideTheBanner(); }

std::string GameplayScript::levelTemplatePath(int currentLevel) { return PlayedLevel::chosen(currentLevel).templatePath(); }

void GameplayScript::loadTheLevel(int currentLevel) { placement_.loadTheLevel(currentLevel); }
bool GameplayScript::prepareStages(int paintStep) { return placement_.prepareStages(paintStep); }
void GameplayScript::backComplexLevelBtn() { placement_.backComplexLevel(); }

LevelsManager* GameplayScript::manager() const { return levelManagerObj.get(); }

bool GameplayScript::hasPaintingSteps() const {
    LevelsManager* m = manager();
    // The order matters: level() is read only after the manager and its level are known to exist.
    return m && m->hasLevel() && !m->level().myPainting.empty();
}

// Sketching begins only if prepareStages reports success; otherwise the call ends without starting
// anything.
void GameplayScript::Start_The_Game(int tatooFun) {
    if (prepareStages(currentStepIndexPainting)) startTheSketching(tatooFun);
}

void GameplayScript::Start_The_Game_Complicated() {
    if (prepareStages(0)) startThePainting_forComplicatedLevel(currentStepIndexPainting, 1.0f);
}

void GameplayScript::NextBtnFun() { LevelChoice{}.next(); }
void GameplayScript::rewardUserOnLevelSkip() { LevelChoice{}.rewardSkip(); }

// ---- helpers ------------------------------------------------------------------------------

bool GameplayScript::soundOn() { return eng::Prefs::getInt(keys::soundSfx) == 0; }
bool GameplayScript::vibrationOn() { return Vibration::allowed(); }
void GameplayScript::vibratePulse() {
    if (vibrationOn()) Vibration::Vibrate(50);
}

// Accepts null, so callers can pass an optional source straight from its ref. A stored setting of
// 0 means sound is on; any other value keeps the source quiet.
void GameplayScript::playSound(eng::AudioSource* src) {
    if (src && soundOn()) src->play();
}

// The two flags are independent: the button can be visible and still ignore touches, for example
// with shown true and touches false.
void GameplayScript::setSketchButton(bool shown, bool touches) {
    eng::GameObject* b = drawSketchBtn.get();
    if (!b) return;
    b->setActive(shown);
    if (auto* img = b->get<eng::Image>()) img->setRaycastTarget(touches);
}

bool GameplayScript::sketchButtonShown() const {
    eng::GameObject* b = drawSketchBtn.get();
    return b && b->activeInHierarchy();
}

void GameplayScript::sendProgression(const std::string& status, const std::string& name) {
    GameplayHooks::call(hooks.progressionEvent, status, name);
}

void GameplayScript::sendDesign(const std::string& name) { GameplayHooks::call(hooks.designEvent, name); }

void GameplayScript::timerInterstitial() {
    // Nothing is requested while topLevelNum is 0, whatever the stored ad group.
    if (topLevelNum == 0) return;
    // The in-game ad counter is announcing this ad and asks for it when it reaches 0.
    if (throughOutAdCounter::counting()) return;
    // Only groups 1 to 3 get timed ads: a stored 2 asks for one, while 0 or 4 ends here without a
    // request.
    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    if (group >= 1 && group <= 3)
        if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
}

}  // namespace game
