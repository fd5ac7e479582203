// Flag tattoos and the special tattoo panel: which small tattoos are offered, choosing and
// unlocking them, the flags panel with its arrow preview on the customer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/TattooPictures.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/shop/unlockedColorScript.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/studio/StudioProgress.h"
#include "game/studio/characterData.h"
#include "studio/HubTestSupport.h"

namespace {

using game::StudioProgress;
using testsupport::HubTest;

// ---------------------------------------------------------------- the small tattoo choice

class SmallChoiceTest : public ::testing::Test {
protected:
    // The choice reads its served marks from the preferences, so marks left by an earlier test
    // would change which pictures come up here.
    void SetUp() override { eng::Prefs::install(nullptr); }
    const std::vector<std::string> names{"word_0", "word_1", "word_2", "word_3"};
};

// The scan takes the first two unserved names. When it finds fewer, the marks are cleared and a
// second scan from the start fills the side that is still empty, while a left choice already found
// is kept. With marks 1,1,0,1 the first scan gives left 2, and the scan after clearing gives right
// 0.
TEST_F(SmallChoiceTest, FirstTwoUnservedInListOrderAndAResetWhenFewerThanTwoAreLeft) {
    struct Case {
        std::vector<int> served;  // 1 = already served, per name
        int left, right;
        bool reset;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 1, false},
        {{1, 0, 1, 0}, 1, 3, false},
        {{1, 1, 0, 1}, 2, 0, true},  // one left: it stays on the left, the first comes on the right
        {{0, 1, 1, 1}, 0, 0, true},  // ...which is itself when it is the first
        {{1, 1, 1, 1}, 0, 1, true},
    };
    for (const Case& c : cases) {
        // Every name gets its mark written in each case, because the case before leaves either its
        // own marks or the zeros of a reset.
        for (size_t i = 0; i < names.size(); ++i) eng::Prefs::setInt(names[i], c.served[i]);
        StudioProgress::SmallChoice got = StudioProgress::chooseSmallTattoos(names);
        std::string where = "served " + std::to_string(c.served[0]) + std::to_string(c.served[1]) +
                            std::to_string(c.served[2]) + std::to_string(c.served[3]);
        EXPECT_EQ(got.left, c.left) << where;
        EXPECT_EQ(got.right, c.right) << where;
        EXPECT_EQ(got.reset, c.reset) << where;
        if (c.reset) {
            for (const auto& n : names) EXPECT_EQ(eng::Prefs::getInt(n), 0) << where << ": " << n;
        }
    }
}

// A side without a picture is reported as -1, so a caller has to check for it before using the
// value as an index.
TEST_F(SmallChoiceTest, EmptyAndSingleLists) {
    StudioProgress::SmallChoice none = StudioProgress::chooseSmallTattoos({});
    EXPECT_EQ(none.left, -1);
    EXPECT_EQ(none.right, -1);
    // A list of one that is served: the fresh scan fills the left choice only.
    eng::Prefs::setInt("word_0", 1);
    // Both sides do not become 0 here, unlike the marks 0,1,1,1 above. There the left choice came
    // from the first scan and the right from the second. Here the first scan finds nothing, so the
    // second one fills left with 0 and has no further name for the right.
    StudioProgress::SmallChoice one = StudioProgress::chooseSmallTattoos({"word_0"});
    EXPECT_EQ(one.left, 0);
    EXPECT_EQ(one.right, -1);
    EXPECT_TRUE(one.reset);
}

// The number runs from the first underscore to the next one or to the end, and that whole piece
// has to be digits. So "star_3_big" gives 3, while "word_7b" gives -1 instead of 7.
TEST(SmallLevelIndexTest, NumberAfterTheFirstUnderscore) {
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"word_7", 7}, {"word_12", 12}, {"star_3_big", 3}, {"word", -1}, {"word_", -1}, {"word_x", -1},
                 {"word_7b", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(StudioProgress::smallLevelIndexOf(c.name), c.index) << c.name;
}

// ---------------------------------------------------------------- the special panel

class SpecialPanelTest : public HubTest {
protected:
    // Two completed days make today day 3, the first special day. Level 1 matters too, because it
    // decides which main picture stands in the middle of the panel.
    game::mainMenu_zavrel& openDayThree() {
        game::mainMenu_zavrel& m = open({.completed = 2, .level = 1, .customer = 2});
        // ASSERT_TRUE can't be used in a function that returns a value, so a wait that fails is
        // reported here and the test still goes on.
        EXPECT_TRUE(waitFor([&] { return specialUp(); }));
        run(0.1f);
        return m;
    }
    // The picture is a child of its card. The press and the lock component belong to the card, so
    // tests go through the parent instead of the picture itself.
    eng::GameObject& card(eng::Ref<eng::Image>& picture) { return *picture->gameObject().parent(); }
};

TEST_F(SpecialPanelTest, OffersTwoUnservedSmallTattoosAroundTheMainOne) {
    // One small picture is marked as served below and two unserved ones must remain. With fewer
    // than three, the choice would reset the marks and offer picture 0 again.
    ASSERT_GE(content::TattooPictures::counts().small, 3);
    // This has to be stored before the hub opens, since the offer is made from the marks found at
    // that time. With 0 served, the scan gives 1 for the left and 2 for the right.
    eng::Prefs::setInt(content::TattooPictures::smallPicture(0), 1);
    game::mainMenu_zavrel& m = openDayThree();
    EXPECT_EQ(m.specialTattoo_1->sprite(), content::TattooPictures::smallPicture(1));
    EXPECT_EQ(m.specialTattoo_2->sprite(), content::TattooPictures::mainPicture(1));
    EXPECT_EQ(m.specialTattoo_3->sprite(), content::TattooPictures::smallPicture(2));
    EXPECT_FALSE(shown(m.playBtn)) << "the panel stands in for the menu";
}

TEST_F(SpecialPanelTest, ChoosingASmallTattooSendsItToTheDrawingScene) {
    game::mainMenu_zavrel& m = openDayThree();
    // The name is read before the tap, because the tap leads to another scene and the panel goes
    // away with this one.
    std::string name = m.specialTattoo_1->sprite();
    tap(card(m.specialTattoo_1));
    EXPECT_TRUE(game::GameManager::isPlayBtnClicked);
    EXPECT_TRUE(game::GameManager::isSmallLevelStart);
    EXPECT_EQ(game::GameManager::smallTattooName, name);
    // The level index isn't a separate choice: it is the number inside the picture's name, so name
    // and index must always agree.
    EXPECT_EQ(game::GameManager::smallLevel_levelIndex, StudioProgress::smallLevelIndexOf(name));
    run(1.1f);
    EXPECT_EQ(active(), game::scenes::Gameplay);
}

// The unlock lives only in the lock component of the loaded scene. Opening the hub again builds a
// new component, which starts locked, in contrast to a flag, whose unlock lasts.
TEST_F(SpecialPanelTest, LockedChoiceWaitsForAVideoAndLocksAgainNextVisit) {
    game::mainMenu_zavrel& m = openDayThree();
    auto* lock = card(m.specialTattoo_3).get<game::unlockedColorScript>();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isItemLocked);
    tap(card(m.specialTattoo_3));
    EXPECT_FALSE(game::GameManager::isPlayBtnClicked) << "no video network, so nothing plays";
    // The locked press still notes what the video is for. That string is set even though no video
    // can play.
    EXPECT_EQ(game::GameManager::unlockItemString, "watchVideoForSpecialLevel");

    // The reward arrives: the choice opens for this visit only.
    m.rewardedCallbackFun_forSpecialLevel();
    EXPECT_FALSE(lock->isItemLocked);
    tap(card(m.specialTattoo_3));
    EXPECT_TRUE(game::GameManager::isSmallLevelStart);

    // The tap above left the small tattoo flag set, and the new visit must not start with it. The
    // pointers taken so far belong to the scene about to be replaced, so the panel and its lock
    // are looked up again.
    game::GameManager::resetStatics();
    game::mainMenu_zavrel& again = openDayThree();
    auto* lockAgain = card(again.specialTattoo_3).get<game::unlockedColorScript>();
    ASSERT_NE(lockAgain, nullptr);
    EXPECT_TRUE(lockAgain->isItemLocked);
}

TEST_F(SpecialPanelTest, ClosingBringsBackTheMenuAndTheMainTattoo) {
    game::mainMenu_zavrel& m = openDayThree();
    tap(*m.crossBtnSpecialLevel);
    // The menu returns some time after the press, so the states below are read only once the play
    // button can be pressed.
    ASSERT_TRUE(waitFor([&] { return playButtonUp(); }, 5));
    EXPECT_FALSE(shown(m.specialTattoosPanel));
    EXPECT_TRUE(shown(m.guessImage));
    // The tattoo worn by the customer is a separate object from the picture in the bubble, so both
    // have to be checked after closing.
    auto* seq = m.chr_data->levelTattooSequence_OBJ.get();
    ASSERT_NE(seq, nullptr);
    EXPECT_TRUE(seq->mainLevelObj->activeSelf());
}

// ---------------------------------------------------------------- flags

class FlagsTest : public HubTest {
protected:
    // Day 2 is neither a VIP nor a special day, so the normal menu with its play button comes up
    // and the flags button can be pressed from there.
    game::mainMenu_zavrel& openFlagsPanel() {
        game::mainMenu_zavrel& m = open({.completed = 1, .level = 1, .customer = 1});
        eng::Button* b = nullptr;
        // The button is looked up again on each step, as it may not be there at first. A tap
        // before it is interactable would be lost, so the wait asks for that as well.
        EXPECT_TRUE(waitFor([&] {
            b = m.flagsBtn ? m.flagsBtn->gameObject().get<eng::Button>() : nullptr;
            return playButtonUp() && b && b->isInteractable() && m.flagsBtn->isActiveAndEnabled();
        }));
        // A wait that ran out has already been reported, and this check keeps the failed test from
        // going through a null pointer.
        if (b) tap(b->gameObject());
        EXPECT_TRUE(waitFor([&] { return m.falgs_scroll_rect && m.falgs_scroll_rect->isActiveAndEnabled(); }, 4));
        return m;
    }
    // The sequence belongs to the current customer, so this may be called only while the hub has
    // one.
    game::LevelTattooSequence& tattoos() { return *hub().chr_data->levelTattooSequence_OBJ; }
    int previewed() {
        int shownAt = -1;
        auto& flags = tattoos().flagLevels;
        // Empty slots are passed over but still counted, so the result is a position in flagLevels
        // itself.
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i] && flags[i]->activeSelf()) shownAt = shownAt < 0 ? static_cast<int>(i) : -2;
        return shownAt;  // -1 none, -2 more than one
    }
};

TEST_F(FlagsTest, DayTwoFlagsButtonOpensThePanelWithTheFirstFlagPreviewed) {
    ASSERT_GE(content::TattooPictures::counts().flags, 2);
    game::mainMenu_zavrel& m = openFlagsPanel();
    EXPECT_TRUE(shown(m.flagsPanel));
    EXPECT_FALSE(shown(m.playBtn));
    EXPECT_FALSE(tattoos().mainLevelObj->activeSelf()) << "the wanted tattoo makes room for the flag";
    EXPECT_EQ(previewed(), 0);
}

TEST_F(FlagsTest, PreviewFollowsTheListAsItScrolls) {
    game::mainMenu_zavrel& m = openFlagsPanel();
    // The centre is taken once, before the drag. The button moves along with the list, so
    // measuring it again would make the pointer chase it.
    eng::Vec2 mid = centreOf(*m.flagsDrawingBtn[0]);
    input.injectPointer(0, eng::PointerPhase::Down, mid);
    engine.step();
    // Ten moves of 25 units, one per frame, carry the pointer 250 units to the left, which is far
    // enough for the second flag to take over the preview.
    for (int i = 1; i <= 10; ++i) {
        input.injectPointer(0, eng::PointerPhase::Move, {mid.x - 25.0f * i, mid.y});
        engine.step();
    }
    frames(10);  // held still, so the list does not glide on
    // The release happens exactly where the last move ended (10 × 25 = 250), so it adds no
    // movement of its own.
    input.injectPointer(0, eng::PointerPhase::Up, {mid.x - 250, mid.y});
    run(0.6f);
    EXPECT_EQ(previewed(), 1);
}

TEST_F(FlagsTest, PressingAFlagPlaysItAndItsReturnMarksTheFlagsButton) {
    game::mainMenu_zavrel& m = openFlagsPanel();
    tap(*m.flagsDrawingBtn[0]);
    EXPECT_TRUE(game::GameManager::isFlagsLevel);
    EXPECT_EQ(game::GameManager::flagsLevel_index, 0);
    EXPECT_TRUE(game::GameManager::isPlayBtnClicked);
    run(1.1f);
    EXPECT_EQ(active(), game::scenes::Gameplay);

    // No statics are reset in between. The flag level set by the tap is still there, and it is
    // what makes this return count as a finished flag instead of a main tattoo.
    open({.completed = 1, .level = 1, .customer = 1, .served = true});
    run(0.2f);
    EXPECT_EQ(pref(game::keys::isFlagsButtonDropped), 1);
    // A flag uses up the day but not the wanted main tattoo, so the saved level stays at the 1 it
    // was opened with.
    EXPECT_EQ(pref(game::keys::zavrelCurrentLevel), 1);
}

TEST_F(FlagsTest, LockedFlagOpensForGoodAfterItsVideo) {
    game::mainMenu_zavrel& m = openFlagsPanel();
    // A flag counts as lockable when it has the lock component, whatever its state, and the last
    // such flag is used. Whether it is really locked is checked separately below.
    int lockable = -1;
    for (size_t i = 0; i < m.flagsDrawingBtn.size(); ++i)
        if (m.flagsDrawingBtn[i]->get<game::unlockedColorScript>()) lockable = static_cast<int>(i);
    ASSERT_GE(lockable, 0) << "the content has a locked flag";
    auto* lock = m.flagsDrawingBtn[static_cast<size_t>(lockable)]->get<game::unlockedColorScript>();
    EXPECT_TRUE(lock->isItemLocked);

    // The handler is called directly, so the flag doesn't have to be scrolled into view. The
    // reward callback takes no index, so it must come after this call, which names the flag.
    m.flagsDrawingBtnFun(lockable);
    EXPECT_FALSE(game::GameManager::isPlayBtnClicked);
    m.rewardedCallBack_flags();
    EXPECT_FALSE(lock->isItemLocked);
    EXPECT_FALSE(lock->watchAdImg->activeSelf());

    // A later visit finds it open.
    game::GameManager::resetStatics();
    game::mainMenu_zavrel& again = openFlagsPanel();
    EXPECT_FALSE(again.flagsDrawingBtn[static_cast<size_t>(lockable)]->get<game::unlockedColorScript>()->isItemLocked);
}

TEST_F(FlagsTest, ClosingThePanelBringsBackTheMenu) {
    game::mainMenu_zavrel& m = openFlagsPanel();
    // The close button can appear later than the panel, so the tap has to wait for it.
    ASSERT_TRUE(waitFor([&] { return shown(m.flagsPanelCloseBtn); }, 2));
    tap(*m.flagsPanelCloseBtn);
    ASSERT_TRUE(waitFor([&] { return playButtonUp(); }, 5));
    EXPECT_FALSE(shown(m.flagsPanel));
    EXPECT_EQ(previewed(), -1);
    EXPECT_TRUE(tattoos().mainLevelObj->activeSelf());
}

}  // namespace
