// The studio's day loop: which days are VIP or special, how the counters advance and wrap
// when a customer is served or skipped, the tool grants, and bad saved indices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/characters/CustomerTemplates.h"
#include "content/characters/TattooPictures.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/core/dontDestroyScript.h"
#include "game/shop/decorStoreController.h"
#include "game/shop/shopController.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/studio/catalogController.h"
#include "game/studio/StudioProgress.h"
#include "game/studio/characterData.h"
#include "studio/HubTestSupport.h"

namespace {

using game::StudioProgress;
using testsupport::HubTest;

// ---------------------------------------------------------------- the rules on their own

TEST(StudioProgressTest, VipAndSpecialDays) {
    // Multiples of 5 are VIP days and multiples of 3 are special days, with VIP taking precedence:
    // 15 and 30 divide by both and come out VIP only. Day 0 also divides by both, yet it must be
    // neither.
    struct Case {
        int day;
        bool vip, special;
    } cases[] = {{1, false, false}, {2, false, false}, {3, false, true},  {5, true, false},  {6, false, true},
                 {9, false, true},  {10, true, false}, {12, false, true}, {15, true, false}, {30, true, false},
                 {0, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(StudioProgress::isVipDay(c.day), c.vip) << "day " << c.day;
        EXPECT_EQ(StudioProgress::isSpecialDay(c.day), c.special) << "day " << c.day;
    }
}

TEST(StudioProgressTest, MainLevelWrapsOnceAndTheNextAdvanceStartsAgain) {
    // The flag is passed by reference and carries state from one call to the next, so the calls
    // below depend on their order. The last two have the same arguments, (0, 5), and give 0 and
    // then 1 only because the flag was set before the first of them and cleared by it.
    bool wrapped = false;
    EXPECT_EQ(StudioProgress::nextMainLevel(3, 5, wrapped), 4);
    EXPECT_FALSE(wrapped);
    // Serving the last level: back to 0, and the wrap is remembered for the visit.
    EXPECT_EQ(StudioProgress::nextMainLevel(4, 5, wrapped), 0);
    EXPECT_TRUE(wrapped);
    // The next advance in the same visit (a skipped VIP) stays at 0 and clears the flag...
    EXPECT_EQ(StudioProgress::nextMainLevel(0, 5, wrapped), 0);
    EXPECT_FALSE(wrapped);
    // ...and the one after that moves on normally.
    EXPECT_EQ(StudioProgress::nextMainLevel(0, 5, wrapped), 1);
}

TEST(StudioProgressTest, IndicesPastTheContentFallBackToZero) {
    // The arguments are the current index, the number of items and a label. Six items have the
    // indices 0 to 5, so 4 may still move to 5, while 5 has nowhere to go but 0.
    EXPECT_EQ(StudioProgress::nextWrapped(4, 6, "customer"), 5);
    EXPECT_EQ(StudioProgress::nextWrapped(5, 6, "customer"), 0);
    EXPECT_EQ(StudioProgress::nextWrapped(17, 6, "customer"), 0);
    // A bare remainder would not do here: -3 + 1 is -2, and -2 % 6 stays -2 in C++. A negative
    // index therefore has to be caught separately.
    EXPECT_EQ(StudioProgress::nextWrapped(-3, 6, "customer"), 0);
    // With no items at all there is nothing to divide by, and the result must still be 0.
    EXPECT_EQ(StudioProgress::nextWrapped(0, 0, "customer"), 0);
    // Unlike nextWrapped, checkedIndex does not advance: a valid 2 comes back as 2. The first
    // value refused is the count itself, since 6 is one past the last of six items.
    EXPECT_EQ(StudioProgress::checkedIndex(2, 6, "customer"), 2);
    EXPECT_EQ(StudioProgress::checkedIndex(6, 6, "customer"), 0);
    EXPECT_EQ(StudioProgress::checkedIndex(-1, 6, "customer"), 0);
}

// ---------------------------------------------------------------- the hub scene

TEST_F(HubTest, ServedCustomerAdvancesEveryCounterAndTheNextOneWalksIn) {
    // Starting from 4 rather than from nothing shows that the hub adds one to the stored gallery
    // counter instead of just writing a fixed value.
    eng::Prefs::setInt(game::keys::currentLevelForCatalog, 4);
    game::mainMenu_zavrel& m = open({.completed = 0, .level = 0, .customer = 0, .served = true});
    eng::GameObject* served = m.currentCustomer();
    ASSERT_NE(served, nullptr);
    // open() set this flag to true to mark the return from the drawing scene. The hub has consumed
    // it by the end of its first frame, so the same tattoo is not counted again on the next visit.
    EXPECT_FALSE(game::GameManager::isPlayBtnClicked);
    EXPECT_EQ(pref(game::keys::currentLevelForCatalog), 5);

    run(0.2f);
    EXPECT_EQ(pref(game::keys::topLevelNumber), 1);
    EXPECT_EQ(pref(game::keys::zavrelCurrentLevel), 1);
    EXPECT_EQ(pref(game::keys::zavrelCurrentCharacter), 1);
    // The served customer is the same object as before, now tracked as the one leaving. From here
    // on the pointer is only compared and never followed, because that object goes away later in
    // the test.
    EXPECT_EQ(m.leavingCustomer(), served);

    // A second later the next customer is made and walks in for day 2.
    run(1.0f);
    EXPECT_NE(m.currentCustomer(), served);
    EXPECT_EQ(m.dayText->text(), "DAY 2");
    ASSERT_TRUE(waitFor([&] { return dayIsReady(); }));
    EXPECT_EQ(m.leavingCustomer(), nullptr);
    EXPECT_EQ(pref(game::keys::topLevelNumber), 1) << "waiting for play changes nothing";
}

TEST_F(HubTest, LastCustomerAndLastLevelWrapAndAVipSkipAfterTheWrapStaysAtZero) {
    // The counts come from the registered content, so the test follows it when customers or
    // tattoos are added. The std::max keeps lastLevel at 0 or above even when there are no main
    // tattoos.
    int customers = content::customerCount();
    int lastLevel = std::max(1, content::TattooPictures::counts().main) - 1;
    game::mainMenu_zavrel& hub = open({.completed = 3, .level = lastLevel, .customer = customers - 1, .served = true});
    run(0.2f);
    EXPECT_EQ(pref(game::keys::zavrelCurrentLevel), 0);
    EXPECT_EQ(pref(game::keys::zavrelCurrentCharacter), 0);
    // This is the flag that nextMainLevel set on wrapping. It stays on the hub object for the rest
    // of the visit and decides what the skip below does to the level.
    EXPECT_TRUE(hub.isAllLevelsCompleted);

    // Day 5: a VIP customer, who is skipped in the same visit.
    ASSERT_TRUE(waitFor([&] { return pressable(hub.skipBtn) && !hub.leavingCustomer(); }));
    // Read only once the served customer has gone, because that departure itself advances the
    // reaction index. A value taken earlier would differ afterwards even if the skip left the
    // index alone.
    int reaction = pref(game::keys::happyCustomerAnimIndex);
    EXPECT_TRUE(hub.playVipLevel);
    EXPECT_TRUE(shown(hub.playBtn_vip));
    EXPECT_FALSE(shown(hub.playBtn));
    tap(hub.skipBtn->gameObject());
    EXPECT_EQ(pref(game::keys::topLevelNumber), 5);
    // The level was already 0 and the wrap flag was set, so this advance returns 0 and clears the
    // flag. The customer index has no such flag and moves from 0 to 1 as usual.
    EXPECT_EQ(pref(game::keys::zavrelCurrentLevel), 0);
    EXPECT_FALSE(hub.isAllLevelsCompleted);
    EXPECT_EQ(pref(game::keys::zavrelCurrentCharacter), 1);
    EXPECT_EQ(pref(game::keys::happyCustomerAnimIndex), reaction) << "skipping does not use up a reaction";
    EXPECT_EQ(pref(game::keys::currentLevelForCatalog), 1) << "a skipped customer is not in the gallery";

    // Serving the next main level moves on from 0 again.
    open({.completed = 5, .level = 0, .customer = 1, .served = true});
    // open() has loaded the hub a second time, so the reference taken above belongs to the earlier
    // visit. Only stored values are read from here.
    run(0.2f);
    EXPECT_EQ(pref(game::keys::zavrelCurrentLevel), 1);
}

TEST_F(HubTest, FlagAndSmallTattoosAdvanceDayAndCustomerButNotTheMainLevel) {
    struct Case {
        bool flag;
        const char* mark;
    } cases[] = {{true, game::keys::isFlagsButtonDropped}, {false, game::keys::specialLevelPlayedOnce}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        eng::Prefs::install(nullptr);
        // These statics tell the hub which kind of tattoo was drawn, so they must be set before
        // open() loads it. Exactly one is true in each round, and the hub has to clear both, or
        // the next main tattoo would be counted as another kind.
        game::GameManager::isFlagsLevel = c.flag;
        game::GameManager::isSmallLevelStart = !c.flag;
        game::GameManager::smallTattooName = "word_2";
        // The day and the customer start at 2 and the level at 3, so all three are expected to
        // read 3 afterwards: the first two have moved and the level has stood still.
        open({.completed = 2, .level = 3, .customer = 2, .served = true});
        run(0.2f);
        EXPECT_EQ(pref(game::keys::topLevelNumber), 3);
        EXPECT_EQ(pref(game::keys::zavrelCurrentCharacter), 3);
        EXPECT_EQ(pref(game::keys::zavrelCurrentLevel), 3);
        EXPECT_EQ(pref(c.mark), 1);
        // The name of a small tattoo is itself a key, marked when that tattoo is served. A flag
        // tattoo must leave it alone even though smallTattooName is set.
        EXPECT_EQ(pref("word_2"), c.flag ? 0 : 1);
        EXPECT_FALSE(game::GameManager::isFlagsLevel);
        EXPECT_FALSE(game::GameManager::isSmallLevelStart);
    }
}

TEST_F(HubTest, HappyReactionsAreUsedInTurnAndWrap) {
    int reactions = static_cast<int>(content::customerHappyStates().size());
    // With a single reaction the last index and the wrapped one would both be 0, and the final
    // check would prove nothing.
    ASSERT_GE(reactions, 3);
    // Starting on the last reaction means the very next advance has to wrap.
    eng::Prefs::setInt(game::keys::happyCustomerAnimIndex, reactions - 1);
    game::mainMenu_zavrel& m = open({.completed = 0, .level = 0, .customer = 0, .served = true});
    eng::Animator* anim = m.standedCustomerAnim.get();
    ASSERT_NE(anim, nullptr);
    frames(2);
    EXPECT_EQ(anim->currentState(), content::customerHappyStates().back());
    EXPECT_EQ(pref(game::keys::happyCustomerAnimIndex), reactions - 1) << "advanced only as the customer leaves";
    run(2.2f);
    EXPECT_EQ(pref(game::keys::happyCustomerAnimIndex), 0);
}

// The carrier is created in the persistent scene because open() loads the hub scene, and the
// drawing has to outlive that change. The hub then moves it under the body part of the customer's
// current pose.
TEST_F(HubTest, FinishedDrawingIsAttachedToTheServedCustomersBodyPart) {
    // A stand-in for the drawing scene's carrier: a screen canvas holding the drawing.
    eng::GameObject& carrierObj = engine.scenes().persistent().create("levelCanvas", eng::TransformKind::Rect);
    carrierObj.add<eng::Canvas>();
    auto& carrier = carrierObj.add<game::dontDestroyLevelScript>();
    eng::GameObject& drawing = carrierObj.addChild("drawing");
    carrier.canvasOBJ = *carrierObj.get<eng::Canvas>();
    carrier.levelObject = drawing;
    // Switched off here so that the later activeSelf check shows the hub turning the drawing on.
    drawing.setActive(false);
    frames(1);

    game::mainMenu_zavrel& m = open({.completed = 0, .level = 0, .customer = 0, .served = true});
    game::characterData* d = m.chr_data_stand_backup.get();
    ASSERT_NE(d, nullptr);
    // The pose decides which body part carries the tattoo. The lookup may yield no placement or
    // one without a body part, so both are asserted before use.
    const game::tattoPositionAndRotation* p = d->placement(d->poseToPlay);
    ASSERT_TRUE(p && p->bodyPart);
    ASSERT_TRUE(game::dontDestroyLevelScript::instance);
    EXPECT_EQ(carrierObj.parent(), p->bodyPart.get());
    // A canvas in World mode takes its place from its transform, so the drawing moves with the
    // body part it now hangs from.
    EXPECT_EQ(carrierObj.get<eng::Canvas>()->mode(), eng::Canvas::Mode::World);
    EXPECT_EQ(carrierObj.transform().localScale(), d->Canvas_Obj->transform().localScale());
    EXPECT_TRUE(drawing.activeSelf());
    EXPECT_EQ(drawing.transform().localScale(), (eng::Vec3{0.25f, 0.25f, 0.25f}));

    // It leaves with the customer.
    ASSERT_TRUE(waitFor([&] { return !m.leavingCustomer(); }, 6));
    // A few more frames pass before the check. The carrier is now a child of the customer's body,
    // so it is destroyed with the customer and the instance reference becomes empty.
    frames(40);
    EXPECT_FALSE(game::dontDestroyLevelScript::instance);
}

// Without the drawing scene's drawing (a hub started from a saved game) the served
// customer wears the tattoo drawn again from its level, in the colour the player saved.
TEST_F(HubTest, WithoutTheDrawingTheServedCustomerWearsTheSavedColours) {
    // Colours are stored as channels from 0 to 255. Here 204 / 255 is 0.8 and 51 / 255 is 0.2, the
    // values expected from the image below.
    eng::Prefs::setString("heartheart", "204,51,51");
    game::mainMenu_zavrel& m = open({.completed = 0, .level = 0, .customer = 0, .served = true});
    game::characterData* d = m.chr_data_stand_backup.get();
    ASSERT_TRUE(d && d->Canvas_Obj);
    eng::GameObject* tattoo = d->Canvas_Obj->find("paintedTattoo");
    ASSERT_TRUE(tattoo) << "the served tattoo is drawn on the canvas";
    eng::GameObject* heart = tattoo->find("heart");
    ASSERT_TRUE(heart && heart->get<eng::Image>());
    const eng::Color c = heart->get<eng::Image>()->color();
    EXPECT_NEAR(c.r, 0.8f, 0.01f);
    EXPECT_NEAR(c.g, 0.2f, 0.01f);
    EXPECT_NEAR(c.b, 0.2f, 0.01f);
}

TEST_F(HubTest, ToolsAreGrantedOnTheFirstLaunchAndOnDaysTwoThreeAndFive) {
    open({.completed = 0});
    EXPECT_EQ(pref(game::keys::assignTattooToolsFirstTime), 1);
    for (const char* tool : {"sketch_gun_1", "spray_1", "spunch_1"}) EXPECT_EQ(pref(tool), 1) << tool;
    // The second gun is still missing on day 1, so finding it later proves that day 2 granted it.
    EXPECT_EQ(pref("sketch_gun_2"), 0);

    // The completed count is one less than the day, so the rows are days 2 and 3. Tool indices
    // start at 0 while gun names start at 1: sketch_gun_2 has index 1.
    struct Case {
        int completed;
        const char* gun;
        int toolIndex;
    } cases[] = {{1, "sketch_gun_2", 1}, {2, "sketch_gun_3", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        open({.completed = c.completed});
        EXPECT_EQ(pref(c.gun), 1);
        EXPECT_EQ(pref(game::keys::tatto_sketch_tool_index), c.toolIndex);
        EXPECT_EQ(pref(game::keys::tatto_coloring_tool_index), c.toolIndex);
        // Once only: a choice made later in the shop survives another visit of that day.
        eng::Prefs::setInt(game::keys::tatto_sketch_tool_index, 7);
        // A repeated grant would put c.toolIndex back over the 7. The 7 also has to be an index
        // that exists, since entering the hub resets one past the tools to 0.
        open({.completed = c.completed});
        EXPECT_EQ(pref(game::keys::tatto_sketch_tool_index), 7);
    }

    // Day 5 stores its two guns on every visit.
    open({.completed = 4});
    // The first visit has already stored the gun. Clearing it means that only a second grant can
    // bring the 1 back.
    eng::Prefs::setInt("sketch_gun_9", 0);
    open({.completed = 4});
    EXPECT_EQ(pref("sketch_gun_9"), 1);
    EXPECT_EQ(pref("sketch_gun_10"), 1);
}

TEST_F(HubTest, CustomerWalksInAndThePlayButtonStartsTheDrawing) {
    game::mainMenu_zavrel& m = open({.completed = 0, .level = 2, .customer = 1});
    eng::GameObject* c = m.currentCustomer();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "customer_1");
    // Taken straight after the first frame, before the walk has got far, to compare with the place
    // where the customer stops.
    float startZ = c->transform().position().z;
    ASSERT_TRUE(waitFor([&] { return playButtonUp(); }));
    EXPECT_LT(c->transform().position().z, startZ) << "the customer came in from the door";
    eng::Vec3 at = c->transform().localPosition();
    EXPECT_NEAR(eng::Vec3::distance(at, m.walkPrefabDestinationPosition), 0, 1e-3);
    // The bubble pictures are indexed by main level, so level 2 shows entry 2.
    EXPECT_TRUE(shown(m.levelsGuess[2])) << "the bubble shows the wanted tattoo";
    EXPECT_EQ(m.dayText->text(), "DAY 1");

    tap(m.playBtn->gameObject());
    EXPECT_TRUE(game::GameManager::isPlayBtnClicked);
    EXPECT_EQ(game::GameManager::currentLevel, 2);
    // The scene does not change on the tap itself but after a short delay, which this wait covers.
    run(1.1f);
    EXPECT_EQ(active(), game::scenes::Gameplay);
}

TEST_F(HubTest, AfterAServedVipTheDaySixCustomerGetsTheSpecialPanel) {
    // Four completed days make today day 5, a VIP day. Serving it raises the count to 5, so the
    // next customer belongs to day 6, a multiple of 3 but not of 5.
    game::mainMenu_zavrel& m = open({.completed = 4, .level = 1, .customer = 4, .served = true});
    ASSERT_TRUE(waitFor([&] { return specialUp(); }));
    EXPECT_EQ(m.dayNumber(), 6);
    EXPECT_TRUE(shown(m.specialTattoosPanel));
    EXPECT_FALSE(shown(m.playBtn));
    EXPECT_FALSE(shown(m.guessImage));
}

TEST_F(HubTest, DayFifteenIsAVipDayNotASpecialDay) {
    // Fourteen completed days make today day 15, which divides by both 3 and 5.
    game::mainMenu_zavrel& m = open({.completed = 14});
    ASSERT_TRUE(waitFor([&] { return pressable(m.skipBtn); }));
    EXPECT_TRUE(shown(m.playBtn_vip));
    EXPECT_FALSE(shown(m.specialTattoosPanel));
    EXPECT_TRUE(shown(m.guessImage));
}

TEST_F(HubTest, SavedIndicesPastTheContentFallBackToZeroWithALogLine) {
    eng::Prefs::setInt(game::keys::assignTattooToolsFirstTime, 1);  // not a first launch
    // One index past the end, one below the start and one that is valid. They are stored before
    // open() because the hub checks them as it is entered.
    eng::Prefs::setInt(game::keys::tatto_sketch_tool_index, 42);
    eng::Prefs::setInt(game::keys::tatto_spray_tool_index, -1);
    eng::Prefs::setInt(game::keys::tatto_coloring_tool_index, 1);
    game::mainMenu_zavrel& m = open({.completed = 0, .level = 999, .customer = 99});
    ASSERT_NE(m.currentCustomer(), nullptr);
    EXPECT_EQ(m.currentCustomer()->name(), "customer_0");
    // The corrected level is held both by the hub and by GameManager, and the drawing scene is
    // started with the latter. The two must agree, or the bubble would show a different tattoo
    // from the one drawn.
    EXPECT_EQ(m.zavrelCurrentLevel, 0);
    EXPECT_EQ(game::GameManager::currentLevel, 0);
    EXPECT_TRUE(warned("customer index 99"));
    EXPECT_TRUE(warned("main level index 999"));
    EXPECT_EQ(pref(game::keys::tatto_sketch_tool_index), 0);
    EXPECT_EQ(pref(game::keys::tatto_spray_tool_index), 0);
    EXPECT_EQ(pref(game::keys::tatto_coloring_tool_index), 1) << "a tool that exists stays selected";
    EXPECT_TRUE(warned("tatto_sketch_tool_index 42"));
    // Repairing the indices is not enough by itself: the day must still reach the point where it
    // can be played.
    ASSERT_TRUE(waitFor([&] { return playButtonUp(); }));
}

TEST_F(HubTest, PoseButtonTurnsTheCustomerThroughItsPoses) {
    eng::Prefs::setInt("possesBtn", 1);  // the poses were unlocked by a video before
    game::mainMenu_zavrel& m = open({.completed = 0, .customer = 0});
    ASSERT_TRUE(waitFor([&] { return pressable(m.possesBtn); }));
    game::characterData* d = m.chr_data.get();
    ASSERT_NE(d, nullptr);
    // The loop below taps four times, so with exactly three poses the fourth tap must return to
    // the first one seen.
    ASSERT_EQ(d->poseCount(), 3);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // The static index names the pose that the coming tap will turn to, so it has to be read
        // before the tap moves it on.
        int next = game::characterData::posses_index;
        tap(m.possesBtn->gameObject());
        run(0.3f);
        seen.push_back(next);
        // Angles that differ by a full turn are equal. std::remainder brings the difference into
        // -180 to 180, so 359.8 against 0 counts as -0.2 and passes.
        EXPECT_NEAR(std::remainder(m.currentCustomer()->transform().localEulerAngles().y - d->poseAngle(next), 360.0f),
                    0, 0.5f);
    }
    EXPECT_EQ(seen[3], seen[0]) << "three poses go round";
    EXPECT_NE(seen[1], seen[0]);
}

// The gallery and the tool shop cover only the customer and its bubble; the decor store,
// whose panel stands where the flags button is, hides the button and puts it back.
TEST_F(HubTest, TheFlagsButtonOutlastsEveryPanel) {
    // Three completed days make today day 4, neither VIP nor special, so the ordinary play button
    // is the one to wait for.
    game::mainMenu_zavrel& m = open({.completed = 3});
    ASSERT_TRUE(waitFor([&] { return playButtonUp(); }));
    ASSERT_TRUE(shown(m.flagsBtn));
    // Each row knows how to open and close its own panel. The closing functions look up the
    // controller's instance when they are called, which is after the panel has been opened.
    struct Panel {
        const char* name;
        std::function<void()> open, close;
        bool hidesFlags;
    } panels[] = {
        {"gallery", [&] { m.openCatalogPanel(); }, [] { game::catalogController::instance->closeCatalogPanel(); }, false},
        {"tool shop", [&] { m.openShopPanel(); }, [] { game::shopController::instance->closeShopPanel(); }, false},
        {"decor store", [&] { m.storeBtnFun(); }, [] { game::decorStoreController::instance->closeStorePanelBG_Fun(); },
         true},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        p.open();
        // Time for the panel to finish opening, so that the checks see its settled state.
        run(3.0f);
        EXPECT_FALSE(shown(m.guessImage));
        EXPECT_EQ(shown(m.flagsBtn), !p.hidesFlags);
        p.close();
        ASSERT_TRUE(waitFor([&] { return playButtonUp(); }));
        run(1.5f);
        EXPECT_TRUE(shown(m.flagsBtn));
        EXPECT_TRUE(shown(m.guessImage));
    }
}

// The hub's buttons and labels keep clear of the screen's edges and of each other, the day
// label and the side buttons included, with the menu up and the customer served.
TEST_F(HubTest, TheMenuKeepsAMarginAndNothingCoversTheTopBar) {
    game::mainMenu_zavrel& m = open({.completed = 3});
    ASSERT_TRUE(waitFor([&] { return playButtonUp(); }));
    run(1.0f);  // the day label has come down
    struct Box {
        std::string name;
        float l, b, r, t;
    };
    // Corners 0 and 2 are opposite ones, lower left and upper right, which is enough to describe
    // an upright rectangle.
    auto box = [&](eng::GameObject* o) {
        eng::Vec3 c[4];
        o->rect().worldCorners(c);
        return Box{o->name(), c[0].x, c[0].y, c[2].x, c[2].y};
    };
    eng::GameObject* settings = find("settingsBtn");
    auto* wallet = game::dontDestroyScript::instance.get();
    ASSERT_TRUE(settings && wallet && wallet->cashBox);
    std::vector<Box> boxes{box(settings), box(wallet->cashBox.get()), box(m.dayPanel.get())};
    // These are object references while flagsBtn refers to a component, so its game object is
    // taken to give the list a single type.
    for (eng::GameObject* o : {m.showBtn_new.get(), m.storeBtn_new.get(), m.galleryBtn_new.get(),
                               m.noAdsBtn_new.get(), &m.flagsBtn->gameObject()})
        boxes.push_back(box(o));
    // The play area in design pixels, centred on the origin.
    const float halfW = 540, halfH = 960, margin = 12;
    // With the margin taken off, a box may reach from -528 to 528 across and up to 948 at the top.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.l, -halfW + margin);
        EXPECT_LE(a.r, halfW - margin);
        EXPECT_LE(a.t, halfH - margin);
        // Starting after i compares each pair once and never a box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            // Two boxes are apart when one ends before the other begins on at least one axis.
            // Touching counts as apart: a box ending at x = 100 does not cover one starting at x =
            // 100.
            const bool apart = a.r <= b.l || b.r <= a.l || a.t <= b.b || b.t <= a.b;
            EXPECT_TRUE(apart) << a.name << " covers " << b.name;
        }
    }
}

// The first served tattoo sends the player to the gallery: the overlay dims the studio and
// the ring sits on the gallery button, which still opens. Another panel puts the overlay
// away, so none opens without its close control.
TEST_F(HubTest, TheFirstServedTattooPointsAtTheGalleryWithoutTrappingAPanel) {
    game::mainMenu_zavrel& m = open({.completed = 0, .level = 0, .customer = 0, .served = true});
    ASSERT_TRUE(waitFor([&] { return dayIsReady(); }, 20));
    ASSERT_TRUE(waitFor([&] { return shown(m.shopTutorial); }, 3)) << "the tutorial comes with the menu";
    // Lets the ring reach its place before the distance is measured.
    run(0.6f);
    EXPECT_LT(eng::Vec3::distance(m.tutorialFocusPoint->transform().position(),
                                  m.galleryFocusPoint->transform().position()),
              1.0f);
    EXPECT_FALSE(m.shopTutorial->raycastTarget()) << "the button under the ring stays pressable";

    // pressable() takes a reference to a Button, so that component is fetched from the object
    // behind flagsBtn.
    eng::Ref<eng::Button> flags(m.flagsBtn->gameObject().get<eng::Button>());
    ASSERT_TRUE(waitFor([&] { return pressable(flags); }, 5));
    m.flagsBtnFun();
    // Checked with no frame in between: the overlay has to be gone as soon as the call returns,
    // not after a fade.
    EXPECT_FALSE(shown(m.shopTutorial));
    ASSERT_TRUE(waitFor([&] { return shown(m.flagsPanelCloseBtn); }, 3)) << "the flags panel can be closed";
}

}  // namespace
