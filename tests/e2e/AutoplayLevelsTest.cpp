// The autoplay finishes every authored level, headless: sketch, colours, cleaning and the
// level complete screen, through simulated pointer input only, back to the studio.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/assets/AtlasCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/Autoplay.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/levels/LevelCatalog.h"
#include "game/support/AuthoredLevels.h"

namespace {

using testsupport::LevelCase;

std::vector<LevelCase> allLevels() { return testsupport::authoredLevels(); }

class AutoplayLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AutoplayLevels, FinishesTheLevelAndReturnsToTheStudio) {
    LevelCase c = GetParam();
    eng::Prefs::install(nullptr);
    game::GameManager::resetStatics();
    game::FirebaseInitialize::clearRecorded();
    // A later day, so the first-day hints do not change the flow.
    eng::Prefs::setInt(game::keys::topLevelNumber, 1);
    eng::Engine engine;
    eng::AudioDevice::init(true);
    eng::AudioDevice::hookInto(engine);
    eng::Input input;
    eng::EventSystem events;
    eng::RenderSystem render(nullptr, nullptr);
    eng::PhysicsWorld::get();
    events.addWorldRaycaster(eng::PhysicsWorld::pointerRaycaster());
    content::registerAll();
    app::Autoplay autoplay(input);

    game::GameManager::isPlayBtnClicked = true;
    game::GameManager::currentLevel = c.folder == game::LevelFolder::Main ? c.index : 0;
    game::GameManager::isFlagsLevel = c.folder == game::LevelFolder::Flags;
    game::GameManager::flagsLevel_index = game::GameManager::isFlagsLevel ? c.index : -1;
    game::GameManager::isSmallLevelStart = c.folder == game::LevelFolder::Small;
    game::GameManager::smallLevel_levelIndex = game::GameManager::isSmallLevelStart ? c.index : -1;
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
                << game::LevelCatalog::folderName(c.folder) << "/" << c.index
                << ": the drawing controls show over the level complete screen";
        }
    }
    EXPECT_TRUE(controlsChecked) << "the level complete screen never showed";
    EXPECT_EQ(engine.scenes().activeSceneName(), game::scenes::Hub)
        << game::LevelCatalog::folderName(c.folder) << "/" << c.index << " not finished after "
        << eng::Time::time() << " s";
    EXPECT_GE(eng::Prefs::getInt(game::keys::myWalletPoints), 200);
    // Day 2 (topLevelNumber 1): the level's progression reached the analytics wrapper.
    const auto& sent = game::FirebaseInitialize::recorded();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "progression Start Level2"), sent.end());
    engine.scenes().unloadAll();
    eng::AudioDevice::shutdown();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutoplayLevels, ::testing::ValuesIn(allLevels()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return std::string(game::LevelCatalog::folderName(info.param.folder)) + "_" +
                                    std::to_string(info.param.index);
                         });

}  // namespace
