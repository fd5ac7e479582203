// Random sequences of network events against the ad facade: whatever the network does
// (fills, failures, duplicate, late or missing rewards, lost closes, pauses, scene loads),
// a reward pays at most once per request, never without a grant, never to an owner that is
// gone, and no pending-reward marker outlives its request.
#include <gtest/gtest.h>

#include "FakeAdSdk.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "support/GameTestFixture.h"
#include "support/RandomInput.h"

namespace {

using game::AdmobAdsManager;
using game::AdsManager;
using game::GameManager;

class RewardPropertyTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AdsManager::resetStatics();
        eng::SceneManager::registerScene("ads-a", [](eng::Scene&) {});
        eng::SceneManager::registerScene("ads-b", [](eng::Scene&) {});
        auto ads = testsupport::FakeAdStack::build(scene());
        sdk = ads.sdk;
        manager = ads.manager;
        facade = ads.facade;
        // The network and the facade outlive the screens that ask.
        for (eng::GameObject* o : {&sdk->gameObject(), &facade->gameObject()}) engine.scenes().dontDestroyOnLoad(*o);
        engine.step();
        ASSERT_TRUE(AdmobAdsManager::isDeviceValidForAdmob);
    }
    void TearDown() override {
        AdsManager::resetStatics();
        eng::Time::setTimeScale(1);
        GameTest::TearDown();
    }
    testsupport::FakeAdSdk* sdk = nullptr;
    AdmobAdsManager* manager = nullptr;
    AdsManager* facade = nullptr;
};

// The owner of a rewarded request in the current scene.
struct Owner : eng::Component {};

TEST_F(RewardPropertyTest, TenThousandRandomSequencesPayEachGrantedRewardExactlyOnce) {
    testsupport::RandomInput in(20261224);
    auto chance = [&](double p) { return in.chance(p); };
    int totalPaid = 0, totalGranted = 0;
    for (int seq = 0; seq < 10000; ++seq) {
        // A fresh screen that asks: its owner component, or a marker of the game state.
        const char* sceneName = seq % 2 ? "ads-a" : "ads-b";
        engine.scenes().loadScene(sceneName);
        engine.step(0.02f);
        eng::Component& owner = engine.scenes().activeScene()->create("owner").add<Owner>();
        eng::Ref<eng::Component> ownerRef(&owner);
        bool useMarker = chance(0.4);
        int paid = 0;
        bool ownerGone = false, granted = false, closed = false;
        double closedAt = 0;
        GameManager::isVipClient = false;

        // The rewarded chain gets an ad (or not).
        manager->RequestRewardedVideoHigh();
        for (int tier = 0; tier < 3 && !sdk->loads.empty(); ++tier) sdk->answer(chance(0.7));
        if (useMarker) {
            GameManager::isRewardedForVipClient = true;
            facade->ShowRewardedVideo("rewarded_for_vip_client");
        } else {
            facade->ShowRewardedVideoFor(owner, "reward_for_claim_box", [&] {
                EXPECT_TRUE(ownerRef) << "paid a destroyed owner in sequence " << seq;
            EXPECT_FALSE(ownerGone) << seq;
                ++paid;
            });
        }
        bool shown = sdk->showing();
        game::AdShowEvents video = shown ? sdk->current : game::AdShowEvents{};
        int rewardsSent = 0;
        int steps = 4 + static_cast<int>(in.next() % 10);
        for (int i = 0; i < steps; ++i) {
            int what = static_cast<int>(in.next() % 10);
            double now = eng::Time::unscaledTime();
            if (shown && what <= 2) {
                // A reward report (possibly a duplicate, possibly after the close).
                        granted = granted || !closed || now - closedAt < 0.999;
                ++rewardsSent;
                if (video.rewarded) video.rewarded(1, "coins");
            } else if (sdk->showing() && what == 3) {
                // Whatever is on screen closes: the rewarded video, or the interstitial a
                // return to the foreground brought.
                if (chance(0.8)) sdk->close();
                else sdk->showing_ = 0;  // the close report is lost
                if (shown && !closed) {
                    closed = true;
                    closedAt = now;
                }
            } else if (what == 4) {
                manager->OnApplicationPause(true);
                manager->OnApplicationPause(false);
            } else if (what == 5 && chance(0.3)) {
                // The owner goes with its scene at the end of this frame.
                engine.scenes().loadScene(seq % 2 ? "ads-b" : "ads-a");
            } else if (what == 6) {
                sdk->answerAll(chance(0.5));
            }
            // The engine steps at most 0.1 s at a time.
            for (int k = what == 7 ? 20 : 1; k > 0; --k) engine.step(0.1f);
            if (!ownerRef) ownerGone = true;
            if (useMarker && GameManager::isVipClient) {
                ++paid;
                GameManager::isVipClient = false;
            }
        }
        // Let every timer run out: the late window, the lost-close watchdog.
        for (int i = 0; i < 600 && (facade->rewardPending() || manager->fullScreenShowing()); ++i) {
            engine.step(0.1f);
            if (useMarker && GameManager::isVipClient) {
                ++paid;
                GameManager::isVipClient = false;
            }
        }
        ASSERT_FALSE(facade->rewardPending()) << seq;
        EXPECT_LE(paid, 1) << "paid twice in sequence " << seq;
        if (!shown) {
            EXPECT_EQ(paid, 0) << "paid without a video in sequence " << seq;
        }
        if (paid) {
            EXPECT_GT(rewardsSent, 0) << "paid without a grant in sequence " << seq;
        }
        EXPECT_FALSE(GameManager::isRewardedForVipClient) << "marker left set after sequence " << seq;
        EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "game time left paused after sequence " << seq;
        sdk->current = {};
        sdk->showing_ = 0;
        totalPaid += paid;
        totalGranted += granted;
        if (HasFailure()) break;
    }
    // The sequences do reach the interesting cases.
    EXPECT_GT(totalPaid, 500);
    EXPECT_GT(totalGranted, totalPaid / 2);
}

}  // namespace
