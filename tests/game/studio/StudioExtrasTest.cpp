// The smaller pieces of the studio: the slot tick of a scrolling list, the prize wheel's
// result holder and the hub's no-ads control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/studio/FindScrollViewFromChild.h"
#include "game/studio/spinWheel.h"
#include "studio/HubTestSupport.h"

namespace {

// Sets up small objects by hand inside a running hub, calls their components directly and checks
// what follows: audio playback, saved preferences or recorded calls. The first two tests load the
// hub scene by name, and the ads test opens the main menu through the fixture. Preferences and the
// static Instance pointers outlive a single call, so the order of calls within a test matters.
class StudioExtrasTest : public testsupport::HubTest {};

TEST_F(StudioExtrasTest, ASlotPassingTheScrollerPlaysItsSecondSound) {
    load(game::scenes::Hub);
    struct Case {
        const char* scroller;
        const char* slot;
        bool plays;
    } cases[] = {{"Scroller", "Slot Image (3)", true},
                 {"Emoji Scroller", "Slot Image", true},
                 {"Scroller", "Reel Image", false},
                 {"List", "Slot Image", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scroller) + " / " + c.slot);
        eng::GameObject& scroller = scene().create(c.scroller);
        auto& tick = scroller.add<game::FindScrollViewFromChild>();
        eng::GameObject& slot = scene().create(c.slot);
        auto& click = slot.add<eng::AudioSource>();
        click.clip = eng::SoundBank::get("click");
        // Added after click, which makes this the slot's second source. Swapping the two additions
        // would turn both expectations below around.
        auto& pass = slot.add<eng::AudioSource>();
        pass.clip = eng::SoundBank::get("pop");
        auto& collider = slot.add<eng::BoxCollider2D>();
        // The callback is called directly with the slot's collider, so no overlap or physics step
        // is needed.
        tick.onTriggerEnter(collider);
        EXPECT_EQ(pass.isPlaying(), c.plays);
        EXPECT_FALSE(click.isPlaying());
    }
}

TEST_F(StudioExtrasTest, TheWheelsBackControlKeepsItsBonusForTheSlots) {
    load(game::scenes::Hub);
    auto& wheel = scene().create("spinWheel").add<game::spinWheel>();
    frames(1);
    EXPECT_EQ(game::spinWheel::Instance.get(), &wheel);
    // With currentBonusBet still unset, the call must cope with an empty callback and leave the
    // saved bonus at 0. Once the callback returns 250, the same call saves 250.
    wheel.BackToSLotMachine();
    EXPECT_EQ(eng::Prefs::getInt(game::spinWheel::kEarnCoinsKey), 0) << "no wheel, no bonus";
    wheel.currentBonusBet = [] { return 250; };
    wheel.BackToSLotMachine();
    EXPECT_EQ(eng::Prefs::getInt(game::spinWheel::kEarnCoinsKey), 250);
}

class BannerAds : public game::AdsManager {
public:
    std::vector<std::string> calls;
    void HideBannerAll() override { calls.push_back("HideBannerAll"); }
    void HideBigBannnerAll() override { calls.push_back("HideBigBannnerAll"); }
};

TEST_F(StudioExtrasTest, NoAdsHidesEveryBannerAndRemembersIt) {
    game::mainMenu_zavrel& m = open({.completed = 1});
    auto& ads = scene().create("ads").add<BannerAds>();
    game::AdsManager::Instance = &ads;
    m.removeAdsBtnFun();
    // The whole list is compared, so a repeated call or an added HideBigBannnerAll would fail
    // here.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"HideBannerAll"}));
    EXPECT_EQ(pref(game::keys::RemoveAdsBuyForZavrel), 1);
    EXPECT_EQ(pref(game::keys::RemoveAdsOnly), 1);
    // Instance is static and ads belongs to this test's scene, so the pointer is cleared before
    // that object goes away. The checks above are EXPECTs, so a failed one still reaches this
    // line.
    game::AdsManager::Instance = nullptr;
}

}  // namespace
