// The decor store: upgrade rows (display, cash and video purchase, MAX), the styles they
// apply with their effects, the saved styles applied at hub start, and opening and
// closing the store from the hub.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/HubShops.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/shop/DecorCatalog.h"
#include "game/shop/HubPanels.h"
#include "game/shop/decorStoreController.h"
#include "game/shop/storeTupleData.h"
#include "support/SceneTestFixture.h"

namespace {

namespace keys = game::keys;
using game::decorStoreController;
using game::storeTupleData;

// Builds a small scene holding just a camera, a canvas and the hub shops. The hub's own reactions
// are replaced by hooks that count calls or record the last value, so tests can see what the store
// asks of the hub without the hub being there.
class DecorTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The prices and colours expected below are those of the built-in table.
        game::DecorCatalog::useBuiltIn();
        // The builder runs on each load, so camera and shops always refer to the latest scene. It
        // captures this fixture, which is why each test registers it again.
        eng::SceneManager::registerScene("decor-test", [this](eng::Scene& sc) {
            eng::GameObject& camObj = sc.create("Main Camera");
            camera = &camObj.add<eng::Camera>();
            eng::GameObject& canvas = content::ui::canvas(sc, "HubCanvas", 0);
            content::HubShopsSetup setup(canvas);
            setup.camera = camera.get();
            setup.hooks.showButtonsForMainMenu = [this] { ++menuShown; };
            setup.hooks.hideMainMenuButtons = [this] { ++menuHidden; };
            setup.hooks.showStudioCast = [this](bool on) { castShown = on; };
            setup.hooks.showStoreSpeechText = [this] { ++bubbles; };
            shops = content::addHubShops(setup);
        });
    }

    // The wallet is saved before the load, so the rows find it when they first work out their
    // display. The two frames let the components start and apply the saved styles. The returned
    // reference belongs to this load; the next call builds another scene.
    decorStoreController& hub(int wallet = 0) {
        eng::Prefs::setInt(keys::myWalletPoints, wallet);
        load("decor-test");
        frames(2);
        return *shops.decor.get();
    }
    // Opens the store and the wall list, as a player does.
    decorStoreController& openStore(int wallet) {
        auto& d = hub(wallet);
        d.storeBtnFun();
        // Opening is a timed sequence that takes about two seconds, so the wait covers it with
        // some room.
        run(2.6f);
        return d;
    }
    // Row 0 is walls, 1 floors and 2 tables. A wrong index throws instead of reading past the end.
    storeTupleData& row(decorStoreController& d, int i) { return *d.rows.at(static_cast<size_t>(i)).get(); }
    // Looks at the object's own switch, not its parents', and counts an empty reference as hidden.
    bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
    int wallet() { return eng::Prefs::getInt(keys::myWalletPoints); }

    eng::Ref<eng::Camera> camera;
    content::HubShops shops;
    int menuShown = 0, menuHidden = 0, bubbles = 0;
    bool castShown = true;
};

// Rows: walls 150 / 400 / 900, floors 100 / 350 / 800, tables 200 / 500 / 1000.
TEST_F(DecorTest, ARowOffersCashWhenTheWalletCoversItsNextLevelAndVideoOtherwise) {
    // The saved level n selects price n, counted from 0, and is labelled LVL n + 1: level 1 shows
    // LVL 2 at 400. Wallets of 150 and 149 stand on either side of the first price, so a wallet
    // equal to the price must count as enough.
    struct Case {
        int wallet;
        int level;  // wall row
        bool cash;
        std::string lvl, price;
    } cases[] = {{150, 0, true, "LVL 1", "150"}, {149, 0, false, "LVL 1", ""}, {400, 1, true, "LVL 2", "400"},
                 {5000, 2, true, "LVL 3", "900"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallet);
        // Saved before the store is loaded, since each case builds a fresh scene that reads the
        // level from the preferences.
        eng::Prefs::setInt("wallDecorLevel", c.level);
        auto& d = openStore(c.wallet);
        auto& r = row(d, 0);
        EXPECT_EQ(r.lvlText->text(), c.lvl);
        EXPECT_EQ(shown(r.bucksPanel), c.cash);
        EXPECT_EQ(shown(r.upgradeBtn), !c.cash);
        // The icon belongs to both offers; it goes away only at MAX.
        EXPECT_TRUE(shown(r.upgradeBtn_icon));
        if (c.cash) {
            EXPECT_EQ(r.BucksBtnText->text(), c.price);
        }
    }
}

TEST_F(DecorTest, BuyingWithExactCashAppliesTheNextStyleAndSwitchesUnaffordableRowsToVideo) {
    auto& d = openStore(150);
    ASSERT_TRUE(shown(row(d, 1).bucksPanel)) << "floors at 100 are affordable with 150";
    d.wallSelectionFun();
    // The list has to slide into place before its button can be tapped.
    run(0.4f);
    tap(*row(d, 0).bucksPanel);
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(eng::Prefs::getInt("wallDecorLevel"), 1);
    EXPECT_EQ(eng::Prefs::getInt(keys::selectedWall), 1);
    EXPECT_EQ(row(d, 0).lvlText->text(), "LVL 2");
    // With 0 left, even the floors at 100, affordable a moment ago, must switch. A purchase
    // therefore refreshes all three rows, not just the one bought from.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(shown(row(d, i).bucksPanel)) << i;
        EXPECT_TRUE(shown(row(d, i).upgradeBtn)) << i;
    }
    // The change effect: the panel waits for the sweep, then the old wall goes.
    EXPECT_FALSE(d.storeSelectionPanel->get<eng::CanvasGroup>()->interactable());
    EXPECT_TRUE(d.walls[0]->gameObject().activeSelf());
    EXPECT_TRUE(d.fillingSOund->isPlaying());
    // The sweep ends within this time; only then is the panel usable again and the old wall
    // switched off.
    run(0.7f);
    EXPECT_TRUE(d.storeSelectionPanel->get<eng::CanvasGroup>()->interactable());
    EXPECT_FALSE(d.walls[0]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(d.walls[1]->fillAmount(), 1);
    EXPECT_TRUE(d.walls_selected[1]->gameObject().activeSelf());
    const eng::Color want = game::DecorCatalog::current().of(game::DecorItem::Wall).cameraColours[1];
    EXPECT_NEAR(camera->backgroundColor().r, want.r, 1e-3f);
}

TEST_F(DecorTest, ARowAtItsLastLevelShowsMaxAndCannotBeBought) {
    // Three prices mean three upgrades, so level 3 is the last. The large wallet rules out lack of
    // money as the reason for the missing offer.
    eng::Prefs::setInt("tableDecorLevel", 3);
    eng::Prefs::setInt(keys::selectedTable, 3);
    auto& d = openStore(99999);
    auto& r = row(d, 2);
    EXPECT_EQ(r.lvlText->text(), "MAX");
    EXPECT_FALSE(shown(r.bucksPanel));
    EXPECT_FALSE(shown(r.upgradeBtn_icon));
    EXPECT_FALSE(shown(r.upgradeBtn_videoIcon));
    EXPECT_FALSE(r.upgradeBtn->get<eng::Button>()->interactable());
    // Called directly, past the disabled button, to show that the method itself refuses: no money
    // is taken and the level does not rise.
    r.upgradeFun();
    EXPECT_EQ(wallet(), 99999);
    EXPECT_EQ(eng::Prefs::getInt("tableDecorLevel"), 3);
    EXPECT_EQ(eng::Prefs::getInt(keys::selectedTable), 3);
}

TEST_F(DecorTest, TheVideoControlWaitsForTheRewardWhichAppliesTheStyle) {
    auto& d = openStore(0);
    auto& r = row(d, 1);  // floors
    d.floorSelectionFun();
    run(0.4f);
    ASSERT_TRUE(shown(r.upgradeBtn));
    tap(*r.upgradeBtn);  // no ad network: the request goes nowhere
    // The request leaves a note of what the reward is for and which row asked, so that the reward
    // can find its way back. The level stays at 0 until then.
    EXPECT_EQ(game::GameManager::unlockItemString, "watchVideoForDecor");
    EXPECT_EQ(game::GameManager::storeTupleData_OBJ.get(), &r.gameObject());
    EXPECT_EQ(eng::Prefs::getInt("floorDecorLevel"), 0);
    // Raises the level, applies the style and clears the remembered row, so the same request
    // cannot be answered twice through it.
    r.changeDecor_callBackFun();  // as the reward would
    EXPECT_EQ(eng::Prefs::getInt("floorDecorLevel"), 1);
    EXPECT_EQ(eng::Prefs::getInt(keys::selectedFloor), 1);
    EXPECT_FALSE(game::GameManager::storeTupleData_OBJ);
    EXPECT_EQ(wallet(), 0);
}

TEST_F(DecorTest, SavedStylesAreAppliedAtHubStartWithoutEffects) {
    eng::Prefs::setInt(keys::selectedWall, 2);
    eng::Prefs::setInt(keys::selectedFloor, 3);
    eng::Prefs::setInt(keys::selectedTable, 1);
    auto& d = hub();
    EXPECT_TRUE(d.isStoreInfoStart);
    // Walls and tables show one style by switching objects on and off, while floors are told apart
    // by their alpha. Style 0 is the basic look and 1 to 3 are the upgrades, hence four of each.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.walls[i]->gameObject().activeSelf(), i == 2) << i;
        EXPECT_EQ(d.tables[i]->activeSelf(), i == 1) << i;
    }
    EXPECT_FLOAT_EQ(d.walls[2]->fillAmount(), 1);
    EXPECT_FLOAT_EQ(d.floors[3]->fillAmount(), 1);
    EXPECT_FLOAT_EQ(d.floors[3]->alpha(), 1);
    EXPECT_FLOAT_EQ(d.floors[0]->alpha(), 0) << "the other floors have faded out";
    const eng::Color want = game::DecorCatalog::current().of(game::DecorItem::Wall).cameraColours[2];
    EXPECT_NEAR(camera->backgroundColor().b, want.b, 1e-3f);
    // A purchase plays a sound and blocks the panel during its sweep; restoring a saved style must
    // do neither.
    EXPECT_FALSE(d.fillingSOund->isPlaying());
    EXPECT_FALSE(d.wallChangingParticles->isPlaying());
    EXPECT_TRUE(d.storeSelectionPanel->get<eng::CanvasGroup>()->interactable());
}

TEST_F(DecorTest, BasicStylesShowNoAppliedMarkAndOutOfRangeStylesFallBack) {
    // Valid styles run from 0 to 3. The fallback is also written back, so the saved value is
    // repaired and not just ignored for this run.
    eng::Prefs::setInt(keys::selectedWall, 7);
    auto& d = hub();
    EXPECT_EQ(eng::Prefs::getInt(keys::selectedWall), 0);
    EXPECT_TRUE(d.walls[0]->gameObject().activeSelf());
    // Entries may be empty, as a basic style needs no mark, so an empty one counts as not shown.
    for (auto& m : d.walls_selected) EXPECT_TRUE(!m || !m->gameObject().activeSelf());
    const eng::Color want = game::DecorCatalog::current().of(game::DecorItem::Wall).cameraColours[0];
    EXPECT_NEAR(camera->backgroundColor().g, want.g, 1e-3f);
}

TEST_F(DecorTest, OpeningAndClosingTheStoreHidesAndBringsBackTheStudio) {
    auto& d = hub();
    d.storeBtnFun();
    EXPECT_EQ(menuHidden, 1);
    // The menu is hidden at once, the cast by about 1 s, and the panel is in place by about 2 s.
    run(1.05f);
    EXPECT_FALSE(castShown);
    run(1.0f);
    ASSERT_TRUE(shown(d.storeSelectionPanel));
    EXPECT_NEAR(d.storeSelectionPanel->rect().anchoredPosition().y, d.panelOpenY, 0.01f);
    EXPECT_TRUE(shown(d.storeCloseBtn));

    d.wallSelectionFun();
    run(0.35f);
    EXPECT_NEAR(d.wallPanel->rect().anchoredPosition().y, d.listShownY, 0.01f);
    EXPECT_TRUE(shown(d.tickBtn_scroller));
    d.scrollerTickBtnFun();
    run(0.35f);
    EXPECT_NEAR(d.optionsPanel->rect().anchoredPosition().y, d.optionsShownY, 0.01f);

    tap(*d.storeCloseBtn);
    // Closing runs in the same staged way: the panel goes first, and the cast and menu return
    // about a second later.
    run(0.35f);
    EXPECT_FALSE(shown(d.storeSelectionPanel));
    run(1.1f);
    EXPECT_TRUE(castShown);
    EXPECT_EQ(menuShown, 1);
}

TEST_F(DecorTest, TheGatedGroupOnlyShowsTheSpeechBubbleOnTheFirstThreeDays) {
    eng::Prefs::setInt(keys::ForceWorking, 2);
    // The day is the saved top level plus 1. Days 3 and 4 lie on either side of the limit.
    for (int day : {1, 3, 4}) {
        SCOPED_TRACE(day);
        eng::Prefs::setInt(keys::topLevelNumber, day - 1);
        // The fixture is shared by all the cases, so the counters must be cleared for each one.
        bubbles = menuHidden = 0;
        auto& d = hub();
        // Goes through the panel group, which applies the day limit, and not straight to the store
        // as the other tests do.
        shops.panels->storeBtnFun();
        EXPECT_EQ(bubbles, day <= 3 ? 1 : 0);
        EXPECT_EQ(menuHidden, day <= 3 ? 0 : 1);
        run(2.6f);
        EXPECT_EQ(shown(d.storeSelectionPanel), day > 3);
    }
}

TEST(DecorTableTest, AMalformedItemKeepsItsBuiltInEntry) {
    std::string error;
    // Each item is accepted or refused as a whole. Walls are taken although they give no styles;
    // floors have too few styles; one bad price makes tables lose the valid 5 as well.
    auto t = game::DecorCatalog::parse(
        R"({"walls": {"prices": [1, 2, 3], "cameraColours": ["#000000", "#ffffff", "#ff0000", "#00ff00"]},
            "floors": {"styles": ["only one"]},
            "tables": {"prices": [5, "x"]}})",
        &error);
    EXPECT_EQ(t.of(game::DecorItem::Wall).prices, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(t.of(game::DecorItem::Wall).cameraColours[2].r, 1);
    EXPECT_EQ(t.of(game::DecorItem::Floor).styles.size(), 4u);
    EXPECT_EQ(t.of(game::DecorItem::Table).prices, (std::vector<int>{200, 500, 1000}));
    // The error names each refused item.
    EXPECT_NE(error.find("floors"), std::string::npos);
    EXPECT_NE(error.find("tables"), std::string::npos);
    // Text that is not JSON at all still yields a complete table.
    auto broken = game::DecorCatalog::parse("{{{", &error);
    EXPECT_EQ(broken.of(game::DecorItem::Wall).rowKey, "wallDecorLevel");
    for (auto item : {game::DecorItem::Wall, game::DecorItem::Floor, game::DecorItem::Table})
        EXPECT_GE(game::DecorCatalog::builtIn().of(item).styles.size(), 4u);
}

}  // namespace
