/*
 * Plays drawing levels in whole or in part through the GameplayTest driver and checks the state
 * the gameplay script ends up in. A level runs in a fixed order: the splines are sketched, each
 * painting step takes a colour and then paint, and spray, sponge and the complete screen follow,
 * so a test must pass the earlier stages to reach a later one. Level, day and ad group come from
 * GameManager statics and Prefs, which have to be set before loadScene() where the load depends on
 * them. Progress in painting and cleaning is read from collider lists that shrink as parts are
 * covered. Some tests cut those lists or call the script directly to reach one rule without
 * playing up to it.
 */
#include <filesystem>
#include <fstream>

#include "content/levels/LevelTemplates.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/sketchAdScript.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/canvasParticles.h"
#include "gameplay/GameplayDriver.h"

namespace {

using testsupport::GameplayTest;

// A whole level as a player plays it: sketch, a colour and the paint for each step, spray,
// sponge, and the level complete screen.
TEST_F(GameplayTest, AWholeLevelGoesFromSketchToTheLevelCompleteScreen) {
    loadScene();
    sketchEverything();
    // The index counts finished splines, so it equals the list size once the sketch is done.
    ASSERT_EQ(gs().mySplineIndex, static_cast<int>(lv().mySplines.size()));
    for (size_t i = 0; i < lv().myPainting.size(); ++i) {
        pickColor(i == 0 ? 1 : 2);
        paintCurrentStep();
        ASSERT_TRUE(gs().nextBtn_painting->activeSelf()) << "step " << i;
        // Next shows while one coverage point may still be left, so the list need not be empty
        // here.
        EXPECT_LE(lv().myPainting[i].paintingColliders.size(), 1u);
        tap(*gs().nextBtn_painting);
        frames(5);
    }
    // Every part's colour is remembered as "r,g,b".
    for (auto& step : lv().myPainting)
        EXPECT_NE(eng::Prefs::getString(lv().levelName + step.solidImage->name()), "");
    // The spray is not ready as soon as the last step's Next is pressed; a press before this flag
    // is set could be lost.
    ASSERT_TRUE(until([&] { return gs().soapSpray->isStartPainting; }));
    eng::GameObject& spray = gs().soapSpray->gameObject();
    down(at(spray));
    // Walks a copy, because spraying takes entries out of the live list while the loop runs.
    for (auto& c : std::vector(lv().soapColliders)) {
        if (gs().nextBtn_spray->activeSelf()) break;
        // Each move is one engine step, so the spray gets six frames per part, aimed 40 to the
        // left of it and 40 above.
        for (int k = 0; k < 6; ++k) move(c->gameObject().transform().position().xy() + eng::Vec2{-40, 40});
    }
    up(at(spray));
    ASSERT_TRUE(gs().nextBtn_spray->activeSelf());
    // Next came up with at most nine parts left, so the player need not hit them all.
    EXPECT_LE(lv().soapColliders.size(), 9u);
    tap(*gs().nextBtn_spray);
    // Pressing Next drops whatever parts were left over.
    EXPECT_TRUE(lv().soapColliders.empty());
    ASSERT_TRUE(until([&] { return gs().foam_spunch->isStartPainting; }));
    eng::GameObject& sponge = gs().foam_spunch->gameObject();
    down(at(sponge));
    // A copy again, since wiping shortens the live list; the sponge is aimed straight at each
    // part, with no offset.
    for (auto& c : std::vector(lv().spunchColliders)) {
        if (gs().nextBtn_spunch->activeSelf()) break;
        for (int k = 0; k < 6; ++k) move(c->gameObject().transform().position().xy());
    }
    up(at(sponge));
    ASSERT_TRUE(gs().nextBtn_spunch->activeSelf());
    // The sponge's threshold is tighter than the spray's: at most four parts may remain.
    EXPECT_LE(lv().spunchColliders.size(), 4u);
    tap(*gs().nextBtn_spunch);
    EXPECT_TRUE(until([&] { return gs().levelCompleteScreen->activeInHierarchy(); }, 4));
    // The screen opens with the carried-over celebration confetti.
    auto* confetti = game::canvasParticles::instance.get();
    // An assert, because the lambda below dereferences the pointer.
    ASSERT_NE(confetti, nullptr);
    EXPECT_TRUE(until([&] { return confetti->p1->isPlaying() && confetti->p2->isPlaying(); }, 1));
}

TEST_F(GameplayTest, TheRewardedColourMovesOnePlaceEachStep) {
    loadScene();
    std::vector<int> places;
    for (int i = 0; i < 4; ++i) {
        // Called directly, so that four moves can be seen without painting four steps.
        gs().assignColorToBtns();
        places.push_back(gs().rewardedColorBtn->siblingIndex());
    }
    // The fourth call is back at place 1, which shows a cycle of three.
    EXPECT_EQ(places, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(GameplayTest, NextShowsWithOneCoveragePointLeft) {
    loadScene();
    sketchEverything();
    pickColor(0);
    ASSERT_TRUE(until([&] { return gs().paintingPen->isStartPainting; }));
    auto& step = lv().myPainting[0];
    // More than two points are needed for resize(2) to shorten the list; on a shorter one it would
    // add empty entries.
    ASSERT_GT(step.paintingColliders.size(), 2u);
    step.paintingColliders.resize(2);
    eng::GameObject& pen = gs().paintingPen->gameObject();
    down(at(pen));
    // One unit of drag is enough to make the script test the coverage; two points left must not
    // pass.
    move(at(pen) + eng::Vec2{1, 0});
    EXPECT_FALSE(gs().nextBtn_painting->activeSelf());
    step.paintingColliders.resize(1);
    move(at(pen) + eng::Vec2{1, 0});
    EXPECT_TRUE(gs().nextBtn_painting->activeSelf());
}

TEST_F(GameplayTest, AStepStartingWithOnePointShowsNextAtTheFirstDrag) {
    loadScene();
    sketchEverything();
    pickColor(0);
    ASSERT_TRUE(until([&] { return gs().paintingPen->isStartPainting; }));
    // Cut before the pen is pressed, so the list is already at the threshold when the drag begins.
    lv().myPainting[0].paintingColliders.resize(1);
    frames(5);
    EXPECT_FALSE(gs().nextBtn_painting->activeSelf());  // only a drag tests the coverage
    eng::GameObject& pen = gs().paintingPen->gameObject();
    down(at(pen));
    move(at(pen) + eng::Vec2{1, 0});
    EXPECT_TRUE(gs().nextBtn_painting->activeSelf());
}

// The rewarded colour's button takes places 1, 2, 0 among the colour buttons, step by step.
TEST_F(GameplayTest, TheRewardedColourCyclesOverTheStepsOfALevel) {
    // Set before the load, which picks the level from it; the test needs a level with exactly
    // three steps to see one full cycle.
    game::GameManager::currentLevel = 3;
    loadScene();
    ASSERT_EQ(lv().myPainting.size(), 3u);
    sketchEverything();
    std::vector<int> places;
    for (size_t i = 0; i < lv().myPainting.size(); ++i) {
        ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }));
        // Read while the panel is open and before a colour is picked, so each entry belongs to the
        // step about to be painted.
        places.push_back(gs().rewardedColorBtn->siblingIndex());
        pickColor(0);
        paintCurrentStep();
        tap(*gs().nextBtn_painting);
        frames(5);
    }
    EXPECT_EQ(places, (std::vector<int>{1, 2, 0}));
}

TEST_F(GameplayTest, UndoWhilePaintingWipesTheStepAndAsksForItsColourAgain) {
    loadScene();
    sketchEverything();
    pickColor(0);
    ASSERT_TRUE(until([&] { return gs().paintingPen->isStartPainting; }));
    auto& step = lv().myPainting[0];
    eng::GameObject& pen = gs().paintingPen->gameObject();
    down(at(pen));
    // Covers up to four points for eight frames each, enough to leave paint clones and shorten the
    // list, as the asserts below confirm.
    for (size_t k = 0; k < 4 && k < step.paintingColliders_backup.size(); ++k)
        for (int f = 0; f < 8; ++f) move(step.paintingColliders_backup[k]->gameObject().transform().position().xy());
    up(at(pen));
    ASSERT_GT(step.paintingClones->childCount(), 0u);
    ASSERT_LT(step.paintingColliders.size(), step.paintingColliders_backup.size());

    ASSERT_TRUE(gs().undoBtn->interactable());
    tap(gs().undoBtn->gameObject());
    frames(40);
    EXPECT_EQ(gs().currentStepIndexPainting, 0);
    // The sketch is kept: only the paint of the current step is taken back.
    EXPECT_EQ(gs().mySplineIndex, static_cast<int>(lv().mySplines.size()));
    EXPECT_EQ(step.paintingClones->childCount(), 0u);
    ASSERT_EQ(step.paintingColliders.size(), step.paintingColliders_backup.size());
    // The points are all back but switched off, as no colour has been chosen yet.
    for (auto& c : step.paintingColliders) EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(gs().paintingPen->isStartPainting);
    EXPECT_FALSE(pen.activeSelf());
    EXPECT_TRUE(step.colorHighlighter->gameObject().activeSelf());
    EXPECT_TRUE(gs().colorsPanel->activeSelf());
    // A colour again, and the step is painted from scratch.
    pickColor(2);
    // The helper skips disabled points, so reaching Next also shows that picking a colour switched
    // them on again.
    paintCurrentStep();
    EXPECT_TRUE(gs().nextBtn_painting->activeSelf());
}

TEST_F(GameplayTest, UndoAtTheFirstColourTakesBackTheEndOfTheSketch) {
    loadScene();
    sketchEverything();
    ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }));
    frames(40);
    int last = static_cast<int>(lv().mySplines.size()) - 1;
    gs().clearCurrentData();
    frames(40);
    // With no paint to take back, undo steps from the colour choice into the sketch and reopens
    // the last spline.
    EXPECT_EQ(gs().mySplineIndex, last);
    EXPECT_EQ(gs().currentStepIndexPainting, 0);
    EXPECT_FALSE(gs().colorsPanel->activeSelf());
    auto& sp = lv().mySplines[last];
    // The finished line is hidden and the line traced along the path takes its place, ready to be
    // drawn again.
    EXPECT_FALSE(sp.accurate_line->gameObject().activeSelf());
    EXPECT_TRUE(sp.splinePath_line->gameObject().activeSelf());
    // The last spline is sketched again, and the colours come back for step 0.
    sketchEverything();
    EXPECT_EQ(gs().mySplineIndex, last + 1);
    EXPECT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }, 3));
    EXPECT_EQ(gs().currentStepIndexPainting, 0);
}

TEST_F(GameplayTest, UndoBeforeAnythingIsDrawnDoesNothing) {
    loadScene();
    ASSERT_TRUE(until([&] { return sketchReady(); }));
    // Both indices are at the start and no line has been drawn, so undo has nothing to step back
    // to and must not go below 0.
    gs().clearCurrentData();
    EXPECT_EQ(gs().mySplineIndex, 0);
    EXPECT_TRUE(gs().undoBtn->interactable());
    EXPECT_TRUE(lv().mySplines[0].startPoint->activeSelf());
}

TEST_F(GameplayTest, UndoAtTheSecondStepsColourGoesBackToTheFirstStep) {
    loadScene();
    sketchEverything();
    pickColor(0);
    paintCurrentStep();
    tap(*gs().nextBtn_painting);
    ASSERT_TRUE(until([&] { return gs().colorsPanel->activeInHierarchy(); }));
    ASSERT_EQ(gs().currentStepIndexPainting, 1);
    // Step 1 has a colour panel but no paint yet, so undo falls through to step 0 and wipes that
    // one.
    gs().clearCurrentData();
    frames(40);
    EXPECT_EQ(gs().currentStepIndexPainting, 0);
    auto& first = lv().myPainting[0];
    EXPECT_EQ(first.paintingClones->childCount(), 0u);
    EXPECT_EQ(first.paintingColliders.size(), first.paintingColliders_backup.size());
    EXPECT_TRUE(first.colorHighlighter->gameObject().activeSelf());
    EXPECT_TRUE(gs().colorsPanel->activeSelf());
}

TEST_F(GameplayTest, UndoRedrawsThePathInProgressFromItsStart) {
    loadScene();
    ASSERT_TRUE(until([&] { return sketchReady(); }));
    auto* f = gs().DrawingPen->get<eng::SplineFollower>();
    down(at(*gs().drawSketchBtn));
    // Lets go past the middle but short of the end, which leaves a path that is begun and not
    // finished.
    ASSERT_TRUE(until([&] { return f->progress() > 0.5f; }));
    releaseSketch();
    auto& line = *lv().mySplines[0].splinePath_line;
    ASSERT_GT(line.positionCount(), 0);
    tap(gs().undoBtn->gameObject());
    frames(40);
    EXPECT_EQ(gs().mySplineIndex, 0);
    // This index counts paths within the current spline, while mySplineIndex counts the splines.
    EXPECT_EQ(gs().splineIndex, 0);
    EXPECT_EQ(line.positionCount(), 0) << "the half-drawn line is gone";
    EXPECT_FLOAT_EQ(f->progress(), 0);
    // And the path can be drawn again, to its end.
    holdToPathEnd();
    releaseSketch();
    // Finishing one path moves to the next path of the same spline, or to the next spline if it
    // had only one.
    EXPECT_TRUE(gs().splineIndex == 1 || gs().mySplineIndex == 1);
}

TEST_F(GameplayTest, SkipStaysOnLevelFourAndMarksIt) {
    struct Case { int level; int after; const char* key; };
    // From 4 the level stays at 4 while "level5" is marked; from 2 it moves on to 3 and marks
    // "level3".
    for (Case c : {Case{4, 4, "level5"}, Case{2, 3, "level3"}}) {
        game::GameManager::currentLevel = c.level;
        loadScene();
        gs().rewardUserOnLevelSkip();
        EXPECT_EQ(game::GameManager::currentLevel, c.after);
        EXPECT_EQ(eng::Prefs::getInt(c.key), 1);
    }
}

TEST_F(GameplayTest, NextLevelWrapsAfterSeven) {
    for (auto [from, to] : {std::pair{7, 0}, std::pair{6, 7}}) {
        loadScene();
        // Set after the load, so the button must read the static when pressed: 6 goes on to 7, and
        // 7 wraps to 0.
        game::GameManager::currentLevel = from;
        gs().NextBtnFun();
        EXPECT_EQ(game::GameManager::currentLevel, to);
    }
}

TEST_F(GameplayTest, TemplatePathFollowsTheLevelChoice) {
    using GM = game::GameManager;
    // Both choices are on at once to show their order: flags win over small levels, and the
    // argument 5 is ignored in either case.
    GM::isFlagsLevel = true;
    GM::flagsLevel_index = 2;
    GM::isSmallLevelStart = true;
    GM::smallLevel_levelIndex = 1;
    EXPECT_EQ(game::GameplayScript::levelTemplatePath(5), "Zavrel_Flag_Levels/2");
    GM::isFlagsLevel = false;
    EXPECT_EQ(game::GameplayScript::levelTemplatePath(5), "Zavrel_Small_Levels/1");
    GM::isSmallLevelStart = false;
    // With both choices off, the argument itself selects the template.
    EXPECT_EQ(game::GameplayScript::levelTemplatePath(12), "Zavrel_Levels/12");
}

TEST_F(GameplayTest, DayDecidesBackdropHintsAndLabel) {
    struct Case { int top; bool dark; bool hints; const char* label; };
    // The stored number counts from 0 and the label from 1, so 0 gives DAY 1 and 3 gives DAY 4.
    for (Case c : {Case{0, false, true, "DAY 1"}, Case{3, true, false, "DAY 4"}}) {
        eng::Prefs::setInt("topLevelNumber", c.top);
        loadScene();
        EXPECT_EQ(gs().darkSkinBackground->activeSelf(), c.dark) << c.top;
        EXPECT_EQ(gs().simpleSkinBackground->activeSelf(), !c.dark) << c.top;
        EXPECT_EQ(gs().levelText->text(), c.label);
        // The hold hint: on the first day it fades in for every path until the player
        // holds, and fades out at the press; later days never show it.
        eng::CanvasGroup* hint = gs().tapToStart_tuto.get();
        // Counts every path of the first spline and one for each later spline: 3 paths in the
        // first of 4 splines give 3 + 4 - 1 = 6 holds.
        const int paths = static_cast<int>(lv().mySplines[0].splinePath.size()) + static_cast<int>(lv().mySplines.size()) - 1;
        ASSERT_GE(paths, 2) << "the first level needs more than one path for this check";
        for (int path = 0; path < paths; ++path) {
            ASSERT_TRUE(until([&] { return sketchReady(); })) << c.top << " path " << path;
            // Gives the hint time to finish fading in before its alpha is compared with 1.
            frames(40);
            EXPECT_EQ(hint->gameObject().activeInHierarchy(), c.hints) << c.top << " path " << path;
            if (c.hints) EXPECT_NEAR(hint->alpha(), 1, 0.01f) << "path " << path;
            // Keeps the button held past the path's end, so the hint is checked before
            // releaseSketch() lets the next path begin.
            holdToPathEnd();
            frames(40);
            EXPECT_FALSE(hint->gameObject().activeInHierarchy()) << c.top << " path " << path << ": hidden while held";
            releaseSketch();
        }
    }
}

namespace {
// Overrides the fixed ad call alone, so timer requests leave no entry in the list.
class FixedAdRecorder : public game::AdsManager {
public:
    std::vector<std::string> fixed;
    void SHOW_FIXED_AD_0_0_8(const std::string& p) override { fixed.push_back(p); }
};
}  // namespace

TEST_F(GameplayTest, TheLastPaintingStepAsksForTheFixedAdInGroupFourAfterTheFirstDay) {
    struct Case { int group; int top; bool asked; };
    // Only group 4 past the first day asks: group 2 fails on the group, and a top level of 0 fails
    // on the day.
    for (Case c : {Case{2, 1, false}, Case{4, 1, true}, Case{4, 0, false}}) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " top " + std::to_string(c.top));
        game::GameManager::resetStatics();  // the rewarded colour button starts in its first place
        eng::Prefs::setInt("adsABTestTimer", c.group);
        eng::Prefs::setInt("topLevelNumber", c.top);
        loadScene();
        // Added after loadScene(), so that the recorder belongs to the scene being played.
        auto& ads = scene().create("ads").add<FixedAdRecorder>();
        game::AdsManager::Instance = &ads;
        sketchEverything();
        // The sketch ad's overlay of these groups closes with its ad.
        frames(60);
        // The recorder shows no ad that could end and close the overlay, so it is closed by hand
        // before painting starts.
        if (auto* overlay = game::sketchAdScript::instance.get()) overlay->setActiveFalseLoadingCanvas();
        paintAllSteps();
        frames(5);
        // In group 4 the sketch ad uses the same fixed call, so its entries are removed to leave
        // those of the painting steps.
        std::erase(ads.fixed, "sketch_ad");
        EXPECT_EQ(ads.fixed, c.asked ? std::vector<std::string>{"in_game_ad"} : std::vector<std::string>{})
            << "group " << c.group << " day " << c.top + 1;
    }
}

TEST_F(GameplayTest, AMalformedLevelFileFallsBackToLevelZero) {
    std::string dir = ::testing::TempDir() + "gameplay_levels";
    std::filesystem::create_directories(dir + "/main");
    // Overwriting matters when the folder is left from an earlier run, as copy_file would
    // otherwise fail on the existing file.
    std::filesystem::copy_file(TS_ASSET_DIR "/levels/main/0.svg", dir + "/main/0.svg",
                               std::filesystem::copy_options::overwrite_existing);
    // The path has no numbers after its L and the svg element is never closed. The stream is a
    // temporary, so the file is written and closed before the load below.
    std::ofstream(dir + "/main/1.svg") << "<svg><g id='splines'><path d='M0 0 L nonsense'/></g>";
    auto broken = content::loadLevelForResource(dir, "Zavrel_Levels/1");
    auto zero = content::loadLevelForResource(dir, "Zavrel_Levels/0");
    ASSERT_TRUE(broken && zero);
    EXPECT_EQ(broken->name, zero->name);
    // Level 9 has no file in this folder, and a missing file falls back to level zero just as a
    // malformed one does.
    auto missing = content::loadLevelForResource(dir, "Zavrel_Levels/9");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->name, zero->name);
}

}  // namespace
