// Tweens: easing, loops, completion exactly once, and death with their target.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

// Plays tweens on a real engine and checks what they leave on the transform. SetUp loads an empty
// scene and creates one object, so each fixture test starts with its own engine and an untouched
// target. A test starts tweens, lets time pass with runFor, then reads the transform, a completion
// counter or the number of live tweens. The ease functions are checked at the end without an
// engine, since they are plain functions of progress.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::registerScene("empty", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("empty");
        obj = &engine.scenes().activeScene()->create("t");
    }
    eng::Engine engine;
    eng::GameObject* obj = nullptr;
};

TEST_F(TweenTest, MovesWithDelayAndCompletesOnce) {
    int done = 0;
    eng::tween::moveLocal(obj->transform(), {100, 0, 0}, 0.5f)
        .setEase(eng::Ease::Linear).setDelay(0.25f).onComplete([&] { ++done; });
    // The delay uses up this whole quarter second. The next one covers half of the 0.5 s move, so
    // x is about 50, with 2 units of slack for frame steps.
    engine.runFor(0.25f);
    EXPECT_NEAR(obj->transform().localPosition().x, 0, 1e-3);
    engine.runFor(0.25f);
    EXPECT_NEAR(obj->transform().localPosition().x, 50, 2.0);
    // Runs 0.75 s past the end, so x must stop at the target and the finished tween must leave the
    // list.
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, CompleteAndKillFireCompletionAtMostOnce) {
    int done = 0;
    // Use t only before the engine runs again, because a finished tween is dropped by default.
    auto& t = eng::tween::scale(obj->transform(), 2.0f, 1.0f).onComplete([&] { ++done; });
    t.complete();
    t.complete();
    engine.runFor(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 2);

    eng::tween::scale(obj->transform(), 3.0f, 1.0f).onComplete([&] { ++done; });
    // The counter still holds 1 from the first half, so a completion here would make it 2.
    eng::tween::kill(*obj);
    engine.runFor(2.0f);
    EXPECT_EQ(done, 1) << "a killed tween never completes";
}

TEST_F(TweenTest, DiesWithItsTarget) {
    int done = 0;
    auto& other = engine.scenes().activeScene()->create("o");
    eng::tween::moveLocal(other.transform(), {5, 5, 0}, 1.0f).onComplete([&] { ++done; });
    // Stops a fifth of the way through, so the target dies while its tween is still running.
    engine.runFor(0.2f);
    eng::destroy(other);
    engine.runFor(2.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, YoyoLoopsReturnAndInfiniteNeverCompletes) {
    int done = 0;
    eng::tween::moveLocalX(obj->transform(), 10, 0.5f).setEase(eng::Ease::Linear)
        .setLoops(2, eng::LoopType::Yoyo).onComplete([&] { ++done; });
    // One loop lasts 0.5 s: the first ends at 10, the second leads back to 0.
    engine.runFor(0.5f);
    EXPECT_NEAR(obj->transform().localPosition().x, 10, 0.5);
    // The extra 0.1 s makes sure the second loop has ended despite frame rounding.
    engine.runFor(0.6f);
    EXPECT_NEAR(obj->transform().localPosition().x, 0, 1e-3);
    EXPECT_EQ(done, 1);

    auto& spin = eng::tween::rotateLocal(obj->transform(), {0, 0, 360}, 0.1f).setLoops(-1).onComplete([&] { ++done; });
    engine.runFor(3.0f);
    EXPECT_TRUE(spin.isPlaying());
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UnscaledRunsWhilePausedAndRestartById) {
    eng::Time::setTimeScale(0);
    eng::tween::moveLocalX(obj->transform(), 10, 0.5f).setUnscaled();
    eng::tween::moveLocalY(obj->transform(), 10, 0.5f);
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 10);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 0);
    // The pulse below runs on scaled time and would stand still at 0.
    eng::Time::setTimeScale(1);

    // Without auto-kill the finished tween stays alive, which keeps this reference valid and lets
    // the id be found again.
    auto& pulse = eng::tween::scale(obj->transform(), 2.0f, 0.5f).setId("pulse").setAutoKill(false);
    engine.runFor(1.0f);
    EXPECT_TRUE(pulse.finished());
    EXPECT_EQ(eng::tween::restartById("pulse"), 1);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1) << "restart rewinds to the start value";
    engine.runFor(1.0f);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 2);
}

TEST(EaseTest, NamesAndEndpoints) {
    for (const char* n : {"linear", "out-back", "OutBack", "easeInOutQuad", "in-back", "out-bounce"}) {
        auto e = eng::easeFromName(n);
        // Must stop here on an unknown name, as the next lines dereference the result.
        ASSERT_TRUE(e) << n;
        EXPECT_FLOAT_EQ(eng::evaluateEase(*e, 0), 0) << n;
        EXPECT_FLOAT_EQ(eng::evaluateEase(*e, 1), 1) << n;
    }
    EXPECT_FALSE(eng::easeFromName("wobbly"));
    EXPECT_GT(eng::evaluateEase(eng::Ease::OutBack, 0.7f), 1.0f) << "out-back overshoots";
}

}  // namespace
