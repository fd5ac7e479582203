// The drawing scene's start.
#include "game/gameplay/SceneStart.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/dontDestroyScript.h"
#include "game/gameplay/GameplayScript.h"
#include "game/settings/SoundManager.h"

namespace game {

void SceneStart::start() {
    GameplayScript& g = g_;
    // The frame rate is set here only when no ads manager exists.
    if (!AdsManager::Instance) eng::Time::setTargetFrameRate(60);
    eng::Input::get().setMultiTouchEnabled(false);

    g.topLevelNum = eng::Prefs::getInt(keys::topLevelNumber);
    if (g.isDebugMode) {
        // Debug mode overrides the saved number and places its level at once, so the skin and
        // hints below follow levelToPlay.
        GameManager::currentLevel = g.topLevelNum = g.levelToPlay;
        g.loadTheLevel(g.levelToPlay);
    }
    // Odd numbers get the dark background and even ones the simple one: 3 is dark, 4 is not.
    bool dark = g.topLevelNum % 2 != 0;
    if (auto* o = g.darkSkinBackground.get()) o->setActive(dark);
    if (auto* o = g.simpleSkinBackground.get()) o->setActive(!dark);

    // Only level number 0 keeps the hints, and only then is the starting fade asked for.
    if (g.topLevelNum != 0) {
        if (auto* t = g.tapToStart_tuto.get()) t->gameObject().setActive(false);
        if (auto* t = g.selectTheColor.get()) t->gameObject().setActive(false);
        if (auto* h = g.colorsTutoHand.get()) h->setActive(false);
    } else if (auto* w = dontDestroyScript::instance.get()) {
        w->startingFadeScreenEffect();
    }
    g.sendProgression("Start", "Level" + std::to_string(g.dayNumber()));

    if (auto* t = g.transitionLayerStart.get()) t->setActive(true);
    g.hideTheBanner();
    if (auto* s = SoundManager::Instance.get()) s->switchBG_mainMenuToGameplay();
    if (auto* w = dontDestroyScript::instance.get()) w->disbleCashBox();

    // Comes after the backgrounds, hints and music are set, so outside debug mode the level is
    // placed into a prepared scene.
    g.letsStartTheGame();
    // The banner may still be coming in from the previous scene; hide it once more.
    g.invoke("hideTheBanner", 0.5f, [&g] { g.hideTheBanner(); });
}

void SceneStart::letsStartTheGame() {
    g_.sendProgression("Start", "Sketch" + std::to_string(g_.dayNumber()));
    // In debug mode start() has already placed the level, and loading again here would place it
    // twice.
    if (!g_.isDebugMode) g_.loadTheLevel(GameManager::currentLevel);
}

void SceneStart::hideTheBanner() {
    // Runs twice per start, at once and half a second later, so it must stay harmless to repeat.
    if (auto* ads = AdsManager::Instance.get()) ads->hideBigBanner();
}

}  // namespace game
