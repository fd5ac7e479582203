// The studio cash: the wallet's arithmetic and its change notice, and the hub's cash box
// following every payment the shops make.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/core/Wallet.h"
#include "game/core/dontDestroyScript.h"
#include "game/emoji/OverLayCalling.h"
#include "game/shop/decorStoreController.h"
#include "game/shop/shopButtonOptions.h"
#include "game/shop/shopController.h"
#include "game/shop/storeTupleData.h"
#include "studio/HubTestSupport.h"

namespace {

using game::Wallet;
namespace keys = game::keys;

// Checks the wallet's arithmetic and change notices on the preferences alone, then opens a real
// hub and checks that its cash box follows what the shops do. Cash lives in the myWalletPoints
// preference; Wallet changes it and tells its listeners. The tests write that preference directly
// only to set a starting amount, and in the hub tests they do so before the hub opens. Later
// changes come from Wallet or from shop methods, and the cash box is compared straight after them,
// with no frames run in between.
TEST(WalletTest, AddsAndSpendsWithinZeroAndTheLargestWholeNumber) {
    eng::Prefs::install(nullptr);
    struct Case {
        const char* what;
        // INT_MAX - 10 plus 500 would overflow an int, so it stops at INT_MAX; 30 - 100 stops at
        // 0. A saved -70 counts as 0 before the 20 is added, which gives 20 and not -50.
        int saved;
        int add;    // applied when spend is 0
        int spend;  // a price to pay, or 0
        bool paid;
        int after;
    } cases[] = {
        {"add", 200, 50, 0, true, 250},
        {"add saturates", INT_MAX - 10, 500, 0, true, INT_MAX},
        {"taking away stops at 0", 30, -100, 0, true, 0},
        {"spend exactly the cash", 400, 0, 400, true, 0},
        {"spend short", 399, 0, 400, false, 399},
        {"a negative price is refused", 100, 0, -50, false, 100},
        {"a damaged negative save reads 0", -70, 20, 0, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Prefs::setInt(keys::myWalletPoints, c.saved);
        // The comma runs add() and then yields true, so both kinds of case fit one expression. As
        // 0 chooses add(), this table cannot express a price of 0.
        bool paid = c.spend != 0 ? Wallet::spend(c.spend) : (Wallet::add(c.add), true);
        EXPECT_EQ(paid, c.paid);
        // Compares the saved number as well as cash(), so a value corrected only on reading would
        // not pass.
        EXPECT_EQ(eng::Prefs::getInt(keys::myWalletPoints), c.after);
        EXPECT_EQ(Wallet::cash(), c.after);
    }
}

// Expects a wallet that starts at 0: the listener is given the new total, not the difference, so
// +100 and then -30 are heard as 100 and 70.
TEST(WalletTest, ListenersHearEveryChangeUntilTheyLeave) {
    eng::Prefs::install(nullptr);
    std::vector<int> heard;
    int id = Wallet::listen([&](int cash) { heard.push_back(cash); });
    Wallet::add(100);
    Wallet::spend(30);
    Wallet::spend(500);  // refused: no change, no notice
    Wallet::add(0);      // no change, no notice
    // The id from listen() is the handle for leaving. The listener captures a local vector, so it
    // has to leave before the test ends.
    Wallet::unlisten(id);
    Wallet::add(1);
    EXPECT_EQ(heard, (std::vector<int>{100, 70}));
}

// The hub with its real cash box: whatever a shop pays or charges shows at once.
class WalletInHubTest : public testsupport::HubTest {
protected:
    // Reads the label as the player sees it, with a placeholder when the hub or its label is
    // absent.
    std::string cashBox() {
        auto* w = game::dontDestroyScript::instance.get();
        return w && w->myWallet ? w->myWallet->text() : "<no cash box>";
    }
    // Returns nothing because the ASSERT macros leave the function with a bare return. The cash is
    // saved first, so the box shows it from the hub's start.
    void openHubWithCash(int cash) {
        eng::Prefs::setInt(keys::myWalletPoints, cash);
        open({.completed = 7});
        ASSERT_TRUE(waitFor([&] { return playButtonUp(); }));
        ASSERT_EQ(cashBox(), std::to_string(cash));
    }
};

TEST_F(WalletInHubTest, AToolBoughtInTheShopShowsInTheCashBoxAtOnce) {
    openHubWithCash(1000);
    hub().openShopPanel();
    // The shop opens over several frames, so the instance is awaited before it is dereferenced.
    ASSERT_TRUE(waitFor([] { return game::shopController::instance && game::shopController::instance->gameObject().activeInHierarchy(); }));
    run(2.0f);
    game::shopController& shop = *game::shopController::instance;
    // Cleared before the gun is selected, so the selection finds it unowned and prepares a cash
    // sale.
    eng::Prefs::setInt("sketch_gun_4", 0);
    shop.selectGunBtn(3);  // sold for 400
    ASSERT_TRUE(shop.gunsBtns[3]->isItemUnlockOnCash);
    // 1000 - 400 leaves 600 in the box at once; the video below adds 500 and makes it 1100.
    shop.unlockItemFromCash();
    EXPECT_EQ(eng::Prefs::getInt("sketch_gun_4"), 1);
    EXPECT_EQ(cashBox(), "600");

    shop.CallbackAfterWatchVideoForCash();
    EXPECT_EQ(cashBox(), "1100") << "the cash for a video shows too";
    // ...and flies into the cash box.
    auto* overlay = game::OverLayCalling::Instance.get();
    ASSERT_TRUE(overlay && overlay->CoinsExample);
    EXPECT_GT(overlay->CoinsExample->inFlight(game::OverLayCalling::kMoney), 0);
}

TEST_F(WalletInHubTest, ADecorUpgradeShowsInTheCashBoxAndEveryRowFollowsTheWallet) {
    // Exactly the price of the first upgrade, so one purchase empties the wallet and no row can
    // offer cash afterwards.
    openHubWithCash(150);
    game::decorStoreController* store = game::decorStoreController::instance.get();
    ASSERT_TRUE(store);
    hub().storeBtnFun();
    run(2.5f);
    ASSERT_GE(store->rows.size(), 2u);
    game::storeTupleData& wall = *store->rows[0];
    ASSERT_EQ(wall.nextPrice(), 150);
    wall.upgradeFun();
    EXPECT_EQ(cashBox(), "0");
    // Every row is checked, not just the one bought from: they all share one wallet, so each has
    // to react to a payment made in another.
    for (auto& r : store->rows) EXPECT_FALSE(r->bucksPanel->activeSelf()) << r->DecorName << " offers cash it has not got";
    // Cash earned elsewhere brings the cash control back without reopening the store.
    Wallet::add(1000);
    EXPECT_EQ(cashBox(), "1000");
    // Row 1 was not touched directly; its cash control returns through the wallet's change alone.
    EXPECT_TRUE(store->rows[1]->bucksPanel->activeSelf());
}

}  // namespace
