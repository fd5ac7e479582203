// The tool shop played through its panel: buying with cash, selecting, the locked and
// video tools, tabs, and the tool table it is built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/HubShops.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/shop/HubPanels.h"
#include "game/shop/PenShop.h"
#include "game/shop/ToolCatalog.h"
#include "game/shop/shopButtonOptions.h"
#include "game/shop/shopController.h"
#include "game/shop/unlockedColorScript.h"
#include "support/GameTestFixture.h"
#include "support/SceneTestFixture.h"

namespace {

namespace keys = game::keys;
using game::ToolKind;

// Plays the tool shop through its panel and checks what it leaves in the preferences, the wallet
// and the visible controls. The fixture loads the tool table, registers the panel template and
// then a scene that instantiates it; open() saves a wallet, loads that scene and waits out the
// opening. The tests meet the shop through shared state: the current ToolCatalog, the preferences
// and shopController::instance. What the shop reads as it starts has to be saved before open().
// The table tests at the end need no scene, and the last one puts the shipped table back as the
// current one.
const std::string kToolTable = std::string(TS_ASSET_DIR) + "/data/shop_tools.json";

class ShopTest : public testsupport::SceneTest {
protected:
    // The table and the panel template have to be in place before a test loads the scene. If the
    // table fails to load, the ASSERT ends the setup and the test body does not run.
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(game::ToolCatalog::loadFrom(kToolTable));
        content::registerShopPanelTemplate();
        // The builder runs when the scene is loaded, so a second open() in one test gets a new
        // panel that reads the preferences afresh.
        eng::SceneManager::registerScene("shop-test", [](eng::Scene& sc) {
            eng::GameObject& canvas = content::ui::canvas(sc, "HubCanvas", 0);
            // The pointer is dereferenced on the next line, so the template must have been
            // registered by then.
            const eng::Template* t = eng::Resources::load(game::HubPanels::kShopTemplate);
            eng::Resources::instantiate(*t, canvas);
        });
        // A player on day 4 with the starting tools.
        eng::Prefs::setInt(keys::topLevelNumber, 3);
        // The keys count from 1 and the lists from 0: "sketch_gun_4" is index 3, the first gun
        // this player does not own.
        for (const char* k : {"sketch_gun_1", "sketch_gun_2", "sketch_gun_3", "spray_1", "spunch_1"})
            eng::Prefs::setInt(k, 1);
    }
    // One test installs a sink that captures a vector from its own body by reference. The sink is
    // emptied first, so nothing logged during the base teardown reaches a vector that is gone.
    void TearDown() override {
        eng::Log::setSink({});
        SceneTest::TearDown();
    }

    // Returns the panel of the latest load. A reference from an earlier open() belongs to the
    // scene that was replaced, so use only the newest one.
    game::shopController& open(int wallet = 0) {
        // Saved before the load, so the panel already finds this cash as it starts.
        eng::Prefs::setInt(keys::myWalletPoints, wallet);
        load("shop-test");
        auto* shop = game::shopController::instance.get();
        EXPECT_TRUE(shop);
        shop->openShopPanel();
        run(2.0f);  // the gun list has risen and scrolls
        return *shop;
    }
    // The index counts from 0 within its own list, and at() throws on an index past the end
    // instead of reading stray memory.
    game::shopButtonOptions& tool(game::shopController& s, ToolKind k, int i) {
        auto& list = k == ToolKind::Gun ? s.gunsBtns : k == ToolKind::Spray ? s.sprayBtns : s.spunchBtns;
        return *list.at(static_cast<size_t>(i)).get();
    }
    // Goes through a tap on the tool's own object, as a player would, where selectGunBtn() calls
    // the controller directly.
    void pick(game::shopController& s, ToolKind k, int i) { tap(tool(s, k, i).gameObject()); }
    // An object under a hidden parent counts as hidden, and so does an empty reference. A check
    // that something is not shown therefore passes for an unwired control too; pair it with one
    // that it is shown.
    bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    // The placeholder makes an unwired label fail the comparison with a readable message instead
    // of dereferencing null.
    std::string text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    int wallet() { return eng::Prefs::getInt(keys::myWalletPoints); }
};

// gun 4 (index 3) is sold for 400.
TEST_F(ShopTest, BuyingWithCashChargesOnlyWhenTheWalletCoversThePrice) {
    // One short of the price, exactly the price, and more: 399 stays 399, 400 - 400 leaves 0, 1000
    // - 400 leaves 600.
    struct Case {
        int wallet;
        bool bought;
        int left;
    } cases[] = {{399, false, 399}, {400, true, 0}, {1000, true, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallet);
        // The preferences outlast the reload within this loop. Without this line the 1000 case
        // would find the gun already bought by the 400 case and show no price.
        eng::Prefs::setInt("sketch_gun_4", 0);
        auto& s = open(c.wallet);
        pick(s, ToolKind::Gun, 3);
        auto& gun = tool(s, ToolKind::Gun, 3);
        // Fatal because the button is dereferenced for the tap below.
        ASSERT_TRUE(shown(gun.rewardBtnWithPoints));
        EXPECT_EQ(text(gun.totalCashText), "400");
        tap(*gun.rewardBtnWithPoints);
        EXPECT_EQ(wallet(), c.left);
        EXPECT_EQ(eng::Prefs::getInt("sketch_gun_4"), c.bought ? 1 : 0);
        // Select and buy are exclusive: the purchase swaps one for the other without the gun being
        // picked again.
        EXPECT_EQ(shown(gun.selectBtn), c.bought);
        EXPECT_EQ(shown(gun.rewardBtnWithPoints), !c.bought);
        EXPECT_EQ(shown(s.gunsBtns_locks[3]), !c.bought) << "the padlock goes with the purchase";
        EXPECT_EQ(shown(s.noCashText), !c.bought);
    }
}

// The wallet holds 100 against a price of 400, so the tap on the price is refused and only the
// feedback runs.
TEST_F(ShopTest, ShortOfCashShakesThePriceForASecondAndBuysNothing) {
    auto& s = open(100);
    pick(s, ToolKind::Gun, 3);
    tap(*tool(s, ToolKind::Gun, 3).rewardBtnWithPoints);
    ASSERT_TRUE(s.cashBtnAnim);
    // The shake is seen through the animator's enabled flag, which the shop turns on at the
    // refusal and off again together with the message.
    EXPECT_TRUE(s.cashBtnAnim->enabled());
    EXPECT_TRUE(shown(s.noCashText));
    // A tenth more than the second the shake lasts, so the check does not fall on the very frame
    // where it ends.
    run(1.1f);
    EXPECT_FALSE(s.cashBtnAnim->enabled());
    EXPECT_FALSE(shown(s.noCashText));
    EXPECT_EQ(wallet(), 100);
}

// 5000 would cover the 400 easily, so an unchanged wallet can only come from the cleared cursor
// and not from a lack of cash.
TEST_F(ShopTest, BuyRightAfterOpeningATabCostsNothingAndBuysNothing) {
    auto& s = open(5000);
    pick(s, ToolKind::Gun, 3);
    s.openSprayTab();
    s.openGunsTab();  // the cursor is cleared: gun 4 is no longer "under" it
    EXPECT_EQ(s.cursorTool(), nullptr);
    // Called directly, with no button in between: with a null cursor tool both this and the select
    // call below must do nothing.
    s.unlockItemFromCash();
    EXPECT_EQ(wallet(), 5000);
    EXPECT_EQ(eng::Prefs::getInt("sketch_gun_4"), 0);
    s.global_selectBtnFun();
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_sketch_tool_index), 0) << "select needs a tool picked after the tab opened";
}

// The wallet would cover the 250, so the unchanged 1000 shows that ownership stops the charge.
TEST_F(ShopTest, AnOwnedToolOffersSelectAndIsNeverChargedAgain) {
    auto& s = open(1000);
    pick(s, ToolKind::Gun, 1);  // gun 2: owned, sold for 250 to those who lack it
    auto& gun = tool(s, ToolKind::Gun, 1);
    EXPECT_TRUE(shown(gun.selectBtn));
    EXPECT_FALSE(shown(gun.rewardBtnWithPoints));
    EXPECT_FALSE(shown(s.gunsBtns_locks[1]));
    // Hiding the buy button is not the only guard; the purchase method itself has to check that
    // the tool is owned.
    s.unlockItemFromCash();  // even asked for directly
    EXPECT_EQ(wallet(), 1000);

    // No tool index has been saved in this test, so index 0 counts as the selected gun.
    pick(s, ToolKind::Gun, 0);  // the selected gun shows the selected badge
    EXPECT_TRUE(shown(tool(s, ToolKind::Gun, 0).selectedBtn));
    EXPECT_FALSE(shown(tool(s, ToolKind::Gun, 0).selectBtn));
}

// Buying and selecting are separate taps outside the tutorial: the first makes the gun owned, the
// second stores its index.
TEST_F(ShopTest, SelectingAfterBuyingStoresTheToolAndMovesTheTick) {
    auto& s = open(400);
    pick(s, ToolKind::Gun, 3);
    tap(*tool(s, ToolKind::Gun, 3).rewardBtnWithPoints);
    tap(*tool(s, ToolKind::Gun, 3).selectBtn);
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_sketch_tool_index), 3);
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_coloring_tool_index), 3) << "a gun draws and colours";
    EXPECT_TRUE(shown(tool(s, ToolKind::Gun, 3).selectedBtn));
    // Walks all ten guns, so a tick left behind on the old gun fails as surely as one missing on
    // the new gun.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(s.gunsBtns_tick[i]), i == 3) << i;

    // A spray writes only its own index.
    eng::Prefs::setInt("spray_2", 1);
    // The spray is granted while the shop is already open, so its ownership has to be read when
    // the tab opens or the tool is picked, not just once at the start.
    s.openSprayTab();
    pick(s, ToolKind::Spray, 1);
    tap(*tool(s, ToolKind::Spray, 1).selectBtn);
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_spray_tool_index), 1);
    // Still the gun chosen above: the spray's index 1 must not overwrite it.
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_sketch_tool_index), 3);
}

TEST_F(ShopTest, LockedGunsHideTheirSpecsUntilTheStudioGrantsThem) {
    auto& s = open();
    // Index 8 is gun 9. Selecting a locked tool is allowed; it describes the tool without offering
    // it.
    s.selectGunBtn(8);
    auto& gun = tool(s, ToolKind::Gun, 8);
    EXPECT_EQ(text(gun.toolNameText), "??");
    EXPECT_EQ(text(gun.speedText), "??");
    EXPECT_TRUE(shown(gun.lockedBtn));
    // A locked tool has no price button, so cash cannot get round the lock.
    EXPECT_FALSE(shown(gun.rewardBtnWithPoints));
    EXPECT_TRUE(shown(s.gunsBtns_locks[8]));

    // Day 5: guns 9 and 10 are owned, and the shop drops their padlocks as it starts.
    eng::Prefs::setInt(keys::topLevelNumber, 4);
    // The day and the ownership are separate preferences. The day is saved counting from 0, so day
    // 5 is 4, and the guns have to be granted by hand here.
    eng::Prefs::setInt("sketch_gun_9", 1);
    eng::Prefs::setInt("sketch_gun_10", 1);
    // Reloads the scene, so `s` and `gun` from the first visit must not be used below this point.
    auto& again = open();
    // Checked before any gun is picked, which shows that the padlocks go at the start and not on
    // selection.
    EXPECT_FALSE(shown(again.gunsBtns_locks[8]));
    EXPECT_FALSE(shown(again.gunsBtns_locks[9]));
    again.selectGunBtn(9);
    EXPECT_EQ(text(tool(again, ToolKind::Gun, 9).toolNameText), "Ice Diamond");
    EXPECT_TRUE(shown(tool(again, ToolKind::Gun, 9).selectBtn));
}

// Progress is kept under the tool's key with "rewardedVideos" added, apart from the ownership key.
// After videos 1 and 2 the count is saved but the gun stays at 0; the third sets it to 1.
TEST_F(ShopTest, AVideoToolIsOwnedAfterItsLastVideo) {
    auto& s = open();
    s.selectGunBtn(6);  // gun 7 needs 3 videos
    auto& gun = tool(s, ToolKind::Gun, 6);
    // Fatal because the loop below is written for exactly three videos.
    ASSERT_EQ(gun.totalVideosToUnlock, 3);
    EXPECT_TRUE(shown(gun.multipleVideoRewardBtn));
    EXPECT_EQ(text(gun.noOfRewardText), "0");
    EXPECT_EQ(text(gun.totalRewardText), "3");
    s.showRewardedVideosFun();  // no ad network: nothing is asked for
    EXPECT_FALSE(game::GameManager::isShopRewardedVideoWatch);
    for (int n = 1; n <= 3; ++n) {
        // Stands for a video watched to its end. Showing and rewarding are separate calls, so the
        // reward can be tested with no ad to play.
        s.CALL_BACK_FOR_SHOP();
        EXPECT_EQ(text(gun.noOfRewardText), std::to_string(n));
        EXPECT_EQ(eng::Prefs::getInt("sketch_gun_7rewardedVideos"), n);
        EXPECT_EQ(eng::Prefs::getInt("sketch_gun_7"), n == 3 ? 1 : 0) << n;
    }
    EXPECT_TRUE(shown(gun.selectBtn));
    EXPECT_FALSE(shown(gun.multipleVideoRewardBtn));
}

TEST_F(ShopTest, TabsAndArrowsShowOneListAtATime) {
    auto& s = open();
    // Reads the three tabs anew at each call, so one comparison also catches a second list left
    // open.
    auto visible = [&] {
        return std::vector<bool>{shown(s.gunsTab), shown(s.sprayTab), shown(s.spunchTab)};
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    // Three presses from tab 0 go 0, 1, 2 and stay at 2: the arrow stops at the last tab and does
    // not wrap to the guns.
    s.shopRightBtn();
    s.shopRightBtn();
    s.shopRightBtn();
    EXPECT_EQ(s.tab_index, 2);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    s.shopLeftBtn();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
    // Reaches the tab by its own button, so both ways of switching have to keep tab_index in step.
    tapNamed("spunchTabBtn");
    EXPECT_EQ(s.tab_index, 2);
    EXPECT_TRUE(shown(s.spunchTab));
    EXPECT_EQ(text(tool(s, ToolKind::Spunch, 0).toolNameText), "Lemon Scrub") << "the selected sponge is described";
}

TEST_F(ShopTest, ASelectedIndexPastTheListFallsBackToTheFirstTool) {
    std::vector<std::string> lines;
    // Installed before open(), because the index is corrected and logged while the shop opens.
    eng::Log::setSink([&](eng::LogLevel, const std::string& t) { lines.push_back(t); });
    // The table has ten guns, so 42 is out of range and the tick has to land on index 0.
    eng::Prefs::setInt(keys::tatto_sketch_tool_index, 42);
    auto& s = open();
    EXPECT_TRUE(shown(s.gunsBtns_tick[0]));
    // No tool was picked: the opening itself describes the selected tool, so the fallback must
    // reach the description as well as the tick.
    EXPECT_EQ(text(tool(s, ToolKind::Gun, 0).toolNameText), "Classic Coil");
    bool logged = false;
    // Looks only for the rejected index, which leaves the rest of the message free to change.
    for (auto& l : lines) logged = logged || l.find("index 42") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ShopTest, ClosingFadesBackToTheStudioAndBringsTheMenu) {
    auto& s = open();
    int menu = 0, fades = 0;
    // The hub is reached through replaceable callbacks. Counting the calls shows that each happens
    // once, without building a real hub.
    s.hub.showButtonsForMainMenu = [&] { ++menu; };
    s.hub.showFadeScreen = [&] { ++fades; };
    tapNamed("closeBtn");
    EXPECT_EQ(fades, 1);
    // Brackets the closing time: the panel is still active 0.9 s after the tap and gone by 1.1 s.
    // The screen fade gets its time before the panel vanishes.
    run(0.9f);
    EXPECT_TRUE(s.gameObject().activeSelf());
    run(0.2f);
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_EQ(menu, 1);
}

TEST_F(ShopTest, TutorialPurchaseSelectsTheGunAndClosesTheShop) {
    auto& s = open(400);
    bool tutorial = true;
    int reverseFly = 0;
    // The callbacks share one local flag, so hiding the tutorial also changes what the shop is
    // told the next time it asks.
    s.hub.isTutorialShowing = [&] { return tutorial; };
    s.hub.hideTutorial = [&] { tutorial = false; };
    s.hub.moveBucksReverse = [&] { ++reverseFly; };
    pick(s, ToolKind::Gun, 3);
    tap(*tool(s, ToolKind::Gun, 3).rewardBtnWithPoints);
    EXPECT_EQ(reverseFly, 1);
    // Still the old gun right after the purchase: in the tutorial the selection follows on a
    // delay, with no tap on select.
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_sketch_tool_index), 0);
    run(1.6f);  // the gun is chosen, which closes the shop
    EXPECT_EQ(eng::Prefs::getInt(keys::tatto_sketch_tool_index), 3);
    run(1.1f);
    EXPECT_FALSE(tutorial);
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_TRUE(shown(tool(s, ToolKind::Gun, 3).selectedBtn) || !s.gameObject().activeSelf());
}

TEST_F(ShopTest, TheHubOpensTheShopOnceAndGatesItInTheTestGroup) {
    // Only loads the scene. The hub's own openShopPanel() is under test, so the fixture's open()
    // would get ahead of it.
    load("shop-test");
    eng::GameObject& canvas = *find("HubCanvas");
    content::HubShopsSetup setup(canvas);
    int bubbles = 0;
    setup.hooks.showShopSpeechText = [&] { ++bubbles; };
    content::HubShops shops = content::addHubShops(setup);
    // Lets the newly added components start before the panels are asked to open.
    frames(2);

    // The gate depends on the group and the day together; the fixture saved topLevelNumber 3,
    // which is day 4.
    eng::Prefs::setInt(keys::ForceWorking, 2);  // day 4 of the gated group: bubble only
    shops.panels->openShopPanel();
    run(2.5f);
    EXPECT_EQ(bubbles, 1);
    // The gated call must stop at the bubble and leave no shop controller behind.
    EXPECT_FALSE(shops.panels->shopController_OBJ);

    eng::Prefs::setInt(keys::ForceWorking, 0);
    shops.panels->openShopPanel();
    // Samples the opening twice: at 1.5 s the controller exists but isOpen() is still false, at 3
    // s it is true. Code that needs the shop ready has to ask isOpen(), not just whether the
    // controller exists.
    run(1.5f);
    ASSERT_TRUE(shops.panels->shopController_OBJ);
    EXPECT_FALSE(shops.panels->shopController_OBJ->isOpen()) << "the gun list is still rising";
    run(1.5f);
    auto* shop = shops.panels->shopController_OBJ.get();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->isOpen());
    shop->closeShopPanel();
    run(2.5f);
    shops.panels->openShopPanel();
    run(2.5f);
    // Comparing addresses shows that closing only hides the panel, so state held in it carries
    // over to the next opening.
    EXPECT_EQ(shops.panels->shopController_OBJ.get(), shop) << "the panel is kept between openings";
}

TEST(ToolTableTest, TheShippedTableCoversEveryWayToGetATool) {
    ASSERT_TRUE(game::ToolCatalog::loadFrom(kToolTable));
    const game::ToolCatalog& t = game::ToolCatalog::current();
    ASSERT_EQ(t.guns().size(), 10u);
    ASSERT_EQ(t.sprays().size(), 3u);
    ASSERT_EQ(t.spunches().size(), 3u);
    // Indexed by the numeric value of UnlockMode, so the modes must run from 0 to 3; a fifth one
    // needs a larger array.
    bool modes[4] = {};
    // Starts at 1073741824, far above the limit of 500, so a table without a suitable cash gun
    // fails the check instead of passing on an unset value.
    int cheapest = 1 << 30;
    for (ToolKind k : {ToolKind::Gun, ToolKind::Spray, ToolKind::Spunch})
        for (const auto& tool : t.of(k)) {
            modes[static_cast<int>(tool.mode)] = true;
            EXPECT_FALSE(tool.name.empty());
            // Guns 2 and 3 have prices but come as day gifts, so they say nothing about what a
            // player can buy next. Gun 4 at 400 meets the limit.
            if (k == ToolKind::Gun && tool.mode == game::UnlockMode::Cash && tool.key != "sketch_gun_2" &&
                tool.key != "sketch_gun_3")
                cheapest = std::min(cheapest, tool.cash);
        }
    for (bool m : modes) EXPECT_TRUE(m);
    EXPECT_LE(cheapest, 500) << "a gun a day-4 studio can afford, beyond the day gifts";
    EXPECT_EQ(t.of(ToolKind::Gun)[0].mode, game::UnlockMode::Free);
}

// parse() always hands back a usable catalog and reports trouble only through the error text. A
// bad entry costs its whole table: the rows with an error expect one gun and one spray, even where
// only one price is wrong.
TEST(ToolTableTest, AMalformedTableFallsBackToTheStartingTools) {
    struct Case {
        const char* json;
        // 3000000000 is a whole number but above the 2147483647 an int can hold, so it is refused
        // just like 2.5. A missing "unlock" beside a price is accepted, which gives the second row
        // its two guns.
        size_t guns, sprays;
        bool error;
    } cases[] = {
        {"not json", 1, 1, true},
        {R"({"guns": [{"key": "sketch_gun_1", "unlock": "free"}, {"key": "g2", "cash": 9}],
            "sprays": [{"key": "spray_1", "name": "Only One", "unlock": "free"}],
            "spunches": [{"key": "spunch_1", "unlock": "free"}]})", 2, 1, false},
        {R"({"sprays": [{"key": "spray_1", "unlock": "maybe"}], "guns": []})", 1, 1, true},
        {R"({"guns": [{"name": "no key"}]})", 1, 1, true},
        {R"({"guns": [{"key": "g", "unlock": "cash", "cash": -5}]})", 1, 1, true},
        // Prices are whole numbers that fit an int: 250.0 reads as 250; a huge or
        // fractional number is refused instead of being cast.
        {R"({"guns": [{"key": "sketch_gun_1", "unlock": "free"}, {"key": "g", "cash": 250.0}],
            "sprays": [{"key": "spray_1", "unlock": "videos", "videos": 3}],
            "spunches": [{"key": "spunch_1", "unlock": "free"}]})", 2, 1, false},
        {R"({"guns": [{"key": "g", "unlock": "cash", "cash": 2.3e61}]})", 1, 1, true},
        {R"({"guns": [{"key": "g", "unlock": "cash", "cash": 3000000000}]})", 1, 1, true},
        {R"({"guns": [{"key": "g", "unlock": "videos", "videos": 2.5}]})", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Declared inside the loop so that a message from one case cannot make the next look like
        // a failure.
        std::string error;
        game::ToolCatalog t = game::ToolCatalog::parse(c.json, &error);
        EXPECT_EQ(t.guns().size(), c.guns);
        EXPECT_EQ(t.sprays().size(), c.sprays);
        EXPECT_EQ(!error.empty(), c.error);
        // Whatever broke, every kind still has a tool to draw with.
        EXPECT_EQ(t.guns()[0].key, "sketch_gun_1");
        EXPECT_EQ(t.spunches()[0].key, "spunch_1");
    }
    // A failed load returns false and still replaces the current catalog with the starting tools;
    // it does not keep the table loaded before.
    EXPECT_FALSE(game::ToolCatalog::loadFrom("/no/such/table.json"));
    ASSERT_EQ(game::ToolCatalog::current().guns().size(), 1u);
    EXPECT_EQ(game::ToolCatalog::current().guns()[0].mode, game::UnlockMode::Free);
    // The current catalog is shared by the whole process, so the shipped table goes back for
    // whatever runs next.
    game::ToolCatalog::loadFrom(kToolTable);
}

}  // namespace
