// Lifecycle order, deferred destruction, persistence and weak references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

// Hooks of every component in this file append to this one sequence, so calls on different objects
// can be compared in order. SetUp clears it, which also drops anything written while the previous
// test's engine was being torn down.
std::vector<std::string> gLog;

struct Probe : eng::Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void awake() override { gLog.push_back(id + ":awake"); }
    void onEnable() override { gLog.push_back(id + ":enable"); }
    void start() override { gLog.push_back(id + ":start"); }
    void update() override { gLog.push_back(id + ":update"); }
    void lateUpdate() override { gLog.push_back(id + ":late"); }
    void onDisable() override { gLog.push_back(id + ":disable"); }
    void onDestroy() override { gLog.push_back(id + ":destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        eng::SceneManager::registerScene("empty", [](eng::Scene&) {});
        // Loading at once gives scene() an active scene to dereference before the test body
        // starts.
        engine.scenes().loadSceneNow("empty");
    }
    eng::Scene& scene() { return *engine.scenes().activeScene(); }
    eng::Engine engine;
};

TEST_F(LifecycleTest, OrderAcrossFramesAndDestroy) {
    auto& obj = scene().create("a");
    obj.add<Probe>("a");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable"}));
    engine.step();
    engine.step();
    eng::destroy(obj);
    EXPECT_TRUE(scene().find("a")) << "destroy waits for the end of the frame";
    engine.step();
    EXPECT_FALSE(scene().find("a"));
    // Adding the component logged awake and enable at once, while start waits for the first step
    // and comes just before the first update. The object was marked for destruction before the
    // third step, yet it still gets that step's update and late before disable and destroy.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update",
                                              "a:late", "a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, BuilderWiresBeforeAwakeAndInactiveObjectsWaitForActivation) {
    {
        // While this scope is open, awake is held back, so handlers can rely on links made after
        // add. When it closes, "a" wakes, which is why "wired" comes first; "b" is inactive and
        // gets neither awake nor enable until setActive below.
        eng::BuildScope scope;
        auto& a = scene().create("a");
        a.add<Probe>("a");
        auto& b = a.addChild("b");
        b.setActive(false);
        b.add<Probe>("b");
        gLog.push_back("wired");
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"wired", "a:awake", "a:enable"}));
    gLog.clear();
    scene().find("a")->find("b")->setActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b:awake", "b:enable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenOnceAndReenables) {
    auto& p = scene().create("p");
    auto& c = p.addChild("c");
    c.add<Probe>("c");
    c.setActive(false);  // the child itself off, then the parent off: only one disable
    p.setActive(false);
    c.setActive(true);  // still hidden by the parent
    EXPECT_FALSE(c.activeInHierarchy());
    p.setActive(true);
    // Only two of the four switches are logged: c going off and p coming back on. The second
    // enable comes without a second awake, since awake belongs to the first activation alone.
    EXPECT_EQ(gLog, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestructionAndSceneLoad) {
    auto& obj = scene().create("x");
    eng::Ref<Probe> ref(obj.add<Probe>("x"));
    eng::Ref<eng::GameObject> objRef(obj);
    EXPECT_TRUE(ref);
    eng::destroy(obj);
    engine.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);

    auto& keep = scene().create("keep");
    eng::Ref<Probe> kept(keep.add<Probe>("keep"));
    auto& lose = scene().create("lose");
    eng::Ref<Probe> lost(lose.add<Probe>("lose"));
    engine.scenes().dontDestroyOnLoad(keep);
    // This load is only a request, carried out by the step below. By then "keep" has been marked
    // to survive, so its reference stays valid while the one into "lose" empties.
    engine.scenes().loadScene("empty");
    engine.step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

// The last request wins: a load at once replaces a load asked for earlier in the frame,
// while a load the new scene asks for as it builds still happens.
TEST_F(LifecycleTest, ALoadAtOnceSupersedesAnEarlierRequest) {
    eng::SceneManager::registerScene("menu", [](eng::Scene&) {});
    eng::SceneManager::registerScene("level", [](eng::Scene&) {});
    eng::SceneManager::registerScene("redirect", [this](eng::Scene&) { engine.scenes().loadScene("menu"); });
    struct Case { const char* now; const char* after; };
    for (Case c : {Case{"level", "level"}, Case{"redirect", "menu"}}) {
        // Both rounds queue "menu" and then load another scene at once. With "level" the queued
        // request must be gone, so "level" stays. With "redirect" the builder itself asks for
        // "menu" during the load, so the old request has to be dropped without losing the new one.
        engine.scenes().loadSceneNow("empty");
        engine.scenes().loadScene("menu");
        engine.scenes().loadSceneNow(c.now);
        engine.step();
        EXPECT_EQ(engine.scenes().activeSceneName(), c.after) << c.now;
    }
}

TEST_F(LifecycleTest, DestroyInsideUpdateOfAnotherIsSafe) {
    struct Killer : eng::Component {
        eng::Ref<eng::GameObject> victim;
        void update() override {
            // The victim is really destroyed at the end of the first step, after which the
            // reference reads null. That keeps the second step from asking for its destruction
            // again.
            if (auto* v = victim.get()) eng::destroy(*v);
        }
    };
    auto& victim = scene().create("victim");
    victim.add<Probe>("v");
    auto& k = scene().create("killer");
    k.add<Killer>().victim = victim;
    engine.step();
    engine.step();
    EXPECT_FALSE(scene().find("victim"));
    // The victim got exactly one destroy.
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "v:destroy"), 1);
}

// Components whose classes give only some of the frame hooks a body of their own, one of
// them through a base class: each hook still runs, in creation order, once started and
// only while active.
struct UpdateOnly : eng::Component {
    std::string id;
    explicit UpdateOnly(std::string i) : id(std::move(i)) {}
    void update() override { gLog.push_back(id + ":update"); }
};
struct StartOnly : eng::Component {
    std::string id;
    explicit StartOnly(std::string i) : id(std::move(i)) {}
    void start() override { gLog.push_back(id + ":start"); }
};
struct LateBase : eng::Component {
    std::string id;
    explicit LateBase(std::string i) : id(std::move(i)) {}
    void lateUpdate() override { gLog.push_back(id + ":late"); }
};
// The hook's body is inherited, so working out which hooks a class provides must count those of
// its bases too.
struct LateDerived : LateBase {
    using LateBase::LateBase;
};
struct NoHooks : eng::Component {};

TEST_F(LifecycleTest, ComponentsWithSomeFrameHooksGetExactlyThoseInCreationOrder) {
    auto& idle = scene().create("idle");
    // Switched off before its component is added, this object stays silent for two steps while
    // still holding the first place in creation order.
    idle.setActive(false);
    idle.add<UpdateOnly>("w");
    auto& a = scene().create("a");
    a.add<NoHooks>();
    a.add<UpdateOnly>("u");
    a.add<StartOnly>("s");
    auto& b = scene().create("b");
    b.add<LateDerived>("l");
    b.add<Probe>("p");
    gLog.clear();
    engine.step();
    engine.step();
    // Hooks run in phases over all objects: both starts, then the updates, then the late updates.
    // The second step has no starts, as each component starts once.
    EXPECT_EQ(gLog, (std::vector<std::string>{"s:start", "p:start", "u:update", "p:update", "l:late", "p:late",
                                              "u:update", "p:update", "l:late", "p:late"}));
    gLog.clear();
    idle.setActive(true);
    b.setActive(false);
    engine.step();
    // The disable is logged by setActive itself, before the step. Then "w" updates ahead of "u"
    // because its object was created first, although it was activated last.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:disable", "w:update", "u:update"}))
        << "an object switched on later updates in its creation place; a switched-off one stops";
}

TEST_F(LifecycleTest, ReparentKeepsWorldPosition) {
    auto& a = scene().create("a");
    a.transform().setLocalPosition({100, 0, 0});
    a.transform().setLocalScale(2);
    auto& b = scene().create("b");
    b.transform().setLocalPosition({10, 20, 0});
    b.setParent(&a, true);
    EXPECT_NEAR(b.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 20, 1e-4);
    // Keeping world x 10 under a parent at 100 with scale 2 needs local x (10 - 100) / 2 = -45.
    // Once the parent moves to 0, the same local value gives -45 * 2 = -90.
    EXPECT_NEAR(b.transform().localPosition().x, -45, 1e-4);
    a.transform().setLocalPosition({0, 0, 0});
    EXPECT_NEAR(b.transform().position().x, -90, 1e-4) << "child follows the parent's change";
}

}  // namespace
