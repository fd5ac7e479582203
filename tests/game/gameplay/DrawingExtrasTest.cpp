// The sketch ad overlay's ad request, the special-level pop-up's unlock test and the
// celebration particles that outlive their scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/SpacialLevelScripts.h"
#include "game/gameplay/canvasParticles.h"
#include "game/gameplay/sketchAdScript.h"
#include "support/GameTestFixture.h"

namespace {

// Runs three small gameplay components in scenes built by hand and checks the requests, objects
// and animations they leave behind. The recording facade notes each ad request as a pair, and it
// is reached through AdsManager::Instance, so it must be assigned there before a request can be
// seen. The two special-level tests share one stored pref: the first lets the component write it,
// the second writes it beforehand so that a single engine step opens the pop-up. The particle test
// follows one shared instance across a scene change.
class RecordingAds : public game::AdsManager {
public:
    std::vector<std::pair<std::string, std::string>> calls;  // (call, placement)
    void SHOW_VIDEO_AD_ON_TIMER_0_0_8(const std::string& p) override { calls.push_back({"timer", p}); }
    void SHOW_FIXED_AD_0_0_8(const std::string& p) override { calls.push_back({"fixed", p}); }
};

using DrawingExtrasTest = testsupport::GameTest;

TEST_F(DrawingExtrasTest, SketchAdAsksForTheAdOfTheTestGroup) {
    auto& overlay = scene().create("loadingCanvas");
    auto& ad = overlay.add<game::sketchAdScript>();
    ad.loadingCanvas = &overlay;
    // The shared instance is checked only after this step, which gives the new component its first
    // frame.
    engine.step();
    EXPECT_EQ(game::sketchAdScript::instance.get(), &ad);

    ad.showSketchAd();  // no ad facade: nothing to ask
    auto& ads = scene().create("ads").add<RecordingAds>();
    game::AdsManager::Instance = &ads;
    struct Case {
        int group;
        const char* call;  // nullptr: no request
    };
    // Groups 1 to 3 share the timer call and 4 alone takes the fixed one; 0 and 5 lie just outside
    // and must stay silent.
    const Case cases[] = {{0, nullptr}, {1, "timer"}, {2, "timer"}, {3, "timer"}, {4, "fixed"}, {5, nullptr}};
    for (const Case& c : cases) {
        // Without this the size check below would count the requests of earlier groups too.
        ads.calls.clear();
        eng::Prefs::setInt(game::keys::adsABTestTimer, c.group);
        ad.showSketchAd();
        if (!c.call) {
            EXPECT_TRUE(ads.calls.empty()) << c.group;
            continue;
        }
        // Stops the test here on a miss, because the next line reads calls[0].
        ASSERT_EQ(ads.calls.size(), 1u) << c.group;
        EXPECT_EQ(ads.calls[0], (std::pair<std::string, std::string>{c.call, "sketch_ad"})) << c.group;
    }
    ad.setActiveFalseLoadingCanvas();
    EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(DrawingExtrasTest, SpecialLevelOpensOnceThePlayerReachesTheStoredLevel) {
    auto& gm = scene().create("GameManager").add<game::GameManager>();
    game::GameManager::Instance = &gm;
    // A plain local object is enough, since the answer depends on the stored level, the current
    // level and the scene name passed in.
    game::SpacialLevelScripts s;
    s.SpacialLvlOpenIndux = 4;

    // Level 3 is below 4, so it stays shut, yet asking is what writes the 4 to the prefs.
    gm.CurLvl = 3;
    EXPECT_FALSE(s.opensAutomatically(game::scenes::Hub));
    EXPECT_EQ(eng::Prefs::getInt(game::keys::SpecialLvlOpenIndux), 4) << "the unlock level is stored the first time";
    // The bound is inclusive: level 4 meets a stored 4.
    gm.CurLvl = 4;
    EXPECT_TRUE(s.opensAutomatically(game::scenes::Hub));
    EXPECT_FALSE(s.opensAutomatically(game::scenes::MixEmojie)) << "never over the mix game";
    // A stored value wins over the component's own.
    eng::Prefs::setInt(game::keys::SpecialLvlOpenIndux, 9);
    // The current level is still 4, which would satisfy the component's own 4 but not the stored
    // 9.
    EXPECT_FALSE(s.opensAutomatically(game::scenes::Hub));
}

TEST_F(DrawingExtrasTest, SpecialLevelPopUpShowsWithItsAnimation) {
    auto& root = scene().create("special");
    auto& popup = root.addChild("SpecialLvelPopUP");
    // Hidden at first, so that finding it active later proves the component opened it.
    popup.setActive(false);
    auto& anim = root.add<eng::Animator>();
    anim.addState("idle", 0);
    anim.addState(game::SpacialLevelScripts::kOpenState, 1);
    anim.addState("wiggle", 1);
    anim.setDefaultState("idle");
    auto& s = root.add<game::SpacialLevelScripts>();
    s.SpecialLvelPopUP = &popup;
    s.Animator = &anim;
    s.clipName = "wiggle";
    bool overlayHidden = false;
    s.hideOverlayLevel = [&] { overlayHidden = true; };
    eng::Prefs::setInt(game::keys::SpecialLvlOpenIndux, 1);  // already reached
    // Nothing calls the component here: its own start-up opens the pop-up at normal speed.
    engine.step();
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_TRUE(overlayHidden);
    EXPECT_EQ(anim.currentState(), game::SpacialLevelScripts::kOpenState);
    EXPECT_FLOAT_EQ(anim.speed(), 1);

    // Opened by hand: the named animation at 0.4 of its pace.
    popup.setActive(false);
    s.showSpacialLvel();
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_EQ(anim.currentState(), "wiggle");
    // Half a second at 0.4 speed moves the state by 0.5 * 0.4 = 0.2 s; at full speed it would read
    // 0.5.
    run(0.5f);
    EXPECT_NEAR(anim.stateTime(), 0.2f, 0.03f);
}

TEST_F(DrawingExtrasTest, CelebrationParticlesOutliveTheirSceneOnce) {
    auto make = [&] {
        auto& o = scene().create("canvasParticles");
        auto& cp = o.add<game::canvasParticles>();
        cp.p1 = &o.addChild("p1").add<eng::ParticleSystem>();
        cp.p2 = &o.addChild("p2").add<eng::ParticleSystem>();
        // Set before the first step, so that a playing system can only come from
        // showLevelCompleteParticles().
        for (auto* p : {cp.p1.get(), cp.p2.get()}) p->settings().playOnAwake = false;
        return &cp;
    };
    game::canvasParticles* first = make();
    engine.step();
    EXPECT_EQ(game::canvasParticles::instance.get(), first);
    first->showLevelCompleteParticles();
    EXPECT_TRUE(first->p1->isPlaying() && first->p2->isPlaying());

    eng::SceneManager::registerScene("other", [](eng::Scene&) {});
    engine.scenes().loadSceneNow("other");
    ASSERT_EQ(game::canvasParticles::instance.get(), first) << "carried into the next scene";
    // Built in the new scene while the first copy still holds the shared pointer.
    game::canvasParticles* second = make();
    engine.step();
    EXPECT_EQ(game::canvasParticles::instance.get(), first) << "a later copy leaves the shared one alone";
    // The later copy is not carried over either: it stays an ordinary object of the active scene.
    EXPECT_EQ(second->gameObject().scene(), engine.scenes().activeScene());
}

}  // namespace
