#include "game/gameplay/GameplayScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/inGameAd.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyScript.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PlayedLevel.h"
#include "game/gameplay/draggableScript.h"
#include "game/settings/SoundManager.h"

namespace game {

GameplayScript::GameplayScript() = default;

void GameplayScript::awake() {
    if (!instance) instance = this;
}

// ---- scene start ----------------------------------------------------------------------

void GameplayScript::start() {
    if (!AdsManager::Instance) eng::Time::setTargetFrameRate(60);
    eng::Input::get().setMultiTouchEnabled(false);

    topLevelNum = eng::Prefs::getInt(keys::topLevelNumber);
    if (isDebugMode) {
        GameManager::currentLevel = topLevelNum = levelToPlay;
        loadTheLevel(levelToPlay);
    }
    bool dark = topLevelNum % 2 != 0;
    if (auto* o = darkSkinBackground.get()) o->setActive(dark);
    if (auto* o = simpleSkinBackground.get()) o->setActive(!dark);

    if (topLevelNum != 0) {
        if (auto* t = tapToStart_tuto.get()) t->gameObject().setActive(false);
        if (auto* t = selectTheColor.get()) t->gameObject().setActive(false);
        if (auto* h = colorsTutoHand.get()) h->setActive(false);
    } else if (auto* w = dontDestroyScript::instance.get()) {
        w->startingFadeScreenEffect();
    }
    sendProgression("Start", "Level" + std::to_string(dayNumber()));

    if (auto* t = transitionLayerStart.get()) t->setActive(true);
    hideTheBanner();
    if (auto* s = SoundManager::Instance.get()) s->switchBG_mainMenuToGameplay();
    if (auto* w = dontDestroyScript::instance.get()) w->disbleCashBox();

    letsStartTheGame();
    invoke("hideTheBanner", 0.5f, [this] { hideTheBanner(); });
}

void GameplayScript::update() { enableEndPoint(); }

void GameplayScript::letsStartTheGame() {
    sendProgression("Start", "Sketch" + std::to_string(dayNumber()));
    if (!isDebugMode) loadTheLevel(GameManager::currentLevel);
}

void GameplayScript::hideTheBanner() {
    if (auto* ads = AdsManager::Instance.get()) ads->hideBigBanner();
}

std::string GameplayScript::levelTemplatePath(int currentLevel) { return PlayedLevel::chosen(currentLevel).templatePath(); }

void GameplayScript::loadTheLevel(int currentLevel) {
    if (auto* b = nextBtn.get()) b->setActive(false);
    if (auto* b = nextBtn_painting.get()) b->setActive(false);
    PlayedLevel played = PlayedLevel::chosen(currentLevel);
    std::string path = played.templatePath();
    const eng::Template* t = eng::Resources::load(path);
    if (!t && path != "Zavrel_Levels/0") {
        eng::Log::warning("no level template at " + path + "; playing level 0 instead");
        played = {LevelFolder::Main, 0};
        t = eng::Resources::load(played.templatePath());
    }
    eng::GameObject* parent = canvasObject.get();
    if (!t || !parent) {
        eng::Log::error("the drawing scene has no level to place");
        return;
    }
    eng::GameObject& lvl = eng::Resources::instantiate(*t, *parent);
    if (auto* rt = lvl.rectTransform()) rt->setAnchoredPosition3D({0, 0, 0});
    else lvl.transform().setLocalPosition({0, 0, 0});
    lvl.transform().setLocalScale(0.85f);
    lvl.setActive(true);
    instantiatedLevel = &lvl;
    PlayedLevel::recordPlaced(played);
    levelManagerObj = lvl.childCount() > 0 ? lvl.child(0).get<LevelsManager>() : nullptr;
    if (!levelManagerObj) eng::Log::error("level template " + path + " has no level table on its first child");
    if (auto* t2 = levelText.get()) t2->setText("DAY " + std::to_string(dayNumber()));
}

LevelsManager* GameplayScript::manager() const { return levelManagerObj.get(); }

bool GameplayScript::hasPaintingSteps() const {
    LevelsManager* m = manager();
    return m && m->hasLevel() && !m->level().myPainting.empty();
}

bool GameplayScript::prepareStages(int paintStep) {
    LevelsManager* m = manager();
    if (!m) return false;
    if (auto* p = m->levelParentOBJ.get()) p->setActive(true);
    for (auto* tool : {paintingPen.get(), soapSpray.get(), foam_spunch.get()})
        if (tool) tool->levelManagerOBJ = m;
    if (hasPaintingSteps()) {
        auto& lv = m->level();
        lineForPainting = lv.lineRenderedForPainting;
        if (auto* pen = paintingPen.get()) {
            int i = std::clamp(paintStep, 0, static_cast<int>(lv.myPainting.size()) - 1);
            pen->circlePaintingClones = lv.myPainting[i].paintingClones;
        }
    }
    return true;
}

void GameplayScript::Start_The_Game(int tatooFun) {
    if (prepareStages(currentStepIndexPainting)) startTheSketching(tatooFun);
}

void GameplayScript::Start_The_Game_Complicated() {
    if (prepareStages(0)) startThePainting_forComplicatedLevel(currentStepIndexPainting, 1.0f);
}

// ---- level choice controls ----------------------------------------------------------------

void GameplayScript::NextBtnFun() {
    GameManager::currentLevel = GameManager::currentLevel == 7 ? 0 : GameManager::currentLevel + 1;
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    loadingScene::sceneToBeLoaded = eng::Engine::get().scenes().activeSceneName();
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

void GameplayScript::rewardUserOnLevelSkip() {
    eng::Prefs::setInt("level" + std::to_string(GameManager::currentLevel + 1), 1);
    if (GameManager::currentLevel != 4) ++GameManager::currentLevel;
    loadingScene::sceneToBeLoaded = eng::Engine::get().scenes().activeSceneName();
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

// ---- helpers ------------------------------------------------------------------------------

bool GameplayScript::soundOn() { return eng::Prefs::getInt(keys::soundSfx) == 0; }
bool GameplayScript::vibrationOn() { return Vibration::allowed(); }
void GameplayScript::vibratePulse() {
    if (vibrationOn()) Vibration::Vibrate(50);
}

void GameplayScript::playSound(eng::AudioSource* src) {
    if (src && soundOn()) src->play();
}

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
    if (topLevelNum == 0) return;
    // The in-game ad counter is announcing this ad and asks for it when it reaches 0.
    if (throughOutAdCounter::counting()) return;
    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    if (group >= 1 && group <= 3)
        if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
}

}  // namespace game
