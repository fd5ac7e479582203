/*
 * Plays puzzle levels one after another, with the saved count of solved levels as its only lasting
 * progress. loadCurrentLevel builds the level that count points to, update watches for its end,
 * and finishLevel pays, shows the result and schedules the next load. The flag ending_ is set from
 * the finish until that load, so a level ends only once.
 */
#include "game/emoji/puzzleGameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/DontDestroyGameObject.h"
#include "game/emoji/PuzzleEmojiLevel.h"
#include "game/settings/SoundManager.h"

namespace game {

void puzzleGameController::awake() {
    if (!instance) instance = this;
}

void puzzleGameController::onDestroy() {
    // Only the controller that took the slot clears it; a second one being destroyed must not
    // unregister the first.
    if (instance.get() == this) instance = nullptr;
}

void puzzleGameController::start() {
    eng::Input::get().setMultiTouchEnabled(false);
    hideTheBanner();
    if (auto* s = SoundManager::Instance.get()) s->enableBGMusic();
    if (auto* hub = DontDestroyGameObject::instance.get())
        if (auto* img = hub->levelProgressionIMG.get()) img->setActive(true);
    if (auto* o = DontDestroyCanvasScript::instance.get()) o->enableCoinBoxDialog();
    // The second call hides a banner that came up in the first half second.
    invoke("hideTheBanner", 0.5f, [this] { hideTheBanner(); });
    loadCurrentLevel();
}

int puzzleGameController::solvedCount() const { return eng::Prefs::getInt(keys::emojiPuzzleLevel); }

int puzzleGameController::currentIndex() const {
    if (levelCount <= 0) return 0;
    int n = solvedCount();
    // C++ keeps the sign of a remainder, so the count is added and reduced again: with 10 levels,
    // 12 solved gives 2 and a stored -1 gives 9. The guard above prevents a division by zero.
    return ((n % levelCount) + levelCount) % levelCount;
}

void puzzleGameController::loadCurrentLevel() {
    ending_ = false;
    // The label is not wrapped: with 10 levels and 12 solved it reads "LEVEL 13" while index 2 is
    // played.
    if (auto* t = levelText.get()) t->setText("LEVEL " + std::to_string(solvedCount() + 1));
    if (auto* r = resultText.get()) r->gameObject().setActive(false);
    if (buildLevel && levelCount > 0) puzzleEmojiLevelOBJ = buildLevel(currentIndex());
}

void puzzleGameController::update() {
    PuzzleEmojiLevel* level = puzzleEmojiLevelOBJ.get();
    if (!level || ending_ || level->dragging() || eng::Input::get().isPointerDown(0)) return;
    bool over = false;
    // A two-picture level is over when its frames are filled, right or wrong; whether it was
    // passed is asked separately below.
    if (auto* two = dynamic_cast<PuzzleEmojiLevelTwoPicMatch*>(level)) over = two->framesFilled();
    else over = level->isGameCompleted();
    if (over) finishLevel(level->isLevelPassOrFaield());
}

void puzzleGameController::finishLevel(bool passed) {
    ending_ = true;
    PuzzleEmojiLevel* level = puzzleEmojiLevelOBJ.get();
    if (auto* r = resultText.get()) {
        r->setText(passed ? "GREAT!" : "TRY AGAIN");
        r->gameObject().setActive(true);
        r->transform().setLocalScale(0.0f);
        eng::tween::scale(r->transform(), 1.0f, 0.35f).setEase(eng::Ease::OutBack);
    }
    if (passed) {
        // Saved before the pause, so leaving the scene during it keeps the win. The later load
        // reads the new count; after a failure the count is unchanged and the same level returns.
        eng::Prefs::setInt(keys::emojiPuzzleLevel, solvedCount() + 1);
        if (auto* gm = GameManager::Instance.get()) gm->AddCoins(Coins);
        if (auto* s = SoundManager::Instance.get()) s->playCoinSound();
        if (auto* p = winBurst.get()) p->play();
        if (onSolved) onSolved();
    }
    // The level clears away, then the next (or the same) one flies in.
    if (level) level->restartTheLevelAgain();
    // 1.25 + 1.0 + 0.4 = 2.65 s for the old level to clear away.
    invoke("nextLevel", 1.25f + 0.2f * 5 + 0.4f, [this] {
        // The old level must be told first, because loadCurrentLevel replaces the reference to it.
        if (auto* old = puzzleEmojiLevelOBJ.get()) old->switchTheLevel();
        loadCurrentLevel();
    });
}

void puzzleGameController::hintOptionInEmojiPuzzle() {
    if (auto* l = puzzleEmojiLevelOBJ.get()) l->hintOptionInEmojiPuzzle();
}

void puzzleGameController::spinBtnFun() {
    if (auto* o = DontDestroyCanvasScript::instance.get()) {
        if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
        o->ShowSpinWheel();
    }
}

void puzzleGameController::levelsBtnFun() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    // The flag is only read here, so this button does not itself mark the cut scene as played.
    const bool seen = eng::Prefs::getInt(keys::isCutScenePlayed) == 1;
    eng::Engine::get().scenes().loadScene(seen ? scenes::LevelSelection : scenes::CutScene);
}

void puzzleGameController::hideTheBanner() {
    if (AdmobAdsManager::Instance)
        if (auto* ads = AdsManager::Instance.get()) ads->HideBigBannnerAll();
}

}  // namespace game
