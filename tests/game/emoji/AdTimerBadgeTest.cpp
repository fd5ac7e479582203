// The emoji overlay's ad-timer badge, over Mix Emoji: once the ad facade's countdown has
// run out it slides in and counts 5 to 0 a second a step, then asks for the timer-paced
// interstitial once and goes; it counts once per countdown, never with ads removed or an
// unexpired countdown, and stops when the emoji games are left. Counting, it keeps clear of
// every control and label of each emoji game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/LayoutCheck.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "support/SceneTestFixture.h"

namespace {

using eng::Prefs;
namespace keys = game::keys;

// Records the timer-paced asks; an ad that "shows" restarts the countdown, as a shown ad does.
class RecordingAds : public game::AdsManager {
public:
    std::vector<std::string> asked;
    bool adComes = true;
    void SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& placement) override {
        asked.push_back(placement);
        if (adComes) adTimerExpired = false;
    }
};

class AdTimerBadge : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Prefs::setInt(keys::isAllTutorialDone_MixEmoji, 1);
        load(game::scenes::MixEmojie);
        run(0.5f);
        auto& o = scene().create("recordingAds");
        o.setActive(false);  // asks are recorded; it runs no countdown of its own
        engine.scenes().dontDestroyOnLoad(o);
        ads = &o.add<RecordingAds>();
        game::AdsManager::Instance = ads;
        game::AdsManager::adTimerExpired = false;
        ASSERT_TRUE(overlay().timerAdObject && overlay().timerAdText);
    }
    void TearDown() override {
        game::AdsManager::resetStatics();
        SceneTest::TearDown();
    }
    game::DontDestroyCanvasScript& overlay() { return *game::DontDestroyCanvasScript::instance; }
    bool badgeShown() { return overlay().timerAdObject->activeInHierarchy(); }
    std::string count() { return overlay().timerAdText->text(); }
    RecordingAds* ads = nullptr;
};

TEST_F(AdTimerBadge, CountsFiveSecondsOnceTheCountdownHasRunOutThenAsksOnce) {
    run(2);
    EXPECT_FALSE(badgeShown()) << "the countdown has not run out";
    game::AdsManager::adTimerExpired = true;
    frames(2);
    ASSERT_TRUE(badgeShown());
    std::vector<std::string> seen{count()};
    for (int s = 0; s < 4; ++s) {
        run(1);
        seen.push_back(count());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(ads->asked.empty()) << "nothing is asked before the count ends";
    run(1);
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"in_game_ad"}));
    run(0.6f);
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(count(), "5") << "ready for the next count";
    run(10);
    EXPECT_EQ(ads->asked.size(), 1u) << "the ad restarted the countdown";
}

TEST_F(AdTimerBadge, CountsOncePerCountdownAndNeverWhenItMustNot) {
    struct Case {
        const char* what;
        bool adComes, adsRemoved, leave;
        size_t asksIn12s;  // with the countdown run out throughout
    };
    const Case cases[] = {
        {"no ad came: it waits for the next countdown", false, false, false, 1},
        {"ads removed", true, true, false, 0},
        {"the emoji games left mid-count", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads->asked.clear();
        ads->adComes = c.adComes;
        Prefs::setInt(keys::RemoveAdsBuyForZavrel, c.adsRemoved ? 1 : 0);
        game::AdsManager::adTimerExpired = true;
        if (c.leave) {
            run(2);
            ASSERT_TRUE(badgeShown());
            load(game::scenes::Hub);
            frames(2);
            EXPECT_FALSE(overlay().timerRunning());
        }
        run(12);
        EXPECT_EQ(ads->asked.size(), c.asksIn12s);
        // A restarted countdown that runs out again counts again.
        if (c.asksIn12s) {
            game::AdsManager::adTimerExpired = false;
            frames(2);
            game::AdsManager::adTimerExpired = true;
            run(6);
            EXPECT_EQ(ads->asked.size(), c.asksIn12s + 1);
        }
        game::AdsManager::adTimerExpired = false;
        run(1);
    }
}

TEST_F(AdTimerBadge, KeepsClearOfEveryEmojiGamesWidgets) {
    for (const char* name : {game::scenes::MixEmojie, game::scenes::MixEmojieFindMatch, game::scenes::PuzzleEmoji}) {
        SCOPED_TRACE(name);
        game::AdsManager::adTimerExpired = false;
        overlay().removeTimer();  // the last game's count, which goes on across the emoji games
        load(name);
        run(3);
        // The puzzle opens with the coin box; the badge waits for the player's OK.
        if (auto* box = overlay().cointBoxDialog.get(); box && box->activeSelf()) {
            game::AdsManager::adTimerExpired = true;
            run(1.5f);
            EXPECT_FALSE(overlay().timerRunning()) << "not over an open panel";
            game::AdsManager::adTimerExpired = false;
            eng::GameObject* ok = box->findDeep("okBtn");
            ASSERT_NE(ok, nullptr);
            tap(*ok);
            ASSERT_FALSE(box->activeSelf());
            run(0.5f);
        }
        game::AdsManager::Instance = ads;
        game::AdsManager::adTimerExpired = true;
        run(1.5f);  // slid in, counting
        ASSERT_TRUE(overlay().timerRunning());
        for (const std::string& b : layoutcheck::buttonsOverlapping(engine.scenes(), *overlay().timerAdObject))
            ADD_FAILURE() << "the badge covers " << b;
        for (const auto& f : layoutcheck::checkAtRest(engine))
            if (f.widget.find("timerAdObject") != std::string::npos || f.what.find("timerAdObject") != std::string::npos)
                ADD_FAILURE() << layoutcheck::describe(f);
    }
}

}  // namespace
