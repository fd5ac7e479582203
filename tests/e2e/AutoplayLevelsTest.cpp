// The autoplay finishes every authored level, headless: sketch, colours, cleaning and the
// level complete screen, through simulated pointer input only, back to the studio.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Autoplay.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/levels/LevelCatalog.h"
#include "support/AuthoredLevels.h"
#include "support/HeadlessGame.h"

namespace {

using testsupport::LevelCase;

std::vector<LevelCase> allLevels() { return testsupport::authoredLevels(); }

class AutoplayLevels : public testsupport::HeadlessGameTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutoplayLevels, FinishesTheLevelAndReturnsToTheStudio) {
    LevelCase c = GetParam();
    // A later day, so the first-day hints do not change the flow.
    eng::Prefs::setInt(game::keys::topLevelNumber, 1);
    app::Autoplay autoplay(input);
    game::GameManager::isPlayBtnClicked = true;
    testsupport::chooseLevel(c);
    engine.scenes().loadSceneNow(game::scenes::Gameplay);

    // Once the level complete screen is up, no drawing control shows over it.
    double completeSince = -1;
    bool controlsChecked = false;
    while (eng::Time::time() < 600 && engine.scenes().activeSceneName() == game::scenes::Gameplay) {
        autoplay.tick();
        engine.step();
        eng::Scene* sc = engine.scenes().activeScene();
        eng::GameObject* lc = sc ? sc->find("levelCompleteScreen") : nullptr;
        if (completeSince < 0 && lc && lc->activeInHierarchy()) completeSince = eng::Time::time();
        if (!controlsChecked && completeSince >= 0 && eng::Time::time() > completeSince + 0.6) {
            controlsChecked = true;
            eng::GameObject* ui = sc->find("GameUI");
            auto* group = ui ? ui->get<eng::CanvasGroup>() : nullptr;
            EXPECT_TRUE(!ui || !ui->activeInHierarchy() || (group && group->alpha() < 0.01f))
                << testsupport::nameOf(c) << ": the drawing controls show over the level complete screen";
        }
    }
    EXPECT_TRUE(controlsChecked) << "the level complete screen never showed";
    EXPECT_EQ(engine.scenes().activeSceneName(), game::scenes::Hub)
        << testsupport::nameOf(c) << " not finished after " << eng::Time::time() << " s";
    EXPECT_GE(eng::Prefs::getInt(game::keys::myWalletPoints), 200);
    // Day 2 (topLevelNumber 1): the level's progression reached the analytics wrapper.
    const auto& sent = game::FirebaseInitialize::recorded();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "progression Start Level2"), sent.end());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutoplayLevels, ::testing::ValuesIn(allLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // googletest accepts letters, digits and underscores in a case name,
                             // so the slash used by PrintTo cannot appear here.
                             return std::string(game::LevelCatalog::folderName(info.param.folder)) + "_" +
                                    std::to_string(info.param.index);
                         });

}  // namespace
