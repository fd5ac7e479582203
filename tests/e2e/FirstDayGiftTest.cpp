// The first day's gift, played by the autoplay through pointer input: after the first
// tattoo the level complete screen gives way to the gift panel, whose box slides in; the
// player opens it, the open box bursts, its sound plays 1.5 s later, and the way on to the
// studio shows 3 s after the opening, never before.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/Autoplay.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/GameplayScript.h"
#include "support/AuthoredLevels.h"
#include "support/HeadlessGame.h"

namespace {

class FirstDayGift : public testsupport::HeadlessGameTest {};

TEST_F(FirstDayGift, TheBoxIsOpenedBeforeTheWayToTheStudioShows) {
    eng::Prefs::setInt(game::keys::topLevelNumber, 0);
    app::Autoplay autoplay(input);
    game::GameManager::isPlayBtnClicked = true;
    testsupport::chooseLevel({game::LevelFolder::Main, 0});
    load(game::scenes::Gameplay);

    double panelAt = -1, openedAt = -1, soundAt = -1, continueAt = -1;
    while (eng::Time::time() < 600 && active() == game::scenes::Gameplay) {
        autoplay.tick();
        engine.step();
        game::GameplayScript* g = game::GameplayScript::instance.get();
        if (!g) continue;
        const double now = eng::Time::time();
        eng::GameObject* panel = find("flagsSegmnetPanel");
        if (panelAt < 0 && panel && panel->activeInHierarchy()) panelAt = now;
        if (openedAt < 0 && g->chestBox && g->chestBox->activeInHierarchy()) {
            openedAt = now;
            EXPECT_FALSE(g->giftBoxObj->activeSelf()) << "the closed box gives way to the open one";
            EXPECT_FALSE(g->tapToOpenBtn->activeSelf());
        }
        if (soundAt < 0 && g->giftOpenSound && g->giftOpenSound->isPlaying()) soundAt = now;
        if (continueAt < 0 && g->tapToContinueBtn && g->tapToContinueBtn->activeInHierarchy()) continueAt = now;
    }
    ASSERT_GE(panelAt, 0) << "the gift panel never showed";
    ASSERT_GE(openedAt, panelAt) << "the box was never opened";
    EXPECT_NEAR(soundAt - openedAt, 1.5, 0.05);
    EXPECT_NEAR(continueAt - openedAt, 3.0, 0.05);
    EXPECT_EQ(active(), game::scenes::Hub);
}

}  // namespace
