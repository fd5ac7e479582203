// Delayed calls and routines belong to their component.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"

namespace {

// Counts what the timed work has done: calls for invoked lambdas, steps for the stretches of
// counting() that have run. steps is 1 once the routine starts, 2 after the half-second wait and 3
// one frame later.
struct Host : eng::Component {
    int calls = 0;
    int steps = 0;
    eng::Routine counting() {
        ++steps;
        co_await eng::seconds(0.5f);
        ++steps;
        co_await eng::nextFrame();
        ++steps;
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::registerScene("empty", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("empty");
        obj = &engine.scenes().activeScene()->create("host");
        host = &obj->add<Host>();
    }
    eng::Engine engine;
    // Both pointers are borrowed from the scene, so they must not be used once the object has been
    // destroyed.
    eng::GameObject* obj = nullptr;
    Host* host = nullptr;
};

TEST_F(SchedulerTest, InvokeByNameRunsOnceAndCancels) {
    host->invoke("a", 0.5f, [this] { ++host->calls; });
    // Adds 100 rather than 1 so that a failed cancel is told apart from a repeated "a": the total
    // would be 101, not 2.
    host->invoke("b", 0.5f, [this] { host->calls += 100; });
    EXPECT_TRUE(host->isInvoking("a"));
    host->cancelInvoke("b");
    engine.runFor(1.0f);
    EXPECT_EQ(host->calls, 1);
    EXPECT_FALSE(host->isInvoking());
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsRhythm) {
    // The first delay is separate from the period. The fifth call would be due at 1.1 s, outside
    // the run.
    host->invokeRepeating("tick", 0.1f, 0.25f, [this] { ++host->calls; });
    engine.runFor(1.0f);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(host->calls, 4);
}

TEST_F(SchedulerTest, RoutineRunsToFirstWaitAtOnceThenResumes) {
    auto h = host->startRoutine(host->counting());
    EXPECT_EQ(host->steps, 1);
    engine.runFor(0.45f);  // 27 frames
    EXPECT_EQ(host->steps, 1);
    // 27 frames for 0.45 s means 60 frames a second, so three more make 30 frames, which is when
    // the half-second wait ends.
    for (int i = 0; i < 3; ++i) engine.step();  // t = 0.5
    EXPECT_EQ(host->steps, 2);
    engine.step();
    EXPECT_EQ(host->steps, 3);
    EXPECT_FALSE(h.running());
}

TEST_F(SchedulerTest, DeactivationAndDestroyStopTimedWork) {
    host->startRoutine(host->counting());
    host->invoke("late", 0.2f, [this] { ++host->calls; });
    // No frame passes between switching off and on, so the timed work has to be dropped by the
    // deactivation itself. Reactivating does not bring it back.
    obj->setActive(false);
    obj->setActive(true);
    engine.runFor(1.0f);
    EXPECT_EQ(host->steps, 1) << "the routine must not outlive the deactivation";
    EXPECT_EQ(host->calls, 0);

    // A routine that outlives its object would touch freed memory here (ASan catches it).
    host->startRoutine(host->counting());
    eng::destroy(*obj);
    engine.runFor(1.0f);
    // Asks the scheduler rather than the host, which no longer exists by now.
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineStoppingItselfMidBodyIsSafe) {
    struct SelfStop : eng::Component {
        int after = 0;
        eng::Routine run() {
            co_await eng::nextFrame();
            // The routine is still executing when it is stopped, so its frame has to stay valid
            // until the next co_await suspends it. It is not resumed after that, and the increment
            // below is never reached.
            stopAllRoutines();
            co_await eng::nextFrame();
            ++after;
        }
    };
    auto& s = obj->add<SelfStop>();
    s.startRoutine(s.run());
    engine.runFor(0.2f);
    EXPECT_EQ(s.after, 0);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(SchedulerTest, SecondsFollowTimeScaleAndRealtimeDoesNot) {
    struct Timed : eng::Component {
        bool scaled = false, real = false;
        eng::Routine a() { co_await eng::seconds(0.5f); scaled = true; }
        eng::Routine b() { co_await eng::secondsRealtime(0.5f); real = true; }
    };
    auto& t = obj->add<Timed>();
    t.startRoutine(t.a());
    t.startRoutine(t.b());
    // With scaled time at a standstill the first wait never reaches 0.5 s, while the realtime wait
    // ends halfway through the run.
    eng::Time::setTimeScale(0);
    engine.runFor(1.0f);
    EXPECT_FALSE(t.scaled);
    EXPECT_TRUE(t.real);
}

}  // namespace
