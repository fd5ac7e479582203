// The in-game ad counter's countdown and the locked rewarded buttons.
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardedVideoAdScript.h"
#include "game/ads/inGameAd.h"
#include "game/core/PrefKeys.h"
#include "support/GameTestFixture.h"

namespace {

using AdPromptsTest = testsupport::GameTest;

TEST_F(AdPromptsTest, CounterShowsThreeTwoOneThenPutsItselfAway) {
    auto& panel = scene().create("counterPanel", eng::TransformKind::Rect);
    // The panel stays inactive while the counter's fields are filled in. Activating it further
    // down starts the countdown with all of them set.
    panel.setActive(false);
    auto& counter = panel.add<game::inGameAd>();
    auto& moving = panel.addChild("AdObj", eng::TransformKind::Rect);
    eng::GameObject* digits[3] = {&panel.addChild("3"), &panel.addChild("2"), &panel.addChild("1")};
    counter.mainObject = &panel;
    counter.AdObj = &moving;
    counter.three_Obj = digits[0];
    counter.two_Obj = digits[1];
    counter.one_Obj = digits[2];
    moving.rect().setAnchoredPosition({0, -117});
    panel.setActive(true);
    engine.step();
    // Each digit has about a second. At 3.2 s the panel is hidden while "1" still reads as shown,
    // because activeSelf is the object's own flag and does not follow its parent.
    struct Step {
        float at;
        bool three, two, one, panelShown;
    } steps[] = {{0.5f, true, false, false, true}, {1.5f, false, true, false, true}, {2.3f, false, false, true, true},
                 {3.2f, false, false, true, false}};
    float now = 0;
    for (const Step& s : steps) {
        // The table holds times since the start, so only the difference is run: 0.5, then 1.0, 0.8
        // and 0.9 s.
        run(s.at - now);
        now = s.at;
        EXPECT_EQ(digits[0]->activeSelf(), s.three) << s.at;
        EXPECT_EQ(digits[1]->activeSelf(), s.two) << s.at;
        EXPECT_EQ(digits[2]->activeSelf(), s.one) << s.at;
        EXPECT_EQ(panel.activeSelf(), s.panelShown) << s.at;
    }
    // The moving part started at -117 and must end at the same distance on the other side.
    EXPECT_EQ(moving.rect().anchoredPosition().y, 117.0f);
}

TEST_F(AdPromptsTest, LockedButtonOpensFromItsKeyOrRemoveAdsAndLosesItWithANewName) {
    struct Case {
        const char* name;
        int stored, removeAds;
        bool unlocked;
    } cases[] = {{"lockedTool", 0, 0, false}, {"lockedTool", 1, 0, true}, {"otherName", 0, 1, true},
                 {"renamedTool", 0, 0, false}};
    for (const Case& c : cases) {
        eng::Prefs::install(nullptr);
        // Both values are written for every row, so the 1 that VideoWatches stored for
        // "lockedTool" in the first row cannot decide a later one.
        eng::Prefs::setInt(c.name, c.stored);
        eng::Prefs::setInt(game::keys::RemoveAds, c.removeAds);
        // The object's name doubles as the preference key. That is why a renamed button is locked
        // again, even if its old name was paid for.
        auto& o = scene().create(c.name, eng::TransformKind::Rect);
        auto& button = o.add<eng::Button>();
        auto& lock = o.add<game::RewardedVideoAdScript>();
        // The check switches this icon, so it has to be assigned before the call. Calling the
        // check directly spares the test a frame.
        lock.videoicon = &o.addChild("videoicon");
        lock.checkRewardOnStart();
        EXPECT_EQ(button.enabled(), c.unlocked) << c.name;
        EXPECT_EQ(lock.videoicon->activeSelf(), !c.unlocked) << c.name;
        if (!c.unlocked) {
            lock.VideoWatches();
            // Watching the video stores 1 under the object's name, the same value with which the
            // second row finds its button open.
            EXPECT_EQ(eng::Prefs::getInt(c.name), 1);
        }
    }
}

}  // namespace
