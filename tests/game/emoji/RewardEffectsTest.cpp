// Reward effects: the reward flight (copies burst out, land one by one on the target), the
// cash overlay that shops and the level complete screen call, and the praise burst at the
// end of a finished sketch path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/PersistentManagers.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RewardFly.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/EmojiTextShowScripts.h"
#include "game/emoji/OverLayCalling.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/settings/SoundManager.h"
#include "support/GameTestFixture.h"

namespace {

using eng::GameObject;
using eng::RewardFly;
using eng::Vec2;
using eng::Vec3;

// Leaves out z, so that a difference in depth between copies and target does not count as
// distance.
float distance2D(Vec3 a, Vec3 b) { return Vec2::distance(a.xy(), b.xy()); }

// ---- the reward flight ---------------------------------------------------------------------

class RewardFlyTest : public testsupport::GameTest {
protected:
    // Start and target sit on different canvases, so a flight has to work across them. The fixed
    // seed makes the scatter of the burst repeatable, and the closing step lets the new objects
    // start before a test reads their positions.
    void SetUp() override {
        GameTest::SetUp();
        eng::Random::seed(7);
        GameObject& overlay = content::ui::canvas(scene(), "overlay", 50);
        fly = &overlay.add<RewardFly>();
        start = &content::ui::rect(overlay, "start", {-300, -500}, {100, 100});
        GameObject& walletCanvas = content::ui::canvas(scene(), "wallet", 40);
        target = &content::ui::rect(walletCanvas, "cashBox", {380, 850}, {120, 100});
        // The kind holds on to the target's rect, not to a position, which is what lets a later
        // test move the target in mid-flight.
        fly->addKind("money", "ui/cash", {96, 68}, &target->rect());
        engine.step();
    }
    Vec3 targetCentre() const { return RewardFly::centreOf(target->rect()); }
    // Finds the copies by name: rfind with position 0 is a starts-with test. Landed copies stay in
    // the pool switched off and are returned too, so tests that want the flying ones check
    // activeSelf.
    std::vector<GameObject*> copies() const {
        std::vector<GameObject*> out;
        for (auto& c : fly->gameObject().children())
            if (c->name().rfind("money_", 0) == 0) out.push_back(c.get());
        return out;
    }

    // Plain pointers, as the scene owns the objects and each test builds its own set in SetUp.
    RewardFly* fly = nullptr;
    GameObject* start = nullptr;
    GameObject* target = nullptr;
};

TEST_F(RewardFlyTest, CopiesBurstOutThenLandOneAfterAnotherOnTheTarget) {
    std::vector<int> order;
    std::vector<double> times;
    int done = 0;
    double doneAt = 0;
    double t0 = eng::Time::time();
    // The first callback runs once per landing with the index of the copy, the second once after
    // the last landing. Both write to locals of this test, so the flight must be over before the
    // test returns.
    int flown = fly->fly("money", start->rect(), 5,
                         [&](int i) {
                             order.push_back(i);
                             times.push_back(eng::Time::time() - t0);
                         },
                         [&] {
                             ++done;
                             doneAt = eng::Time::time() - t0;
                         });
    EXPECT_EQ(flown, 5);
    EXPECT_EQ(fly->inFlight("money"), 5);
    ASSERT_EQ(copies().size(), 5u);
    // Mid-burst the copies have spread out around the start, away from the target.
    run(0.2f);
    for (GameObject* c : copies()) {
        // More than 20 units away means the copy has left the start; the extra 1 on the upper
        // limit allows for rounding.
        float d = distance2D(c->transform().position(), RewardFly::centreOf(start->rect()));
        EXPECT_GT(d, 20);
        EXPECT_LT(d, fly->spread + 1);
    }
    run(2.0f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(times.size(), 5u);
    // Copy i lands at burstTime + flightTime + i * stagger. The first landing therefore has no
    // stagger, and neighbours are one stagger apart.
    EXPECT_NEAR(times.front(), fly->burstTime + fly->flightTime, 0.05);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], fly->stagger, 0.02);
    EXPECT_EQ(done, 1);
    // Exact equality holds because the final callback runs in the same frame as the last landing
    // and reads the same clock.
    EXPECT_DOUBLE_EQ(doneAt, times.back());
    EXPECT_EQ(fly->inFlight(), 0);
    // A landed copy is switched off where it arrived, so its last position can still be compared
    // with the target.
    for (GameObject* c : copies()) {
        EXPECT_FALSE(c->activeSelf());
        EXPECT_LT(distance2D(c->transform().position(), targetCentre()), 1.0f);
    }
    // Each landing punched the target; it has settled back on its own size.
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 1e-4f);
}

// Sends one copy per motion. The two seconds at the end of each round bring it down before the
// next motion is set, so at most one copy is active at a time.
TEST_F(RewardFlyTest, EveryMotionLandsAndAJumpArcsAboveTheStraightLine) {
    struct Case {
        RewardFly::Motion motion;
        const char* name;
    };
    const Case cases[] = {{RewardFly::Motion::Explode, "explode"},
                          {RewardFly::Motion::Jump, "jump"},
                          {RewardFly::Motion::Fly, "fly"}};
    for (const Case& c : cases) {
        fly->motion = c.motion;
        int landed = 0;
        fly->fly("money", start->rect(), 1, [&](int) { ++landed; });
        if (c.motion == RewardFly::Motion::Jump) {
            // Half way along, the copy is well above the line from start to target.
            run(fly->burstTime * 0.5f + fly->flightTime * 0.5f);
            GameObject* copy = nullptr;
            // The pool may also hold switched-off copies; the active one is the copy in flight.
            for (GameObject* o : copies())
                if (o->activeSelf()) copy = o;
            ASSERT_NE(copy, nullptr);
            Vec3 a = RewardFly::centreOf(start->rect()), b = targetCentre();
            Vec3 p = copy->transform().position();
            // Height of the straight line at the copy's x. For centres (-300, -500) and (380,
            // 850), x = 40 is half way and gives -500 + 1350 * 340 / 680 = 175. This needs start
            // and target to differ in x.
            float lineY = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
            // Half the jump power is a loose limit, so the check does not depend on the copy being
            // exactly at the top of its arc.
            EXPECT_GT(p.y - lineY, fly->jumpPower * 0.5f);
        }
        run(2.0f);
        EXPECT_EQ(landed, 1) << c.name;
    }
}

TEST_F(RewardFlyTest, APoolHoldsAtMostTwentyCopiesPerKind) {
    int doneFirst = 0, doneSecond = 0;
    // fly returns how many copies really took off: 25 are asked for, 20 start, and the final
    // callback still runs once for the shortened flight.
    EXPECT_EQ(fly->fly("money", start->rect(), 25, {}, [&] { ++doneFirst; }), 20);
    // While all twenty are in the air nothing more can fly, and the caller is not kept waiting.
    EXPECT_EQ(fly->fly("money", start->rect(), 3, {}, [&] { ++doneSecond; }), 0);
    // Checked before time moves on, so the refused flight must have called back from within fly
    // itself.
    EXPECT_EQ(doneSecond, 1);
    run(3.0f);
    EXPECT_EQ(doneFirst, 1);
    // Once the first twenty have landed they can be used again: four more take off and the pool
    // still holds 20.
    EXPECT_EQ(fly->fly("money", start->rect(), 4), 4);
    EXPECT_EQ(fly->pooled("money"), 20);
}

TEST_F(RewardFlyTest, TheTargetIsFollowedWhenItMovesDuringTheFlight) {
    int landed = 0;
    fly->fly("money", start->rect(), 3, [&](int) { ++landed; });
    run(0.5f);
    // Moved 0.5 s after the launch. The landing check below reads the target's centre afresh, so a
    // flight aimed at the old place would end far off.
    target->rect().setAnchoredPosition({-400, 700});
    run(2.0f);
    EXPECT_EQ(landed, 3);
    for (GameObject* c : copies()) EXPECT_LT(distance2D(c->transform().position(), targetCentre()), 1.0f);
}

// Goes through three reasons for refusal: an unknown kind, a kind added without a target, and an
// overlay that is switched off. Each returns 0 and still runs the final callback, because a caller
// may be waiting for it before going on.
TEST_F(RewardFlyTest, NothingFliesWithoutKindTargetOrActiveOverlayButTheCallerIsToldAtOnce) {
    int done = 0;
    EXPECT_EQ(fly->fly("gems", start->rect(), 5, {}, [&] { ++done; }), 0);
    fly->addKind("stars", "ui/star_on", {60, 60});
    EXPECT_EQ(fly->fly("stars", start->rect(), 5, {}, [&] { ++done; }), 0);
    fly->gameObject().setActive(false);
    EXPECT_EQ(fly->fly("money", start->rect(), 5, {}, [&] { ++done; }), 0);
    // No time has passed since the calls, so the three callbacks ran immediately.
    EXPECT_EQ(done, 3);
    // The refused money flight did not fill the pool either.
    EXPECT_EQ(fly->pooled("money"), 0);
}

// ---- the cash overlay ----------------------------------------------------------------------

class OverlayTest : public testsupport::GameTest {
protected:
    // The persistent managers come first, because the tests read the coin sound through
    // SoundManager::Instance.
    void SetUp() override {
        GameTest::SetUp();
        content::ensurePersistentManagers(scene());
        overlay = &makeOverlay("OverLayCalling");
        engine.step();
    }
    // Wires an overlay by hand with both kinds it can send, flying to one shared target. The two
    // centre points are the same object, since these tests count copies and do not check where
    // they start. It is also used to build the duplicate overlay.
    game::OverLayCalling& makeOverlay(const std::string& name) {
        GameObject& root = content::ui::canvas(scene(), name, 950);
        auto& o = root.add<game::OverLayCalling>();
        auto& fly = root.add<RewardFly>();
        GameObject& target = content::ui::rect(root, "target", {400, 850}, {100, 100});
        fly.addKind(game::OverLayCalling::kMoney, "ui/cash", {96, 68}, &target.rect());
        fly.addKind(game::OverLayCalling::kCoinDiamond, "ui/coin", {76, 76}, &target.rect());
        o.CoinsExample = &fly;
        GameObject& centre = content::ui::rect(root, "centre", {0, -200}, {200, 100});
        o.CenterPoint = &centre;
        o.CenterPointspinWheel = &centre;
        return o;
    }
    // Goes through the instance on each call, so it is usable only once the managers exist.
    eng::AudioSource* coinSource() { return game::SoundManager::Instance->PlayWithClipCelebrationAudioSource.get(); }

    game::OverLayCalling* overlay = nullptr;
};

TEST_F(OverlayTest, MoveBucksAlwaysFliesSeventeenAndRingsTheCoinAQuarterSecondLater) {
    RewardFly& fly = *overlay->CoinsExample;
    // A count of 3 that must be ignored: MoveBucks still sends 17.
    fly.itemCount = 3;
    overlay->MoveBucks();
    EXPECT_EQ(fly.inFlight(game::OverLayCalling::kMoney), 17);
    // The checks at 0.2 s and 0.3 s enclose the quarter-second delay of the coin sound.
    run(0.2f);
    EXPECT_FALSE(coinSource()->isPlaying());
    run(0.1f);
    EXPECT_TRUE(coinSource()->isPlaying());
    EXPECT_EQ(coinSource()->clip, game::SoundManager::Instance->coinsSound);

    // Lets the 17 money copies land first. A pool holds 20 per kind, so with them still in the air
    // only 3 of the 4 spin wheel copies could take off.
    run(3.0f);
    overlay->MoveBucks_reverse();
    // The reverse move uses the other kind, which is counted separately, so the money count below
    // is not affected by these 17.
    EXPECT_EQ(fly.inFlight(game::OverLayCalling::kCoinDiamond), 17);
    overlay->MoveBucksSpinWheel(4);
    EXPECT_EQ(fly.inFlight(game::OverLayCalling::kMoney), 4);
}

TEST_F(OverlayTest, ALaterOverlayRemovesItsOwnObject) {
    game::OverLayCalling& second = makeOverlay("OverLayCalling (copy)");
    // The step below destroys this object, so it is held by a Ref that can be asked whether its
    // target is alive; the plain reference must not be used after that.
    eng::Ref<GameObject> secondObj(&second.gameObject());
    engine.step();
    EXPECT_EQ(game::OverLayCalling::Instance.get(), overlay);
    EXPECT_FALSE(secondObj.alive());
}

// ---- the praise burst ----------------------------------------------------------------------

class PraiseTest : public testsupport::GameTest {
protected:
    // Builds the praise by hand: two path ends to choose from, three hidden bursts, a hidden word
    // with two possible sprites, and the step sound. Since bursts and word start hidden, whatever
    // is visible later was shown by PlayParticleEffect.
    void SetUp() override {
        GameTest::SetUp();
        eng::Random::seed(3);
        // A drawing controller and a level with two paths, both switched off: only their
        // records are read.
        GameObject& ctl = scene().create("GameplayScript");
        ctl.setActive(false);
        gameplay = &ctl.add<game::GameplayScript>();
        GameObject& levelObj = scene().create("level");
        levelObj.setActive(false);
        auto& m = levelObj.add<game::LevelsManager>();
        m.MyLevels.resize(1);
        for (Vec3 at : {Vec3{-120, 40, 0}, Vec3{210, -330, 0}}) {
            GameObject& end = levelObj.addChild("endPoint");
            end.transform().setPosition(at);
            game::LevelsManager::splines sp;
            sp.endPoint = &end;
            m.MyLevels[0].mySplines.push_back(sp);
        }
        gameplay->levelManagerObj = &m;
        // Index 1 selects the second path, which ends at (210, -330).
        gameplay->mySplineIndex = 1;

        GameObject& root = content::ui::canvas(scene(), "praise", 15);
        praise = &root.add<game::EmojiTextShowScripts>();
        praise->GameplayScriptOBJ = gameplay;
        for (int i = 0; i < 3; ++i) {
            GameObject& fx = content::ui::rect(root, "burst_" + std::to_string(i), {0, 0}, {10, 10});
            // A depth of -7 differs from the path end's 0, so a burst that copied the whole
            // position would be noticed.
            fx.rect().setAnchoredPosition3D({0, 0, -7});
            fx.setActive(false);
            praise->ParticelEmoji.push_back(&fx);
        }
        GameObject& word = content::ui::rect(root, "word", {0, 560}, {500, 300});
        praise->ImageSp = &word.add<eng::Image>("gameplay/praise_burst");
        word.setActive(false);
        // The same object also carries ImageSp, so hiding the word hides the image with it.
        praise->rectTransform = &word;
        praise->Sp = {"gameplay/praise_burst", "gameplay/sparkle"};
        auto& s = root.addChild("stepDone").add<eng::AudioSource>();
        s.clip = eng::SoundBank::get("pop");
        praise->stepDoneSound = &s;
        engine.step();
    }
    // Tests do not know in advance which of the bursts gets picked, so they ask for the visible
    // ones.
    std::vector<GameObject*> shownBursts() {
        std::vector<GameObject*> out;
        for (auto& r : praise->ParticelEmoji)
            if (r->activeSelf()) out.push_back(r.get());
        return out;
    }

    game::GameplayScript* gameplay = nullptr;
    game::EmojiTextShowScripts* praise = nullptr;
};

TEST_F(PraiseTest, OneBurstShowsAtTheEndOfTheCurrentPathWithTheSoundWhenSoundIsOn) {
    // A stored 0 means sound on and 1 means off, so the first round must play and the second must
    // stay silent.
    for (int soundSfx : {0, 1}) {
        eng::Prefs::setInt(game::keys::soundSfx, soundSfx);
        // Without this stop, the sound of the first round could still be playing and make the
        // silent round look wrong.
        praise->stepDoneSound->stop();
        praise->PlayParticleEffect();
        auto shown = shownBursts();
        ASSERT_EQ(shown.size(), 1u) << "soundSfx " << soundSfx;
        Vec3 p = shown[0]->transform().position();
        EXPECT_NEAR(p.x, 210, 1e-3f);
        EXPECT_NEAR(p.y, -330, 1e-3f);
        EXPECT_NEAR(p.z, -7, 1e-3f) << "the burst keeps its own depth";
        EXPECT_TRUE(praise->rectTransform->activeSelf());
        // Either sprite may be chosen, so the image is compared with the one that sp_index names.
        EXPECT_EQ(praise->ImageSp->sprite(), praise->Sp[praise->sp_index]);
        EXPECT_EQ(praise->stepDoneSound->isPlaying(), soundSfx == 0) << "soundSfx " << soundSfx;
    }
    // A second praise hides the first burst before showing its own.
    for (int i = 0; i < 6; ++i) {
        praise->PlayParticleEffect();
        EXPECT_EQ(shownBursts().size(), 1u);
    }
}

TEST_F(PraiseTest, NoPathEndMeansNoBurstButTheStepStillSounds) {
    // With two paths the valid indices are 0 and 1.
    gameplay->mySplineIndex = 2;  // past the last path
    praise->PlayParticleEffect();
    EXPECT_TRUE(shownBursts().empty());
    EXPECT_TRUE(praise->stepDoneSound->isPlaying());
    // Without a level there is no path end to look up at all, and the call must still return
    // normally.
    gameplay->levelManagerObj = nullptr;
    praise->PlayParticleEffect();
    EXPECT_TRUE(shownBursts().empty());
}

TEST_F(PraiseTest, ScaleDownShrinksForAFractionOfASecondThenHidesAndRestoresTheScale) {
    praise->PlayParticleEffect();
    GameObject& word = *praise->rectTransform;
    run(0.4f);
    // Within 0.1 s the word is below 0.6 of its size but still visible; by 0.18 s it is hidden.
    praise->scaleDown(word);
    run(0.1f);
    EXPECT_TRUE(word.activeSelf());
    EXPECT_LT(word.transform().localScale().x, 0.6f);
    run(0.08f);
    EXPECT_FALSE(word.activeSelf());
    EXPECT_FALSE(praise->ImageSp->gameObject().activeSelf());
    // The scale goes back to 1 once hidden, otherwise the word would still be shrunken the next
    // time it is switched on.
    EXPECT_FLOAT_EQ(word.transform().localScale().x, 1.0f);
}

// The drawing scene wires the praise to the sketch pen and hides the word by itself.
class PraiseInSceneTest : public testsupport::GameTest {
protected:
    // Uses the real drawing scene instead of hand-made objects. The step after loading lets its
    // components start before the test reads GameplayScript::instance and the hooks.
    void SetUp() override {
        GameTest::SetUp();
        content::registerAll();
        engine.scenes().loadSceneNow(game::scenes::Gameplay);
        engine.step();
    }
};

TEST_F(PraiseInSceneTest, TheSketchPenPraiseShowsAtTheMarkerAndTheWordGoesAwayByItself) {
    game::GameplayScript& g = *game::GameplayScript::instance;
    // An assertion, not an expectation, because the next line calls the hook.
    ASSERT_TRUE(g.hooks.playPraise);
    // Calls the hook directly with a point, so no stroke has to be simulated. The burst must
    // appear at this point.
    g.hooks.playPraise({150, 260, 0});
    GameObject* root = engine.scenes().find("EmojiTextShowScripts");
    ASSERT_NE(root, nullptr);
    auto* praise = root->get<game::EmojiTextShowScripts>();
    int shown = 0;
    for (auto& r : praise->ParticelEmoji)
        if (r->activeSelf()) {
            ++shown;
            EXPECT_NEAR(r->transform().position().x, 150, 1e-3f);
            EXPECT_NEAR(r->transform().position().y, 260, 1e-3f);
        }
    EXPECT_EQ(shown, 1);
    GameObject& word = *praise->rectTransform;
    EXPECT_TRUE(word.activeSelf());
    // The extra 0.3 s is longer than the 0.18 s within which scaleDown hides the word in the test
    // above.
    run(praise->hideAfter + 0.3f);
    EXPECT_FALSE(word.activeSelf());
}

}  // namespace
