// A button locked behind a video in the studio hub, played through the scene by pointer: the
// badge opens the watch-video panel, and only a granted video unlocks and presses the
// button, once, however often the network reports the grant.
#include <gtest/gtest.h>

#include "FakeAdSdk.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedVideoAdScript.h"
#include "game/studio/characterData.h"
#include "studio/HubTestSupport.h"

namespace {

using game::AdsManager;

class VideoPanelTest : public testsupport::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        AdsManager::resetStatics();
    }
    void TearDown() override {
        AdsManager::resetStatics();
        eng::Time::setTimeScale(1);
        HubTest::TearDown();
    }
    // The hub of day 1 with a scripted network behind the facade, the pose button up.
    game::mainMenu_zavrel& openWithAds() {
        game::mainMenu_zavrel& m = open({.completed = 0, .customer = 0});
        auto ads = testsupport::FakeAdStack::build(scene());
        sdk = ads.sdk;
        manager = ads.manager;
        engine.step();
        return m;
    }
    // Taps the lock's badge, then the panel's watch button, with a video loaded.
    void askForVideo(eng::GameObject& badge) {
        tap(badge);
        ASSERT_TRUE(waitFor([&] { return find("VidePanal") && find("VidePanal")->activeInHierarchy(); }, 2));
        run(0.6f);  // the card has slid down
        manager->RequestRewardedVideoHigh();
        sdk->answerAll(true);
        ASSERT_TRUE(tapNamed("watchBtn"));
        ASSERT_TRUE(sdk->showing());
    }
    testsupport::FakeAdSdk* sdk = nullptr;
    game::AdmobAdsManager* manager = nullptr;
};

TEST_F(VideoPanelTest, OnlyAGrantedVideoUnlocksThePoseButtonAndPressesItOnce) {
    game::mainMenu_zavrel& m = openWithAds();
    ASSERT_TRUE(waitFor([&] { return shown(m.possesBtn); }));
    eng::GameObject* badge = find("videoLock");
    ASSERT_TRUE(badge && badge->activeInHierarchy()) << "a fresh game shows the pose button locked";
    EXPECT_FALSE(pressable(m.possesBtn));
    const int pose = game::characterData::posses_index;

    // Closed without a reward: nothing unlocks, and no button is left waiting.
    askForVideo(*badge);
    sdk->close();
    run(1.5f);
    EXPECT_EQ(pref("possesBtn"), 0);
    EXPECT_TRUE(badge->activeInHierarchy());
    EXPECT_EQ(game::characterData::posses_index, pose);
    EXPECT_FALSE(game::WatchVideo::callBackObject);
    EXPECT_FALSE(find("VidePanal")->activeInHierarchy());

    // Granted twice (a duplicate report): unlocked, kept, and pressed exactly once.
    askForVideo(*badge);
    sdk->reward();
    sdk->reward();
    sdk->close();
    run(1.5f);
    EXPECT_EQ(pref("possesBtn"), 1);
    EXPECT_FALSE(badge->activeInHierarchy());
    EXPECT_TRUE(pressable(m.possesBtn));
    EXPECT_NE(game::characterData::posses_index, pose) << "the waiting button was pressed";
    const int afterOne = (pose + 1) % m.chr_data->poseCount();
    EXPECT_EQ(game::characterData::posses_index, afterOne) << "pressed once, not twice";
    EXPECT_FALSE(game::WatchVideo::callBackObject);
}

// No thanks closes the panel and forgets the button, and the unlock survives the next visit.
TEST_F(VideoPanelTest, NoThanksForgetsTheButtonAndAnUnlockIsKept) {
    game::mainMenu_zavrel& m = openWithAds();
    ASSERT_TRUE(waitFor([&] { return shown(m.possesBtn); }));
    tap(*find("videoLock"));
    run(0.6f);
    ASSERT_TRUE(game::WatchVideo::callBackObject);
    ASSERT_TRUE(tapNamed("noThanksBtn"));
    run(0.6f);
    EXPECT_FALSE(game::WatchVideo::callBackObject);
    EXPECT_FALSE(find("VidePanal")->activeInHierarchy());
    EXPECT_EQ(sdk->shows, 0);

    eng::Prefs::setInt("possesBtn", 1);
    game::mainMenu_zavrel& again = open({.completed = 0, .customer = 0});
    ASSERT_TRUE(waitFor([&] { return pressable(again.possesBtn); }));
    EXPECT_FALSE(find("videoLock")->activeInHierarchy());
}

// A badge pressed without a network, or a video asked for that no network has: a notice
// says which, the button stays locked and waits for nothing, and the notice's OK hides it.
TEST_F(VideoPanelTest, NoInternetOrNoVideoIsSaidAndLeavesTheButtonLocked) {
    struct Case {
        const char* what;
        bool online;
        const char* notice;
    };
    for (Case c : {Case{"offline", false, "no_internet"}, Case{"no video anywhere", true, "no_video"}}) {
        SCOPED_TRACE(c.what);
        game::mainMenu_zavrel& m = openWithAds();
        ASSERT_TRUE(waitFor([&] { return shown(m.possesBtn); }));
        eng::Device::setReachable(c.online);
        tap(*find("videoLock"));
        run(0.6f);
        if (c.online) ASSERT_TRUE(tapNamed("watchBtn"));  // nothing is loaded
        run(0.6f);
        eng::GameObject* notice = find(c.notice);
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->activeInHierarchy());
        for (const char* other : {"no_internet", "no_video"})
            if (std::string(other) != c.notice) EXPECT_FALSE(find(other)->activeInHierarchy()) << other;
        EXPECT_FALSE(find("VidePanal")->activeInHierarchy());
        EXPECT_FALSE(game::WatchVideo::callBackObject);
        EXPECT_EQ(sdk->shows, 0);
        eng::GameObject* ok = notice->find("card/okBtn");
        ASSERT_TRUE(ok);
        tap(*ok);
        EXPECT_FALSE(notice->activeInHierarchy());
        EXPECT_EQ(pref("possesBtn"), 0);
        EXPECT_TRUE(find("videoLock")->activeInHierarchy());
        eng::Device::setReachable(true);
    }
}

}  // namespace
