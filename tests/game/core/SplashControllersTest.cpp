// The small splash controllers and the cut scene.
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/SplashScene.h"
#include "game/core/loadingScene.h"
#include "game/studio/cutSceneScript.h"
#include "support/SceneTestFixture.h"

namespace {

using testsupport::SceneTest;
namespace keys = game::keys;
namespace scenes = game::scenes;

// The level starts at 6 so that the reset to 0 shows. The checks at 1.9 s and 2.1 s enclose the
// two-second wait.
TEST_F(SceneTest, BareSplashPlaysLevelZeroAfterTwoSeconds) {
    load(scenes::Hub);
    game::GameManager::currentLevel = 6;
    scene().create("bare").add<game::splashScene>();
    run(1.9f);
    EXPECT_EQ(game::GameManager::currentLevel, 0);
    EXPECT_EQ(active(), scenes::Hub);
    run(0.2f);
    EXPECT_EQ(active(), scenes::Gameplay);
}

// The target scene is set before the loading scene starts, because that scene reads it to know
// where to go once the animation is over.
TEST_F(SceneTest, LogoAnimationAssemblesTheWordMark) {
    game::loadingScene::sceneToBeLoaded = scenes::Hub;
    load(scenes::Loading);
    frames(1);
    eng::GameObject* em = find("EM");
    eng::GameObject* glasses = find("glasses");
    ASSERT_TRUE(em && glasses);
    // The steps add up to 1.05 s, so 1.3 s leaves a margin for the pieces to come to rest before
    // their positions are read.
    run(1.3f);  // 0.05 s delay and four 0.25 s steps
    EXPECT_NEAR(em->transform().localPosition().x, -222, 0.5f);
    EXPECT_NEAR(find("I_")->transform().localPosition().x, 383, 0.5f);
    EXPECT_NEAR(glasses->transform().localScale().x, 0.81f, 1e-3f);
    EXPECT_NEAR(find("MIX")->rectTransform()->anchoredPosition().y, -50, 0.5f);
    run(3.0f);
    EXPECT_EQ(active(), scenes::Hub);
}

TEST_F(SceneTest, LogoSplashSetsTheEmojiSideAndLoadsThePuzzles) {
    load(scenes::Hub);
    frames(1);
    // Set to true first, so that the false below proves the splash cleared it. No frame runs in
    // between, so the clearing happens while the component is being added.
    game::GameManager::bigBannerAlreadyLoaded = true;
    auto& s = scene().create("logoSplash").add<game::SplashScene>();
    EXPECT_FALSE(game::GameManager::bigBannerAlreadyLoaded);
    s.loadTheScene();
    frames(1);
    EXPECT_EQ(game::GameManager::Instance->CurLvl, 1) << "no stored level yet";
    EXPECT_FLOAT_EQ(game::GameManager::Instance->FillValuePerLvl, 0.2f);
    EXPECT_EQ(active(), scenes::PuzzleEmoji);

    // CurLvl is one above the stored level: nothing stored gives 1, a stored 4 gives 5.
    eng::Prefs::setInt(keys::zavrelCurrentLevel, 4);
    scene().create("logoSplash2").add<game::SplashScene>().loadTheScene();
    EXPECT_EQ(game::GameManager::Instance->CurLvl, 5);
}

TEST_F(SceneTest, CutSceneMarksItselfAndItsPlayButtonFadesIntoTheLevelSelection) {
    load(scenes::Hub);
    auto& root = scene().create("cut", eng::TransformKind::Rect);
    auto& cut = root.add<game::cutSceneScript>();
    auto& play = root.addChild("play");
    // The button and the black layer start switched off, and the layer fully transparent, so what
    // shows later is the work of showBtns and startTheGameNow.
    play.setActive(false);
    auto& layer = root.addChild("black").add<eng::Image>();
    layer.setAlpha(0);
    layer.gameObject().setActive(false);
    cut.playBtn = play;
    cut.blackLayer = layer;
    frames(1);
    // One frame of the cut scene is enough to store the mark; no button has been pressed yet.
    EXPECT_EQ(eng::Prefs::getInt(keys::isCutScenePlayed), 1);
    cut.showBtns();
    run(0.6f);
    EXPECT_TRUE(play.activeSelf());
    EXPECT_NEAR(play.transform().localScale().x, 1.0f, 1e-3f);
    cut.startTheGameNow();
    // After 0.3 s the fade still holds the scene back; by 0.7 s in total the level selection must
    // be active.
    run(0.3f);
    EXPECT_EQ(active(), scenes::Hub) << "waits for the black layer";
    run(0.4f);
    EXPECT_EQ(active(), scenes::LevelSelection);
    EXPECT_TRUE(game::GlobalScript::isSceneLoaded);
}

TEST_F(SceneTest, CutSceneEntryShowsTheCutSceneAfterHalfASecond) {
    load(scenes::Hub);
    auto& holder = scene().create("entry");
    auto& cutObj = scene().create("cutScene");
    cutObj.setActive(false);
    holder.add<game::initialScript>().cutSceneOBJ = cutObj;
    // The checks at 0.4 s and 0.6 s enclose the half-second delay.
    run(0.4f);
    EXPECT_FALSE(cutObj.activeSelf());
    run(0.2f);
    EXPECT_TRUE(cutObj.activeSelf());
}

}  // namespace
