// The ad facade and the direct network manager over a scripted network: the countdown,
// the placements' gates, the tier fail-over, the reward routed to the screen that asked.
#include <gtest/gtest.h>

#include "FakeAdSdk.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "support/GameTestFixture.h"

namespace {

using game::AdFormat;
using game::AdmobAdsManager;
using game::AdsManager;
using game::GameManager;

// Every test gets its own scripted network, manager and facade. No ad loads, shows, pays or closes
// until the test tells sdk to, apart from what the manager's own timeouts do.
class AdFacadeTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The ad state is static and outlives the fixture, so it is cleared before the stack is
        // built and again in TearDown.
        AdsManager::resetStatics();
        auto ads = testsupport::FakeAdStack::build(scene());
        sdk = ads.sdk;
        manager = ads.manager;
        facade = ads.facade;
        engine.step();
    }
    void TearDown() override {
        AdsManager::resetStatics();
        // The time scale is global too. A test that ends with an ad still up would otherwise hand
        // a scale of 0 to the next one.
        eng::Time::setTimeScale(1);
        GameTest::TearDown();
    }
    void steps(float seconds) {
        // The small margin absorbs float error in the running sum, so that 0.2 s gives four frames
        // of 0.05 and not a fifth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.step(0.05f);
    }
    // Loads an interstitial into the first tier that answers with an ad.
    void loadInterstitial() {
        manager->RequestInterstitialHigh();
        sdk->answerAll(true);
    }
    testsupport::FakeAdSdk* sdk = nullptr;
    AdmobAdsManager* manager = nullptr;
    AdsManager* facade = nullptr;
};

TEST_F(AdFacadeTest, CountdownOpensTheTimedInterstitialAfterExactlyThresholdSecondsAndEachCloseRestartsIt) {
    facade->AdsTimerThreshold = 30;
    facade->StartTimer();
    // The two waits straddle the threshold of 30: at 29.9 s the gate is still shut, at about 30.1
    // s it is open.
    steps(29.9f);
    EXPECT_FALSE(facade->ShowAd());
    steps(0.2f);
    EXPECT_TRUE(facade->ShowAd());

    // Two requests in one expired window: both show while an ad is ready, since only the
    // close restarts the countdown.
    loadInterstitial();
    facade->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
    EXPECT_EQ(sdk->shows, 1);
    EXPECT_EQ(AdmobAdsManager::AdPlacement, "in_game_ad");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "the game pauses under the ad";
    sdk->close();
    EXPECT_FALSE(facade->ShowAd());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    facade->SHOW_VIDEO_AD_ON_TIMER_0_0_8("home_btn_click");
    EXPECT_EQ(sdk->shows, 1) << "the countdown runs again";
}

TEST_F(AdFacadeTest, RemoveAdsKeysStopWhatTheyShouldAndNoMore) {
    AdsManager::adTimerExpired = true;
    struct Case {
        const char* key;
        bool timed, fixed;  // does each kind still show
    } cases[] = {{nullptr, true, true}, {game::keys::RemoveAdsBuyForZavrel, false, true}, {game::keys::RemoveAdsOnly, false, false}};
    // Without a key both kinds show, the first key stops only the timed kind, and the second stops
    // both.
    for (const Case& c : cases) {
        // Both keys are cleared so that a row is judged by its own key and not by one left from
        // the row before.
        eng::Prefs::setInt(game::keys::RemoveAdsBuyForZavrel, 0);
        eng::Prefs::setInt(game::keys::RemoveAdsOnly, 0);
        if (c.key) eng::Prefs::setInt(c.key, 1);
        for (bool timed : {true, false}) {
            loadInterstitial();
            // shows counts over the whole test, so only its change tells whether this call put an
            // ad up.
            int before = sdk->shows;
            // Closing the ad of the previous round restarted the countdown. Unless the flag is set
            // again, a timed ad would be held back by the timer and not by the key under test.
            AdsManager::adTimerExpired = true;
            if (timed) facade->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
            else facade->SHOW_FIXED_AD_0_0_8("in_game_ad");
            bool showed = sdk->shows > before;
            EXPECT_EQ(showed, timed ? c.timed : c.fixed) << (c.key ? c.key : "none") << (timed ? " timed" : " fixed");
            if (sdk->showing()) sdk->close();
        }
    }
}

TEST_F(AdFacadeTest, FailedTierFallsToTheNextAndTheChainRestartsAtHighAfterTheClose) {
    manager->RequestInterstitialHigh();
    ASSERT_EQ(sdk->loads.size(), 1u);
    EXPECT_EQ(sdk->loads.front().unit, manager->InterstitialHighId);
    sdk->answer(false);
    // The failed High request has left the queue and the Medium one has taken its place, so the
    // size is 1 again.
    ASSERT_EQ(sdk->loads.size(), 1u);
    EXPECT_EQ(sdk->loads.front().unit, manager->InterstitialMediumId);
    sdk->answer(true);
    manager->ShowInterstitial();
    ASSERT_TRUE(sdk->showing());
    sdk->close();
    ASSERT_FALSE(sdk->loads.empty());
    // The new request is looked up at the back, where the latest load stands. It must start at
    // High again, although it was Medium that delivered the last ad.
    EXPECT_EQ(sdk->loads.back().unit, manager->InterstitialHighId);
}

TEST_F(AdFacadeTest, LoadThatNeverAnswersTimesOutAndAShowWithoutACloseEndsByItself) {
    manager->RequestInterstitialHigh();
    steps(static_cast<float>(AdmobAdsManager::kLoadTimeout) + 0.1f);
    // The silent High tier gave way to Medium.
    ASSERT_EQ(sdk->loads.size(), 2u);
    EXPECT_EQ(sdk->loads.back().unit, manager->InterstitialMediumId);
    // The network never answered the High request, so it is still at the front. It is dropped here
    // so that the answer below reaches Medium.
    sdk->loads.pop_front();
    sdk->answer(true);
    manager->ShowInterstitial();
    ASSERT_TRUE(manager->fullScreenShowing());
    // No close is sent: the manager has to end the show by itself once kCloseTimeout has passed.
    steps(static_cast<float>(AdmobAdsManager::kCloseTimeout) + 0.5f);
    EXPECT_FALSE(manager->fullScreenShowing());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "game time runs again";
}

TEST_F(AdFacadeTest, RewardPaysTheMarkedScreenOnceAndAnUnpaidVideoLeavesNoMarkerBehind) {
    manager->RequestRewardedVideoHigh();
    sdk->answerAll(true);
    // The marker names the screen to be paid, and it has to be set before the video is asked for.
    GameManager::isRewardedForVipClient = true;
    facade->ShowRewardedVideo("rewarded_for_vip_client");
    ASSERT_TRUE(sdk->showing());
    sdk->reward();
    sdk->reward();  // a duplicate report
    sdk->close();
    steps(0.3f);
    EXPECT_TRUE(GameManager::isVipClient);
    EXPECT_FALSE(facade->rewardPending());

    // Closed without a reward: nothing is paid, and the marker does not wait for the next
    // video of some other screen.
    GameManager::isVipClient = false;
    manager->RequestRewardedVideoHigh();
    sdk->answerAll(true);
    GameManager::isRewardedForVipClient = true;
    facade->ShowRewardedVideo("rewarded_for_vip_client");
    sdk->close();
    // This wait outlasts the second in which a reward may still arrive after the close. Only then
    // is the marker dropped.
    steps(1.2f);
    EXPECT_FALSE(GameManager::isRewardedForVipClient);
    manager->RequestRewardedVideoHigh();
    sdk->answerAll(true);
    facade->ShowRewardedVideo("forShop");
    sdk->reward();
    sdk->close();
    steps(0.3f);
    // This video did pay, but for the shop. A marker left over from the unpaid one would have
    // turned the flag true here.
    EXPECT_FALSE(GameManager::isVipClient);
}

TEST_F(AdFacadeTest, LateRewardPaysWithinTheSecondAfterTheCloseOnly) {
    struct Owner : eng::Component {};
    // The reward is reported 0.5 s and then 1.5 s after the close, one on each side of the
    // one-second limit.
    for (float late : {0.5f, 1.5f}) {
        auto& owner = scene().create("owner").add<Owner>();
        int paid = 0;
        manager->RequestRewardedVideoHigh();
        sdk->answerAll(true);
        facade->ShowRewardedVideoFor(owner, "colorUnlocked", [&paid] { ++paid; });
        sdk->close();
        steps(late);
        sdk->reward();
        steps(0.4f);
        EXPECT_EQ(paid, late < 1 ? 1 : 0) << late;
        // The callback holds a reference to paid, which ends with this pass. The extra second
        // takes the pass beyond the time in which a late reward could still call it.
        steps(1.0f);
    }
}

TEST_F(AdFacadeTest, NoVideoAnywhereRaisesTheEventOnceAndAsksForBothRewardedChains) {
    int noVideo = 0;
    manager->NoVideoAvailble.AddListener([&noVideo] { ++noVideo; });
    // Nothing has been loaded, so the call finds no video. It must then leave neither a pending
    // reward nor the app-open block behind, as no close will come to clear them.
    facade->ShowRewardedVideo("getBtnReward");
    EXPECT_EQ(noVideo, 1);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    EXPECT_FALSE(facade->rewardPending());
    bool rewarded = false, rewardedInterstitial = false;
    // The order of the requests is left open; it is enough that each of the two formats was asked
    // for.
    for (auto& l : sdk->loads) {
        rewarded = rewarded || l.format == AdFormat::Rewarded;
        rewardedInterstitial = rewardedInterstitial || l.format == AdFormat::RewardedInterstitial;
    }
    EXPECT_TRUE(rewarded && rewardedInterstitial);
}

TEST_F(AdFacadeTest, DeviceCheckDecidesWhichNetworksRun) {
    struct Case {
        bool useDeviceCheck, removeRamCheck;
        int memory;
        bool admob, all;
    } cases[] = {{false, true, 4096, false, false},
                 {true, false, 2048, true, false},
                 {true, false, 2049, true, true},
                 {true, true, 1024, true, true}};
    // With the device check off both flags are false, whatever the memory. With it on, 2048 MB
    // still counts as small and allows only the first network, 2049 allows all, and removeRamCheck
    // lets even 1024 through.
    for (const Case& c : cases) {
        AdmobAdsManager::deviceCheck = c.useDeviceCheck;
        AdsManager::removeRamCheck = c.removeRamCheck;
        AdmobAdsManager::systemMemoryMb = c.memory;
        manager->checkSystemRam();
        EXPECT_EQ(AdmobAdsManager::isDeviceValidForAdmob, c.admob) << c.memory;
        EXPECT_EQ(AdmobAdsManager::isDeviceValidForAll, c.all) << c.memory;
    }
    // The memory size is static and the last row left it at 1024, so a larger device is put back
    // for what runs later.
    AdmobAdsManager::systemMemoryMb = 4096;
}

}  // namespace
