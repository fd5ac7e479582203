// The counter before the in-game interstitial, as a player meets it in the drawing scene:
// pressing the spray step's Next brings it in, it counts down and asks for one ad, the only
// one of the step.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/inGameAd.h"
#include "game/core/PrefKeys.h"
#include "gameplay/GameplayDriver.h"

namespace {

// Records the ads that would show. A timer-paced one shows only once the countdown has run
// out and, like every full-screen ad, restarts it, so whichever asks first takes the ad.
class RecordingAds : public game::AdsManager {
public:
    std::vector<std::pair<std::string, std::string>> calls;  // (call, placement)
    void SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& p) override {
        if (!adTimerExpired) return;
        adTimerExpired = false;
        calls.push_back({"timer", p});
    }
    void SHOW_FIXED_AD_0_0_8(const std::string& p) override { calls.push_back({"fixed", p}); }
};

class InGameAdCounterTest : public testsupport::GameplayTest {
protected:
    void TearDown() override {
        game::AdsManager::resetStatics();
        GameplayTest::TearDown();
    }
    // Plays the level up to the spray step with its Next control shown.
    void playToSprayNext() {
        loadScene();
        sketchEverything();
        paintAllSteps();
        ASSERT_TRUE(until([&] { return gs().soapSpray->isStartPainting; }));
        auto& foam = lv().soapColliders;
        for (size_t i = 3; i < foam.size(); ++i)
            if (auto* c = foam[i].get()) c->gameObject().setActive(false);
        foam.resize(3);
        down(at(gs().soapSpray->gameObject()));
        for (size_t i = 0; i < foam.size(); ++i) {
            eng::Vec2 p{-320.0f + 320.0f * static_cast<float>(i), 350};
            foam[i]->gameObject().transform().setPosition({p.x, p.y, 0});
            dragToolTo(*gs().soapSpray, p);
            frames(2);
        }
        up(input->pointerPosition(0));
        ASSERT_TRUE(gs().nextBtn_spray->activeSelf());
    }
};

TEST_F(InGameAdCounterTest, SprayNextShowsTheCounterThatAsksOnceOnlyWhenAnAdIsDue) {
    struct Case {
        int group;
        bool due;
        const char* call;  // nullptr: the counter never shows and nothing is asked
    } cases[] = {{1, true, "timer"}, {4, true, "fixed"}, {1, false, nullptr}};
    for (const Case& c : cases) {
        game::AdsManager::resetStatics();
        eng::Prefs::setInt(game::keys::adsABTestTimer, c.group);
        playToSprayNext();
        if (HasFatalFailure()) return;
        // The counter only needs the direct network to exist; kept inactive, it loads nothing.
        auto& networkObj = scene().create("AdmobAdsManager");
        networkObj.setActive(false);
        auto& network = networkObj.add<game::AdmobAdsManager>();
        auto& adsObj = scene().create("ads");
        adsObj.setActive(false);  // records requests only; runs no countdown of its own
        auto& ads = adsObj.add<RecordingAds>();
        game::AdsManager::Instance = &ads;
        game::AdmobAdsManager::Instance = &network;
        game::AdsManager::adTimerExpired = c.due;

        gs().topLevelNum = 2;  // past the first day the step asks for its own timer-paced ad
        eng::GameObject* panel = scene().find("inGameAdCounter");
        ASSERT_NE(panel, nullptr);
        tap(*gs().nextBtn_spray);
        EXPECT_EQ(panel->activeSelf(), c.call != nullptr) << c.group;
        EXPECT_TRUE(ads.calls.empty()) << c.group << ": the step took the ad before the counter announced it";
        until([] { return false; }, 3.2f);
        EXPECT_FALSE(panel->activeSelf()) << c.group;
        size_t counterCalls = 0;
        for (auto& call : ads.calls)
            if (call.second == "in_game_ad") {
                ++counterCalls;
                if (c.call) {
                    EXPECT_EQ(call.first, c.call) << c.group;
                }
            }
        EXPECT_EQ(counterCalls, c.call ? 1u : 0u) << c.group;
        EXPECT_EQ(ads.calls.size(), counterCalls) << c.group;
        game::AdmobAdsManager::Instance = nullptr;
        game::AdsManager::Instance = nullptr;
    }
}

}  // namespace

