// The level complete screen as the drawing scene builds it: the timed presentation, the
// day's cash, the multiplier meter, declining, the first-day gift panel and the rate-us
// timing. The screen is opened the way the drawing controller opens it at the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyScript.h"
#include "game/emoji/OverLayCalling.h"
#include "game/gameplay/GameplayScript.h"
#include "game/studio/MultiplierMeter.h"
#include "game/studio/levelCompleteScreen.h"
#include "support/HeadlessGame.h"

namespace {

using game::levelCompleteScreen;
namespace keys = game::keys;

// An ad facade that records what the screen asks of it.
class RecordingAds : public game::AdsManager {
public:
    // Each request is kept in order as its kind and placement. Comparing the whole list therefore
    // checks which ads were asked for, their order, and that nothing else was requested.
    std::vector<std::string> calls;
    void ShowRewardedVideo(const std::string& p) override { calls.push_back("rewarded:" + p); }
    void SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& p) override { calls.push_back("timer:" + p); }
    void SHOW_FIXED_AD_0_0_8(const std::string& p) override { calls.push_back("fixed:" + p); }
    void ShowBigBannnerAll_CenterPosition() override { calls.push_back("bigBanner"); }
    void HideBigBannnerAll() override { calls.push_back("hideBigBanner"); }
};

class LevelCompleteTest : public testsupport::HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        // The studio itself is not under test: an empty stand-in shows that we got there.
        eng::SceneManager::registerScene(game::scenes::Hub, [](eng::Scene&) {});
    }
    void TearDown() override {
        content::registerAll();
        HeadlessGameTest::TearDown();
    }

    // The drawing scene of day topLevel + 1, with its level complete screen just shown.
    void openScreen(int topLevel) {
        eng::Prefs::setInt(keys::topLevelNumber, topLevel);
        engine.scenes().loadSceneNow(game::scenes::Gameplay);
        engine.step();
        game::GameplayScript::instance->showLevelCompletePanel();
        opened = eng::Time::time();
        engine.step();  // the screen's first frame
        ASSERT_NE(screen(), nullptr);
    }
    levelCompleteScreen* screen() { return levelCompleteScreen::instance.get(); }
    double since() const { return eng::Time::time() - opened; }
    // Runs until `seconds` after the screen was shown.
    void runTo(double seconds) {
        while (since() < seconds - 1e-4) engine.step();
    }
    // Runs until the condition holds and returns the time since the screen was shown, or a
    // negative number when it never held within `limit` seconds.
    double when(const std::function<bool()>& cond, double limit = 10) {
        while (since() < limit) {
            if (cond()) return since();
            engine.step();
        }
        return cond() ? since() : -1;
    }
    int wallet() { return eng::Prefs::getInt(keys::myWalletPoints); }
    eng::CanvasGroup* meter() { return screen()->meterAnim->gameObject().get<eng::CanvasGroup>(); }
    bool meterTakesInput() {
        eng::CanvasGroup* g = meter();
        return g->interactable() && g->blocksRaycasts() && g->alpha() >= 1;
    }
    bool inHub() const { return !loaded.empty() && loaded.back() == game::scenes::Hub; }
    void waitForMeter() { ASSERT_GT(when([&] { return meterTakesInput(); }), 0) << "the meter never took input"; }

    double opened = 0;
};

// ---- the presentation and the day's cash ---------------------------------------------------

TEST_F(LevelCompleteTest, StarsPopInOneByOneThenTheCashFliesAndIsPaidOnce) {
    // A wallet that isn't empty shows that the 200 is added to it and doesn't replace it: 50 + 200
    // = 250.
    eng::Prefs::setInt(keys::myWalletPoints, 50);
    openScreen(3);
    auto& stars = screen()->stars_new;
    ASSERT_EQ(stars.size(), 3u);
    auto scaleOf = [&](int k) { return stars[k]->transform().localScale().x; };
    // The three moments are chosen between the pops. At 0.25 s only the first star is up, at 0.55
    // s the second has joined it, and by 0.95 s all three have settled at full size.
    runTo(0.25);
    EXPECT_GT(scaleOf(0), 0.5f);
    EXPECT_FLOAT_EQ(scaleOf(1), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.0f);
    runTo(0.55);
    EXPECT_GT(scaleOf(1), 0.5f);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.0f);
    runTo(0.95);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(scaleOf(k), 1.0f, 0.05f) << "star " << k;

    // The panels slide apart (0.9 s + 0.5 s), the drawing shrinks (0.3 s), then 17 notes fly.
    auto* fly = game::OverLayCalling::Instance->CoinsExample.get();
    double flying = when([&] { return fly->inFlight(game::OverLayCalling::kMoney) > 0; });
    EXPECT_NEAR(flying, 1.7, 0.1);
    EXPECT_EQ(fly->inFlight(game::OverLayCalling::kMoney), 17);
    EXPECT_NEAR(screen()->toDoPanel->rect().anchoredPosition().x, -180, 0.5f);
    EXPECT_NEAR(screen()->haveDonePanel->rect().anchoredPosition().x, 180, 0.5f);
    // The money isn't stored when the notes take off. It arrives about a second later, at 2.7 s,
    // so a wallet changed here would mean an early payment.
    EXPECT_EQ(wallet(), 50);

    double paid = when([&] { return wallet() != 50; });
    EXPECT_NEAR(paid, 2.7, 0.1);
    EXPECT_EQ(wallet(), 250);
    EXPECT_EQ(game::dontDestroyScript::instance->myWallet->text(), "250");

    // Nothing else is paid while the screen waits on the meter.
    runTo(9);
    // Running on to 9 s leaves ample time for a second payment or an unasked change of scene to
    // show up.
    EXPECT_EQ(wallet(), 250);
    EXPECT_FALSE(inHub());
}

TEST_F(LevelCompleteTest, GiftBarFillsThenTheMeterFadesInAndNoThanksPopsUpLast) {
    openScreen(3);
    eng::Text* label = screen()->giftBarPercenage.get();
    EXPECT_FALSE(meter()->interactable());
    EXPECT_FLOAT_EQ(meter()->alpha(), 0.0f);
    // Half way through the fill the label shows a truncated whole percentage.
    runTo(3.2);
    std::string mid = label->text();
    ASSERT_EQ(mid.back(), '%');
    // stoi stops at the percent sign, so the label can be read as it is. The cast cuts off the
    // fraction: a fill of 0.509 has to read 50% and not 51%.
    int pct = std::stoi(mid);
    EXPECT_GT(pct, 0);
    EXPECT_LT(pct, 100);
    EXPECT_EQ(pct, static_cast<int>(screen()->giftBar->fillAmount() * 100));

    double ready = when([&] { return meterTakesInput(); });
    EXPECT_NEAR(ready, 4.2, 0.15);
    EXPECT_EQ(label->text(), "100%");
    // "No thanks" waits a second, then pops up over half a second.
    eng::GameObject* no = screen()->noThanksBtn.get();
    // Measured from the moment the meter works, the button is still at scale 0 after 0.95 s, on
    // its way at 1.3 s and at full size by 1.6 s, just after the 1 + 0.5 s it needs.
    runTo(ready + 0.95);
    EXPECT_FLOAT_EQ(no->transform().localScale().x, 0.0f);
    runTo(ready + 1.3);
    EXPECT_GT(no->transform().localScale().x, 0.5f);
    runTo(ready + 1.6);
    EXPECT_NEAR(no->transform().localScale().x, 1.0f, 1e-4f);
}

// ---- the multiplied reward -----------------------------------------------------------------

TEST_F(LevelCompleteTest, MeterZonesLightTheirOwnAmount) {
    openScreen(3);
    auto* m = screen()->meterAnim->gameObject().get<game::MultiplierMeter>();
    ASSERT_NE(m, nullptr);
    struct Case {
        float x;
        int points;
    };
    // Zone edges of the bar art: 16-186 x2, 186-356 x3, 356-544 x5, 544-714 x3, 714-884 x2.
    const Case cases[] = {{16, 400},  {185, 400}, {186, 600}, {300, 600}, {450, 1000},
                          {543, 1000}, {600, 600}, {714, 400}, {884, 400}};
    for (const Case& c : cases) {
        // A left edge belongs to the zone it opens: 185 still pays 400 and 186 already 600. The
        // outer edge 884 counts as part of the last zone. The amounts are the day's 200 times the
        // zone's factor, so x5 gives 1000.
        m->placeAt(c.x);
        int enabled = 0;
        // A lit zone is nothing more than its text being enabled, and litPoints() reads the amount
        // from that text. Two enabled texts would make the payment depend on their order.
        for (auto& t : screen()->pointsText) enabled += t->enabled() ? 1 : 0;
        EXPECT_EQ(enabled, 1) << "x " << c.x;
        EXPECT_EQ(screen()->litPoints(), c.points) << "x " << c.x;
    }
}

TEST_F(LevelCompleteTest, TakingTheMultipliedRewardPaysTheLitAmountOnTopAndFreezesTheMeter) {
    openScreen(3);
    waitForMeter();
    ASSERT_EQ(wallet(), 200);
    auto* m = screen()->meterAnim->gameObject().get<game::MultiplierMeter>();
    // The needle swings on its own, lighting different zones.
    std::vector<int> seen;
    // Only changes of zone are noted, so three entries mean that the needle crossed at least two
    // zone borders.
    for (int i = 0; i < 150; ++i) {
        engine.step();
        if (seen.empty() || seen.back() != m->litZone()) seen.push_back(m->litZone());
    }
    EXPECT_GE(seen.size(), 3u);

    // Amount and needle position are read in the same frame as the claim. Another step in between
    // could move the needle into a different zone.
    int lit = screen()->litPoints();
    ASSERT_GT(lit, 0);
    float needle = m->needleAt();
    // The ad facade's reward callback.
    game::GameManager::rewardForMultilpleCoins = true;
    // The callback uses up the reward flag and closes the screen to input at once, so neither a
    // second callback nor another press can claim during the payment.
    screen()->callbackFunForMultiplePoints();
    EXPECT_FALSE(game::GameManager::rewardForMultilpleCoins);
    EXPECT_FALSE(screen()->levelCompleteScreen_canvasGroup->interactable());
    EXPECT_EQ(screen()->tempPoints, lit);
    double t0 = since();
    double paid = when([&] { return wallet() != 200; });
    // The extra amount is stored 0.75 s after the claim and the studio follows at 1.5 s, so the
    // money is saved before the scene goes away.
    EXPECT_NEAR(paid - t0, 0.75, 0.05);
    EXPECT_EQ(wallet(), 200 + lit);
    EXPECT_FLOAT_EQ(m->needleAt(), needle) << "the lit zone is frozen";
    double left = when([&] { return inHub(); }, t0 + 3);
    EXPECT_NEAR(left - t0, 1.5, 0.05);
    EXPECT_EQ(wallet(), 200 + lit);
}

TEST_F(LevelCompleteTest, TheMultipliedAmountIsTheMetersNumberNotItsLabel) {
    openScreen(3);
    auto* m = screen()->meterAnim->gameObject().get<game::MultiplierMeter>();
    m->placeAt(450);  // the x5 zone
    ASSERT_EQ(screen()->litPoints(), 1000);
    // A label re-worded by the art (or a translation) changes nothing that is paid.
    for (auto& t : screen()->pointsText) t->setText("x5!");
    EXPECT_EQ(screen()->litPoints(), 1000);
    m->placeAt(2000);  // off the bar
    EXPECT_EQ(screen()->litPoints(), 0) << "no lit zone pays nothing";
}

TEST_F(LevelCompleteTest, WithoutTheWalletTheDayCashIsStillStoredButTheMultipliedRewardIsNot) {
    openScreen(3);
    // The destruction takes effect with the following step, after which the static reference reads
    // as empty.
    eng::destroy(game::dontDestroyScript::instance->gameObject());
    engine.step();
    ASSERT_FALSE(game::dontDestroyScript::instance);
    waitForMeter();
    EXPECT_EQ(wallet(), 200);
    screen()->callbackFunForMultiplePoints();
    // A second is longer than the 0.75 s that a multiplied payment takes, so an amount still to
    // come would have arrived by now.
    runTo(since() + 1.0);
    EXPECT_EQ(wallet(), 200);
}

TEST_F(LevelCompleteTest, WithoutAnAdFacadeTheRewardedControlDoesNothing) {
    openScreen(3);
    waitForMeter();
    // With no ad facade set there is nobody to call the reward back. The press must therefore
    // leave the reward flag unset, or the player would be stuck waiting for it.
    tap(*screen()->meterAnim->gameObject().find("claimMultiplied"));
    EXPECT_FALSE(game::GameManager::rewardForMultilpleCoins);
    // Three seconds cover both the payment at 0.75 s and the departure at 1.5 s, so a claim that
    // went through anyway would be seen.
    runTo(since() + 3);
    EXPECT_EQ(wallet(), 200);
    EXPECT_FALSE(inHub());
    EXPECT_TRUE(meterTakesInput()) << "the screen stays on the meter";
}

// ---- declining -----------------------------------------------------------------------------

TEST_F(LevelCompleteTest, DecliningOnALaterDayGoesStraightToTheStudio) {
    openScreen(3);
    waitForMeter();
    // The button needs a second of waiting and half a second of popping up after the meter is
    // ready. The extra 0.1 s makes sure that the tap meets it at full size.
    runTo(since() + 1.6);  // "no thanks" has popped up
    tap(*screen()->noThanksBtn);
    engine.step();
    EXPECT_TRUE(inHub());
    EXPECT_EQ(wallet(), 200);
    EXPECT_FALSE(game::dontDestroyScript::instance->cashBox->activeSelf());
}

TEST_F(LevelCompleteTest, DecliningOnTheFirstDayShowsTheGiftPanelThenTheStudio) {
    openScreen(0);
    waitForMeter();
    runTo(since() + 1.6);
    eng::GameObject* panel = screen()->flagsSegmnetPanel.get();
    eng::GameObject* box = screen()->giftBox.get();
    eng::GameObject& own = screen()->gameObject();
    ASSERT_NE(panel, nullptr);
    tap(*screen()->noThanksBtn);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_FALSE(own.activeSelf());
    EXPECT_TRUE(screen()->mainCanvas->interactable());
    runTo(since() + 0.6);
    EXPECT_NEAR(box->rect().anchoredPosition().x, 0, 0.5f);
    EXPECT_FALSE(inHub());
    // The box is opened before the way on shows.
    eng::GameObject* next = panel->findDeep("tapToContinue");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->activeSelf());
    tap(*panel->findDeep("tapToOpenBtn"));
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(panel->findDeep("chestBox")->activeSelf());
    runTo(since() + 3.05);
    ASSERT_TRUE(next->activeSelf());
    tap(*next);
    engine.step();
    EXPECT_TRUE(inHub());
    EXPECT_EQ(wallet(), 200);
}

TEST_F(LevelCompleteTest, DecliningOnTheFirstDayWithoutGiftPanelLeavesHalfASecondLater) {
    openScreen(0);
    waitForMeter();
    screen()->flagsSegmnetPanel = nullptr;
    screen()->claim_no_thanksFun();
    // Nothing is left to press in the half second before the studio loads, so the whole canvas is
    // closed and a second decline can't start another departure.
    EXPECT_FALSE(screen()->mainCanvas->interactable());
    double t0 = since();
    double left = when([&] { return inHub(); }, t0 + 2);
    EXPECT_NEAR(left - t0, 0.5, 0.05);
}

TEST_F(LevelCompleteTest, DecliningWithAnAdFacadeAsksForTheInterstitialOfTheTestGroup) {
    struct Case {
        int group, topLevel;
        const char* ad;  // the interstitial asked for, or ""
    };
    // Groups 1 and 3 ask for the timed ad. Group 4 asks for the fixed one, but not on the first
    // day, and group 0 asks for none.
    const Case cases[] = {{1, 0, "timer:in_game_ad"}, {3, 4, "timer:in_game_ad"}, {4, 1, "fixed:in_game_ad"},
                          {4, 0, ""},                 {0, 5, ""}};
    for (const Case& c : cases) {
        eng::Prefs::setInt(keys::adsABTestTimer, c.group);
        // Otherwise the studio loaded by the case before could still be the last name in the list
        // and answer for this one.
        loaded.clear();
        openScreen(c.topLevel);
        // The facade is created in the scene just opened and goes away with it. That is why it is
        // made anew for each case and the static pointer is cleared at the end of the loop.
        auto& ads = engine.scenes().activeScene()->create("ads").add<RecordingAds>();
        game::AdsManager::Instance = &ads;
        screen()->claim_no_thanksFun();
        std::vector<std::string> want = {"hideBigBanner"};
        // An empty string in the table means no interstitial. Only the request to hide the banner
        // is expected then, and that one comes first in every case.
        if (*c.ad) want.push_back(c.ad);
        EXPECT_EQ(ads.calls, want) << "group " << c.group << " day " << c.topLevel + 1;
        auto& events = game::FirebaseInitialize::recorded();
        EXPECT_NE(std::find_if(events.begin(), events.end(),
                               [](const std::string& e) { return e.find("claim_no_thanks") != std::string::npos; }),
                  events.end());
        engine.step();
        // The first day shows the gift panel, every later day goes to the studio.
        EXPECT_EQ(inHub(), c.topLevel != 0) << "group " << c.group << " day " << c.topLevel + 1;
        game::AdsManager::Instance = nullptr;
    }
}

// ---- rate-us timing ------------------------------------------------------------------------

TEST_F(LevelCompleteTest, RateUsIsDueEveryThirdFinishedDayUntilReviewed) {
    struct Case {
        int topLevel, reviewed;
        bool due;
    };
    // The saved number counts the days before today, so the day being finished is one more: 2, 5
    // and 8 stand for days 3, 6 and 9. Once a review is stored, those days are passed over too.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true},  {3, 0, false},
                          {5, 0, true},  {8, 0, true},  {2, 1, false}, {5, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(levelCompleteScreen::rateUsDue(c.topLevel, c.reviewed), c.due) << "topLevelNumber " << c.topLevel;
}

TEST_F(LevelCompleteTest, RateUsPanelOpensOnceASecondAfterThePaymentAndTheMeterWaitsForIt) {
    openScreen(2);
    int opens = 0;
    double openedAt = -1;
    // The panel's opener is set only after the screen is up. That is early enough, because it
    // isn't called until a second after the payment.
    screen()->showRateUsPanel = [&] {
        ++opens;
        openedAt = since();
    };
    EXPECT_TRUE(screen()->isShowRateUsPanel);
    EXPECT_FALSE(meter()->blocksRaycasts());
    double paid = when([&] { return wallet() == 200; });
    ASSERT_GT(paid, 0);
    // The pending request is dropped at the payment, before the panel opens. Later steps can't
    // find it again, which is why the panel opens only once.
    EXPECT_FALSE(screen()->isShowRateUsPanel);
    // The meter is held back until half a second after the panel has opened.
    double back = when([&] { return meter()->blocksRaycasts(); });
    // The second until the panel opens and the half second after it add up to 1.5 s. A player is
    // thus not able to hit the meter while the panel is coming up.
    EXPECT_NEAR(back - paid, 1.5, 0.05);
    runTo(12);
    EXPECT_EQ(opens, 1);
    EXPECT_NEAR(openedAt - paid, 1.0, 0.05);
    EXPECT_TRUE(meterTakesInput());
}

TEST_F(LevelCompleteTest, RateUsIsSkippedOnceReviewedAndDroppedWithoutAPanel) {
    // The review mark must be stored before the screen opens, as the decision is made there. Day 6
    // would otherwise be due.
    eng::Prefs::setInt(keys::ZavrelRateUs, 1);
    openScreen(5);
    int opens = 0;
    screen()->showRateUsPanel = [&] { ++opens; };
    EXPECT_FALSE(screen()->isShowRateUsPanel);
    runTo(8);
    EXPECT_EQ(opens, 0);

    // A pending request in a scene without the panel: nothing opens, the meter still works.
    eng::Prefs::setInt(keys::ZavrelRateUs, 0);
    // Loading the scene again builds a new screen, and the opener set on the old one isn't carried
    // over. The request is therefore pending with nothing to open, and it must not hold the meter
    // back for good.
    openScreen(5);
    EXPECT_TRUE(screen()->isShowRateUsPanel);
    waitForMeter();
}

TEST_F(LevelCompleteTest, TheGiftAtTheEndOfTheBarOpensTheClaimBox) {
    openScreen(3);
    waitForMeter();
    ASSERT_TRUE(screen()->claimScreen);
    EXPECT_FALSE(screen()->claimScreen->gameObject().activeSelf());
    eng::GameObject* gift = screen()->gameObject().findDeep("giftIcon");
    ASSERT_TRUE(gift);
    tap(*gift);
    run(0.3f);
    EXPECT_TRUE(screen()->claimScreen->gameObject().activeInHierarchy());
    EXPECT_NEAR(screen()->claimScreen->alpha(), 1.0f, 0.01f);
}

}  // namespace
