// The tool UI: the selected tool per stage, the side reward offer and grant, and the pain
// meter's bands, episodes and effects. Most tests use a small stand-alone tool UI; the last
// one checks the drawing scene's own wiring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibrator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/studio/tattoUI.h"
#include "gameplay/GameplayDriver.h"
#include "support/GameTestFixture.h"

namespace {

using eng::GameObject;
using game::tattoUI;
using Tools = std::vector<eng::Ref<GameObject>>;

// Indices of the tools that are switched on.
std::vector<int> shown(const Tools& tools) {
    // Tests compare the whole result, so a check for {2} also proves that no other tool is on.
    // With none on, the result is empty.
    std::vector<int> out;
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

// An ad facade that only records what it was asked for.
class RecordingAds : public game::AdsManager {
public:
    std::vector<std::string> rewarded;
    // Records the request and pays nothing out, so a test has to call the reward callback itself.
    void ShowRewardedVideo(const std::string& placement) override { rewarded.push_back(placement); }
};

class ToolsUiTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The pulse count is static and tests check its total, so counts from an earlier test must
        // be cleared.
        eng::Vibrator::reset();
        // Keeps warnings and anything more severe, so a test can tell whether a fallback was
        // logged.
        eng::Log::setSink([this](eng::LogLevel level, const std::string& text) {
            if (level >= eng::LogLevel::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        eng::Log::setSink({});
        GameTest::TearDown();
    }

    // Names count from 1 while indices count from 0: sketch_gun_3 sits at index 2. The tools start
    // hidden, so whatever shows later was switched on by the code under test.
    Tools list(GameObject& parent, const std::string& prefix, int n) {
        Tools out;
        for (int i = 1; i <= n; ++i) {
            GameObject& o = parent.addChild(prefix + std::to_string(i));
            o.setActive(false);
            out.push_back(&o);
        }
        return out;
    }
    eng::AudioSource& ouch(GameObject& parent, const char* name) {
        // The short silent clip gives the source something to play, so that isPlaying() can show
        // which sound was chosen.
        auto& s = parent.addChild(name).add<eng::AudioSource>();
        s.clip = eng::AudioClip::silence(name, 0.3f);
        return s;
    }

    // A tool UI like the scene's, on day `topLevel` (0 = the first day).
    tattoUI& build(int topLevel) {
        // The day is stored before the tool UI exists, so that its start code reads the right one.
        eng::Prefs::setInt(game::keys::topLevelNumber, topLevel);
        // The controller and the pen are only read for their flags, so they never start.
        GameObject& ctl = scene().create("controller");
        ctl.setActive(false);
        gameplay = &ctl.add<game::GameplayScript>();
        gameplay->hooks.designEvent = [this](const std::string& e) { designEvents.push_back(e); };
        pen = &ctl.add<game::draggableScript>();

        GameObject& root = scene().create("tattoUI", eng::TransformKind::Rect);
        // The fields are filled in between this line and the engine.step() at the end, which is
        // the first frame the tool UI runs. Anything its start code needs must be wired before
        // that step.
        auto& t = root.add<tattoUI>();
        t.gameplayScriptOBJ = gameplay;
        t.draggableScriptOBJ = pen;
        GameObject& play = root.addChild("play");
        t.SketchGunsForPlay = list(play, "sketch_gun_", 10);
        t.ColoringGunsForPlay = list(play, "coloring_gun_", 10);
        t.SprayForPlay = list(play, "spray_play_", 3);
        t.SpunchForPlay = list(play, "spunch_play_", 3);
        GameObject& side = root.addChild("sideToolRewardButton");
        // Starts in the out position, so an offer has to move the button to be noticed.
        side.rect().setAnchoredPosition({tattoUI::kSideButtonOut, 300});
        t.sideToolRewardButton = &side;
        // The names of the reward tools double as the saved ownership keys: a stored 1 under
        // "sketch_gun_1" marks that gun as owned. The tools for play are matched by index instead.
        t.GunsForReward = list(side, "sketch_gun_", 10);
        t.SprayForReward = list(side, "spray_", 3);
        t.SpunchForReward = list(side, "spunch_", 3);

        GameObject& meter = root.addChild("meter");
        // Hidden at first, so the tests can tell whether the start code switched the meter on for
        // the given day.
        meter.setActive(false);
        t.mood_meter_content.push_back(&meter);
        GameObject& needle = meter.addChild("needle");
        needle.transform().setLocalEulerAngles({0, 0, tattoUI::kNeedleCalm});
        GameObject& dial = meter.addChild("dial");
        // A dial angle of 90 lies in the calm band, which matches the first face.
        dial.transform().setLocalEulerAngles({0, 0, 90});
        t.meterNeedle = &needle;
        t.faceDial = &dial;
        t.faceExpression = &meter.addChild("face").add<eng::Image>("gameplay/face_1");
        // Expression numbers start at 0 and face names at 1, so expression 0 is face_1 and
        // expression 4 is face_5.
        for (int i = 1; i <= 5; ++i) t.faceExpressions.push_back("gameplay/face_" + std::to_string(i));
        GameObject& flash = root.addChild("flash");
        flash.setActive(false);
        t.painEffect = &flash.add<eng::Image>();
        t.sketchPen_painCross = &root.addChild("sketchMark");
        t.drawing_painCross = &root.addChild("paintMark");
        t.sketchPen_painCross->setActive(false);
        t.drawing_painCross->setActive(false);
        t.ouchSound_1 = &ouch(root, "ouch1");
        t.ouchSound_2 = &ouch(root, "ouch2");
        t.ouchSound_3 = &ouch(root, "ouch3");

        shakeTween = &eng::tween::value(root, 0, 1, 0.4f, [](float) {}).setId("levelShakingEffect").setAutoKill(false);
        // Run to its end at once, so that a later isPlaying() means the tool UI started it again.
        shakeTween->complete();
        engine.step();
        return t;
    }
    // The button slides, so this gives the final position only after the tests have let the slide
    // finish.
    float sideX(tattoUI& t) { return t.sideToolRewardButton->rect().anchoredPosition().x; }

    game::GameplayScript* gameplay = nullptr;
    game::draggableScript* pen = nullptr;
    eng::Tween* shakeTween = nullptr;
    std::vector<std::string> designEvents, warnings;
    eng::Input input;
};

// ---- selected tools ----------------------------------------------------------------------

TEST_F(ToolsUiTest, EachStageShowsOnlyTheSelectedToolAndFallsBackToTheFirst) {
    tattoUI& t = build(1);
    struct Case {
        const char* what;
        // Pointers to members let one loop call a different enable method and inspect a different
        // tool list for each case.
        void (tattoUI::*enable)();
        const char* key;
        Tools tattoUI::*tools;
        // `stored` is the saved index and `expected` the tool that must show. With three sponges
        // the valid indices are 0 to 2, so a stored 3 falls back to 0, just as -2 does.
        int stored, expected;
        bool logged;
    };
    const Case cases[] = {
        {"sketch gun 4", &tattoUI::enableGunForSketching, game::keys::tatto_sketch_tool_index,
         &tattoUI::SketchGunsForPlay, 3, 3, false},
        {"last colouring gun", &tattoUI::enableGunForColoring, game::keys::tatto_coloring_tool_index,
         &tattoUI::ColoringGunsForPlay, 9, 9, false},
        {"second spray", &tattoUI::enableSprayTool, game::keys::tatto_spray_tool_index, &tattoUI::SprayForPlay, 1, 1,
         false},
        {"sponge past the end", &tattoUI::enableSpunchTool, game::keys::tatto_spunch_tool_index,
         &tattoUI::SpunchForPlay, 3, 0, true},
        {"negative gun index", &tattoUI::enableGunForSketching, game::keys::tatto_sketch_tool_index,
         &tattoUI::SketchGunsForPlay, -2, 0, true},
        {"spray far past the end", &tattoUI::enableSprayTool, game::keys::tatto_spray_tool_index,
         &tattoUI::SprayForPlay, 12, 0, true},
    };
    for (const Case& c : cases) {
        // Whatever showed before is hidden first.
        for (auto& r : t.*(c.tools)) r->setActive(true);
        eng::Prefs::setInt(c.key, c.stored);
        // Cleared just before the call, so a warning from an earlier case can't count for this
        // one.
        warnings.clear();
        (t.*(c.enable))();
        EXPECT_EQ(shown(t.*(c.tools)), std::vector<int>{c.expected}) << c.what;
        EXPECT_EQ(!warnings.empty(), c.logged) << c.what;
        if (c.logged && !warnings.empty()) {
            // The warning must name the key, so that the log tells which saved setting was out of
            // range.
            EXPECT_NE(warnings.back().find(c.key), std::string::npos) << c.what;
        }
    }
}

// ---- side reward --------------------------------------------------------------------------

TEST_F(ToolsUiTest, OfferIsTheFirstToolNotOwnedAndOnlyWhenThereIsOne) {
    tattoUI& t = build(1);
    // The owned guns leave a gap: 1, 2 and 4 are owned, so the offer must be number 3 at index 2,
    // not the one after the highest owned. With spray_1 owned, the spray on offer is index 1.
    for (const char* owned : {"sketch_gun_1", "sketch_gun_2", "sketch_gun_4", "spray_1"}) eng::Prefs::setInt(owned, 1);

    t.assignRewardToolForColoring();
    run(0.6f);
    EXPECT_EQ(game::GameManager::itemToUnlockedName, "sketch_gun_3");
    EXPECT_EQ(game::GameManager::itemToUnlockedIndex_sketchColor, 2);
    EXPECT_EQ(shown(t.GunsForReward), std::vector<int>{2});
    // Colouring and sketching offer the same guns, so these flags are what tells which stage the
    // offer was made for.
    EXPECT_TRUE(t.isItemAvailable && t.video_for_gun_coloring && !t.video_for_gun_sketck);
    EXPECT_FLOAT_EQ(sideX(t), tattoUI::kSideButtonIn);

    // The spray stage hides the gun on offer and offers the first spray not owned.
    t.assignRewardToolForSpray();
    EXPECT_TRUE(shown(t.GunsForReward).empty());
    EXPECT_EQ(shown(t.SprayForReward), std::vector<int>{1});
    EXPECT_EQ(game::GameManager::itemToUnlockedIndex_spray, 1);
    EXPECT_TRUE(t.video_for_spray && !t.video_for_gun_coloring);

    t.removeSideToolRewardBtn();
    run(0.6f);
    EXPECT_FLOAT_EQ(sideX(t), tattoUI::kSideButtonOut);
    EXPECT_FALSE(t.video_for_spray);

    // Every gun owned: nothing is offered and the button stays out.
    for (int i = 1; i <= 10; ++i) eng::Prefs::setInt("sketch_gun_" + std::to_string(i), 1);
    // The sketch stage draws on the same ten guns, so owning them all leaves it nothing to offer.
    t.assignRewardToolForSketch();
    run(0.6f);
    EXPECT_FALSE(t.isItemAvailable);
    EXPECT_TRUE(shown(t.GunsForReward).empty());
    EXPECT_FLOAT_EQ(sideX(t), tattoUI::kSideButtonOut);
}

TEST_F(ToolsUiTest, WithAdsRemovedTheGunIsGrantedAtOnceForBothStages) {
    tattoUI& t = build(1);
    // Stored after the tool UI has started, so the setting has to be read when the offer is made
    // or taken, not once at the start.
    eng::Prefs::setInt(game::keys::RemoveAdsBuyForZavrel, 1);
    eng::Prefs::setInt("sketch_gun_1", 1);
    // A facade is present on purpose: the empty `rewarded` list below then proves it was passed
    // over, not just absent.
    auto& ads = scene().create("ads").add<RecordingAds>();
    game::AdsManager::Instance = &ads;

    t.assignRewardToolForColoring();
    t.watchRewardedVideoForInGameItem();
    EXPECT_EQ(eng::Prefs::getInt("sketch_gun_2"), 1);
    // The offer is sketch_gun_2, so index 1 is stored for both stages, although the offer came
    // from colouring.
    EXPECT_EQ(eng::Prefs::getInt(game::keys::tatto_sketch_tool_index), 1);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::tatto_coloring_tool_index), 1);
    EXPECT_EQ(shown(t.SketchGunsForPlay), std::vector<int>{1}) << "the gun won while colouring is the sketch gun too";
    EXPECT_EQ(shown(t.ColoringGunsForPlay), std::vector<int>{1});
    EXPECT_TRUE(ads.rewarded.empty());
    EXPECT_TRUE(designEvents.empty());
    EXPECT_TRUE(game::GameManager::itemToUnlockedName.empty());
    EXPECT_FALSE(t.video_for_gun_coloring);
    run(0.6f);
    EXPECT_FLOAT_EQ(sideX(t), tattoUI::kSideButtonOut);
}

TEST_F(ToolsUiTest, RewardGoesThroughTheAdFacadeWhenThereIsOne) {
    tattoUI& t = build(1);
    // Owning the first sponge makes spunch_2 the offer, which is index 1 in the list for play.
    eng::Prefs::setInt("spunch_1", 1);
    t.assignRewardToolForSpunch();

    // Without a facade the button does nothing.
    t.watchRewardedVideoForInGameItem();
    EXPECT_FALSE(game::GameManager::rewardForInGameItem);
    EXPECT_EQ(eng::Prefs::getInt("spunch_2"), 0);

    auto& ads = scene().create("ads").add<RecordingAds>();
    game::AdsManager::Instance = &ads;
    t.watchRewardedVideoForInGameItem();
    // The flag marks a reward as pending while the video runs. The callback clears it when it
    // grants the tool.
    EXPECT_TRUE(game::GameManager::rewardForInGameItem);
    EXPECT_EQ(ads.rewarded, std::vector<std::string>{"in_game_item"});
    EXPECT_EQ(designEvents, std::vector<std::string>{"in_game_reward_spunch"});
    EXPECT_EQ(eng::Prefs::getInt("spunch_2"), 0) << "nothing is granted before the video pays";

    // Called by hand in place of the ad facade, which here only records the request.
    t.rewardedCallBackForInGameItems();
    EXPECT_FALSE(game::GameManager::rewardForInGameItem);
    EXPECT_EQ(eng::Prefs::getInt("spunch_2"), 1);
    EXPECT_EQ(eng::Prefs::getInt(game::keys::tatto_spunch_tool_index), 1);
    EXPECT_EQ(shown(t.SpunchForPlay), std::vector<int>{1});
    // Nothing was stored under this key in the test, so it still reads as 0.
    EXPECT_EQ(eng::Prefs::getInt(game::keys::tatto_sketch_tool_index), 0) << "other kinds keep their tools";
}

// ---- pain meter ---------------------------------------------------------------------------

TEST(PainBandsTest, ExpressionForEachFaceAngle) {
    struct Case {
        float angle;
        int expression;
    };
    // Overlaps go to the later band: 65..68 is unsure (1), 20..25 wincing (2). Outside every
    // band (-1) the face keeps what it shows.
    const Case cases[] = {{90, 0},  {80, 0},   {67, 1},   {65, 1},   {40, 1},   {24, 2},   {21, 2},
                          {0, 2},   {334, 3},  {300, 3},  {289, 4},  {281, 4},  {335, -1}, {290, -1},
                          {280, -1}, {270, -1}, {180, -1}, {91, -1}};
    // The table pins the edges of the bands: 90 is calm but 91 is outside, 334 belongs to
    // expression 3 but 335 doesn't, and 289 and 281 belong to expression 4 while 290 and 280
    // don't.
    for (const Case& c : cases) EXPECT_EQ(tattoUI::expressionForFaceAngle(c.angle), c.expression) << c.angle;
}

TEST_F(ToolsUiTest, HoldingWhileSketchingHurtsThenReleaseCalmsDown) {
    tattoUI& t = build(2);
    EXPECT_TRUE(t.mood_meter_content[0]->activeSelf()) << "the meter shows from the second day";
    EXPECT_EQ(t.expression(), 0);

    // Pain needs both halves: the sketch button flag and a pointer held down. The pointer alone is
    // covered by the test after this one.
    gameplay->isSketchBtnPressed = true;
    input.injectPointer(0, eng::PointerPhase::Down, {0, 0});
    // Only changes are recorded, starting with the calm face, so the final list shows a skipped
    // expression as well as a step back.
    std::vector<int> faces{t.expression()};
    bool flashSeen = false, marksSeen = false, shakeSeen = false;
    // Stepped one frame at a time because the shake lasts just 0.4 seconds and would be over by
    // the end. Each `Seen` flag stays true once set.
    for (int i = 0; i < 180; ++i) {
        engine.step();
        shakeSeen = shakeSeen || shakeTween->isPlaying();
        if (t.expression() != faces.back()) faces.push_back(t.expression());
        flashSeen = flashSeen || t.painEffect->gameObject().activeSelf();
        marksSeen = marksSeen || t.sketchPen_painCross->activeSelf();
    }
    EXPECT_EQ(faces, (std::vector<int>{0, 1, 2, 3, 4})) << "the face goes through every expression in turn";
    EXPECT_NEAR(t.needleAngle(), tattoUI::kNeedlePain, 1.0f);
    EXPECT_TRUE(flashSeen && marksSeen);
    EXPECT_TRUE(t.shakingEffectStart && t.painEffectStartOnce);
    EXPECT_GE(eng::Vibrator::vibrateCount(), 2) << "one pulse for the shake, one for the flash";
    EXPECT_TRUE(shakeSeen) << "the drawing's shake ran";

    // Letting go fades the flash within a quarter second and hides the marks at once.
    gameplay->isSketchBtnPressed = false;
    input.injectPointer(0, eng::PointerPhase::Up, {0, 0});
    // One frame is enough for the marks, while the flash is given 0.3 seconds to fade.
    engine.step();
    EXPECT_FALSE(t.sketchPen_painCross->activeSelf());
    run(0.3f);
    EXPECT_FALSE(t.painEffect->gameObject().activeSelf());

    // The needle falls back; passing the pain bands again starts no new shake or flash.
    int pulses = eng::Vibrator::vibrateCount();
    // Long enough for the needle to reach the calm band, where both flags are cleared and the next
    // hold can hurt again.
    run(6);
    EXPECT_EQ(t.expression(), 0);
    EXPECT_NEAR(t.needleAngle(), tattoUI::kNeedleCalm, 1.0f) << "back the way it came, through the middle";
    EXPECT_FALSE(t.shakingEffectStart || t.painEffectStartOnce) << "back in the calm band the episode is over";
    EXPECT_EQ(eng::Vibrator::vibrateCount(), pulses);
    EXPECT_FALSE(t.painEffect->gameObject().activeSelf());
}

TEST_F(ToolsUiTest, HoldingWithoutDrawingDoesNotHurt) {
    tattoUI& t = build(2);
    input.injectPointer(0, eng::PointerPhase::Down, {0, 0});
    run(2);
    EXPECT_NEAR(t.needleAngle(), tattoUI::kNeedleCalm, 0.5f);
    EXPECT_EQ(t.expression(), 0);
    // Dragging the painting pen hurts like sketching does.
    pen->isDragging = true;
    run(2);
    EXPECT_GT(t.needleAngle(), 60.0f);
}

TEST_F(ToolsUiTest, FirstDayHasNoPainMeterFlashOrShake) {
    tattoUI& t = build(0);
    EXPECT_FALSE(t.mood_meter_content[0]->activeSelf());
    // The same hold that drives the needle to full pain on a later day. Here the needle, the face
    // and the pulse count must all stay put.
    gameplay->isSketchBtnPressed = true;
    input.injectPointer(0, eng::PointerPhase::Down, {0, 0});
    run(3);
    EXPECT_NEAR(t.needleAngle(), tattoUI::kNeedleCalm, 0.01f);
    EXPECT_EQ(t.expression(), 0);
    // Called directly, which shows that the first-day check also holds inside the flash itself and
    // doesn't depend on the needle staying calm.
    t.showPainEffect();
    EXPECT_FALSE(t.painEffect->gameObject().activeSelf());
    EXPECT_EQ(eng::Vibrator::vibrateCount(), 0);
}

TEST_F(ToolsUiTest, OuchSoundsTakeTurnsAndSkipSwitchedOffOnes) {
    tattoUI& t = build(2);
    // The whole object is switched off while the field still points to it, so the tool UI meets a
    // sound that is present but inactive.
    t.ouchSound_2->gameObject().setActive(false);
    std::vector<int> played;  // which sound each shake played, 0 for none
    for (int i = 0; i < 3; ++i) {
        // Cleared by hand to open a new episode, since a shake is refused while this flag is set.
        t.shakingEffectStart = false;
        t.shakingEffect();
        eng::AudioSource* sounds[] = {t.ouchSound_1.get(), t.ouchSound_2.get(), t.ouchSound_3.get()};
        int which = 0;
        for (int k = 0; k < 3; ++k)
            if (sounds[k]->isPlaying()) which = k + 1;
        played.push_back(which);
        // Stopped after each round, or a sound from the last shake would be mistaken for the new
        // one.
        for (auto* s : sounds) s->stop();
    }
    // The switched-off second sound uses up its turn in silence instead of passing it to the
    // third. After three shakes the index has wrapped round to 0.
    EXPECT_EQ(played, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(t.ouchSoundIndex, 0);
    // A shake already running in this episode is not started again.
    int pulses = eng::Vibrator::vibrateCount();
    t.shakingEffect();
    EXPECT_EQ(eng::Vibrator::vibrateCount(), pulses);
    // Sound off: the turn still moves on, nothing plays.
    eng::Prefs::setInt(game::keys::soundSfx, 1);
    t.shakingEffectStart = false;
    t.shakingEffect();
    EXPECT_FALSE(t.ouchSound_1->isPlaying());
    // The wrapped index was 0 before this shake, so 1 shows that the turn advanced in silence.
    EXPECT_EQ(t.ouchSoundIndex, 1);
}

// ---- the drawing scene's tool UI -------------------------------------------------------------

class SceneToolsTest : public testsupport::GameplayTest {};

TEST_F(SceneToolsTest, SketchStageShowsTheSelectedGunAndOffersTheNextOne) {
    eng::Prefs::setInt(game::keys::topLevelNumber, 1);
    game::GameManager::currentLevel = 1;
    // With guns 1 and 2 owned, the scene must offer sketch_gun_3. The stored tool index of 1
    // selects the second gun.
    eng::Prefs::setInt("sketch_gun_1", 1);
    eng::Prefs::setInt("sketch_gun_2", 1);
    eng::Prefs::setInt(game::keys::tatto_sketch_tool_index, 1);
    loadScene();
    // The offer belongs to the sketch stage, so the test waits for that stage first and then gives
    // the side button time to slide in.
    ASSERT_TRUE(until([&] { return sketchReady(); }));
    run(0.6f);

    tattoUI* t = tattoUI::instance.get();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(shown(t->SketchGunsForPlay), std::vector<int>{1});
    // The gun has to hang under the pen's inner object so that it moves along with the pen.
    EXPECT_TRUE(t->SketchGunsForPlay[1]->isChildOf(*gs().inner_DrawingPen));
    EXPECT_EQ(game::GameManager::itemToUnlockedName, "sketch_gun_3");
    EXPECT_FLOAT_EQ(t->sideToolRewardButton->rect().anchoredPosition().x, tattoUI::kSideButtonIn);
    EXPECT_TRUE(t->mood_meter_content[0]->activeInHierarchy());
}

}  // namespace
