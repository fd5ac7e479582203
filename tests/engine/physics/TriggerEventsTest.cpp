// Trigger enter/exit bookkeeping: once per pair, on both sides, whatever ends the contact,
// and safe when handlers tear things down in the middle of the dispatch.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

namespace physics_test {
namespace {

using eng::Vec2;

// The pen starts 100 from the dot with radii of 10 + 10, so every test begins with no contact. The
// members are public because the actions in the case tables below are plain lambdas that reach in
// from outside the class.
class TriggerEventsTest : public PhysicsTest {
public:
    // A dynamic pen and a static dot under a "points" parent, both recording.
    void SetUp() override {
        PhysicsTest::SetUp();
        pen = &circle("pen", {-100, 0}, 10, true);
        points = &object("points", {0, 0});
        // The dot hangs under its own parent so that cases can deactivate or destroy it from one
        // level up.
        dot = &circle("dot", {0, 0}, 10, false, points);
        record(*pen);
        record(*dot);
    }
    eng::CircleCollider2D* pen = nullptr;
    eng::CircleCollider2D* dot = nullptr;
    eng::GameObject* points = nullptr;
};

// One way of ending a contact: the test brings pen and dot together, runs end, and then expects
// exactly the lines in exits, in that order. The atOnce flag decides whether the log is read
// before or after the next step.
struct EndCase {
    const char* name;
    std::function<void(TriggerEventsTest&)> end;
    bool atOnce;         // exits are reported by the call itself, not by the next step
    Lines exits;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndCase; a failure then prints the case name instead of raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndOfContact : public TriggerEventsTest, public ::testing::WithParamInterface<EndCase> {};

// Runs the same life of a contact for each case: apart, entering, staying, ending, and quiet
// afterwards. Each take() is expected to leave an empty log behind, so a later check sees only
// what was reported since.
TEST_P(EndOfContact, ReportsEnterOnceAndExitOnce) {
    const EndCase& c = GetParam();
    engine.step();
    EXPECT_TRUE(take().empty()) << "apart: nothing yet";

    // 15 between the centres is less than the radii's sum of 20, so the two overlap.
    moveTo(*pen, {15, 0});
    engine.step();
    EXPECT_EQ(take(), (Lines{"pen enter dot", "dot enter pen"}));
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_TRUE(take().empty()) << "staying inside reports nothing";

    c.end(*this);
    // The log must be read before the next step here, or an exit that came one step late would
    // pass as immediate. Whatever the following steps add is caught by the final empty check.
    if (c.atOnce) {
        EXPECT_EQ(take(), c.exits) << "exit at the moment the contact ends";
    }
    engine.step();
    if (!c.atOnce) {
        EXPECT_EQ(take(), c.exits);
    }
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_TRUE(take().empty()) << "never reported twice";
    // Silence alone is not enough: the world must also have dropped the pair, or it would go on
    // holding an ended contact.
    EXPECT_EQ(world().pairCount(), 0u);
}

// The exits when both objects live on to hear them, the pen's line first. The checks compare whole
// lists, so the order matters.
const Lines kBoth{"pen exit dot", "dot exit pen"};

INSTANTIATE_TEST_SUITE_P(
    Physics, EndOfContact,
    ::testing::Values(
        EndCase{"MoveOut", [](TriggerEventsTest& t) { t.moveTo(*t.pen, {100, 0}); }, false, kBoth},
        EndCase{"DisablePenCollider", [](TriggerEventsTest& t) { t.pen->setEnabled(false); }, true, kBoth},
        EndCase{"DisableDotCollider", [](TriggerEventsTest& t) { t.dot->setEnabled(false); }, true, kBoth},
        EndCase{"DeactivatePen", [](TriggerEventsTest& t) { t.pen->gameObject().setActive(false); }, true, kBoth},
        EndCase{"DeactivateDotParent", [](TriggerEventsTest& t) { t.points->setActive(false); }, true, kBoth},
        // A dying object hears nothing more; the survivor hears the exit when it dies.
        EndCase{"DestroyDot", [](TriggerEventsTest& t) { eng::destroy(t.dot->gameObject()); }, false,
                Lines{"pen exit dot"}},
        EndCase{"DestroyDotParent", [](TriggerEventsTest& t) { eng::destroy(*t.points); }, false,
                Lines{"pen exit dot"}},
        // Only the collider goes: its object stays and hears the exit too.
        EndCase{"DestroyPenCollider", [](TriggerEventsTest& t) { eng::destroy(*t.pen); }, false, kBoth},
        // Without its body the pen is static, and static pairs are not tracked.
        EndCase{"DisablePenBody",
                [](TriggerEventsTest& t) { t.pen->gameObject().get<eng::Rigidbody2D>()->setEnabled(false); }, false,
                kBoth},
        EndCase{"NeitherIsTrigger",
                [](TriggerEventsTest& t) {
                    // Both flags have to go: a pair with one trigger side is still reported, as
                    // the OneSideNotTrigger case below shows, so clearing just one would not end
                    // the contact.
                    t.pen->setTrigger(false);
                    t.dot->setTrigger(false);
                },
                false, kBoth}),
    [](const auto& info) { return std::string(info.param.name); });

// No step runs between off and on, yet the old contact must not quietly survive: switching off
// ends it at once, and the next step treats the same overlap as new.
TEST_F(TriggerEventsTest, SwitchingAColliderOffAndOnFiresAnew) {
    moveTo(*pen, {0, 0});
    engine.step();
    // Throws away the enter lines so that the next check sees the exits alone.
    take();
    dot->setEnabled(false);
    dot->setEnabled(true);
    // Only exits are here: switching the collider back on reports no enter by itself, that waits
    // for the step.
    EXPECT_EQ(take(), kBoth);
    engine.step();
    EXPECT_EQ(take(), (Lines{"pen enter dot", "dot enter pen"}));
}

// With the time scale at 0 a step reports neither enters nor exits, and the contact list stays as
// it was. The first half checks this for an enter, the second for an exit.
TEST_F(TriggerEventsTest, PausedTimeHoldsContactsUntilItRunsAgain) {
    eng::Time::setTimeScale(0);
    moveTo(*pen, {0, 0});
    engine.step();
    EXPECT_TRUE(take().empty());
    eng::Time::setTimeScale(1);
    engine.step();
    EXPECT_EQ(take(), (Lines{"pen enter dot", "dot enter pen"}));
    eng::Time::setTimeScale(0);
    // The pen is now 100 away, but the paused step must not notice. The pair is therefore still
    // held when the dot is switched off, which is why exits can follow below.
    moveTo(*pen, {100, 0});
    engine.step();
    EXPECT_TRUE(take().empty());
    dot->setEnabled(false);  // switching off still ends the contact at once
    EXPECT_EQ(take(), kBoth);
    // The time scale is set through a static call and does not belong to this test's objects, so
    // it is put back to 1 by hand.
    eng::Time::setTimeScale(1);
}

TEST_F(TriggerEventsTest, MovingAParentMovesTheColliderAndScaleGrowsIt) {
    // One step with the pen at its old place first, so the later steps have to pick up changes
    // that come only through the parent.
    engine.step();
    // The pen's parent carries it into the dot.
    auto& hand = object("hand", {-300, 0});
    pen->gameObject().setParent(&hand, false);
    // A zero local position puts the pen right on the hand, 300 from the dot. From here on only
    // the hand is changed.
    pen->transform().setLocalPosition({0, 0, 0});
    engine.step();
    EXPECT_TRUE(take().empty());
    hand.transform().setLocalPosition({25, 0, 0});
    engine.step();
    EXPECT_TRUE(take().empty()) << "25 apart, radii 10 + 10";
    // The pen sits at the hand's origin, so scaling grows it without moving it. 15 + 10 equals the
    // distance of 25 exactly, so a bare touch already counts as contact.
    hand.transform().setLocalScale(1.5f);  // pen radius 15: now touching
    engine.step();
    EXPECT_EQ(take(), (Lines{"pen enter dot", "dot enter pen"}));
}

// A pair of colliders and whether the world should report anything about them.
struct PairCase {
    const char* name;
    // Builds two touching colliders at the origin.
    std::function<void(PhysicsTest&)> build;
    bool reported;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class WhichPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The colliders overlap from the start, so a single step has to be enough to report them. Only
// whether the log is empty is compared, which lets a case record just one of its colliders.
TEST_P(WhichPairs, AreReported) {
    GetParam().build(*this);
    engine.step();
    EXPECT_EQ(!take().empty(), GetParam().reported);
}

// Builds a box with edges of 2 and a recorder writing to the test's shared log, so callers need no
// record() of their own. A 3D box is made dynamic by a Rigidbody2D as well.
eng::BoxCollider& box3D(PhysicsTest& t, const char* name, eng::Vec3 pos, eng::Vec3 euler, bool dynamic) {
    auto& o = t.scene().create(name);
    o.transform().setLocalPosition(pos);
    o.transform().setLocalEulerAngles(euler);
    if (dynamic) o.add<eng::Rigidbody2D>();
    auto& b = o.add<eng::BoxCollider>();
    b.setSize({2, 2, 2});
    o.add<Recorder>(&t.log);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, WhichPairs,
    ::testing::Values(
        PairCase{"DynamicWithStatic",
                 [](PhysicsTest& t) {
                     // The centres are 6 apart and the radii add up to 10, so the circles overlap.
                     // The other circle pairs reuse these numbers, and only bodies, flags or
                     // parents decide the result.
                     t.record(t.circle("a", {0, 0}, 5, true));
                     t.record(t.circle("b", {6, 0}, 5));
                 },
                 true},
        PairCase{"StaticWithStatic",
                 [](PhysicsTest& t) {
                     t.record(t.circle("a", {0, 0}, 5));
                     t.record(t.circle("b", {6, 0}, 5));
                 },
                 false},
        PairCase{"DynamicWithDynamic",
                 [](PhysicsTest& t) {
                     t.record(t.circle("a", {0, 0}, 5, true));
                     t.record(t.circle("b", {6, 0}, 5, true));
                 },
                 true},
        PairCase{"FlaggedDynamic",
                 [](PhysicsTest& t) {
                     auto& a = t.circle("a", {0, 0}, 5);
                     // The flag on the collider makes it dynamic without any Rigidbody2D.
                     a.setDynamic(true);
                     t.record(a);
                     t.record(t.circle("b", {6, 0}, 5));
                 },
                 true},
        PairCase{"BodyOnParent",
                 [](PhysicsTest& t) {
                     auto& rig = t.object("rig", {0, 0});
                     // A body on the parent is enough to make the child's collider dynamic; the
                     // other circle stays outside the rig.
                     rig.add<eng::Rigidbody2D>();
                     t.record(t.circle("a", {0, 0}, 5, false, &rig));
                     t.record(t.circle("b", {6, 0}, 5));
                 },
                 true},
        PairCase{"BodyAddedLater",
                 [](PhysicsTest& t) {
                     auto& a = t.circle("a", {0, 0}, 5);
                     t.record(a);
                     t.record(t.circle("b", {6, 0}, 5));
                     // This step takes both circles in as static. The body added afterwards must
                     // turn the first one dynamic, or the pair would stay untracked.
                     t.engine.step();
                     a.gameObject().add<eng::Rigidbody2D>();
                 },
                 true},
        PairCase{"OneSideNotTrigger",
                 [](PhysicsTest& t) {
                     t.record(t.circle("a", {0, 0}, 5, true));
                     auto& b = t.circle("b", {6, 0}, 5);
                     b.setTrigger(false);
                     t.record(b);
                 },
                 true},
        PairCase{"SameObject",
                 [](PhysicsTest& t) {
                     auto& a = t.circle("a", {0, 0}, 5, true);
                     // Two colliders on one object must not report each other, even though the
                     // object is dynamic.
                     a.gameObject().add<eng::BoxCollider2D>();
                     t.record(a);
                 },
                 false},
        PairCase{"PartsOfOneBody",
                 [](PhysicsTest& t) {
                     // Both circles move with the same body, so they count as parts of one thing
                     // and their overlap is not reported.
                     auto& rig = t.object("rig", {0, 0});
                     rig.add<eng::Rigidbody2D>();
                     t.record(t.circle("a", {0, 0}, 5, false, &rig));
                     t.record(t.circle("b", {6, 0}, 5, false, &rig));
                 },
                 false},
        PairCase{"FlatCircleWith3DBox",
                 [](PhysicsTest& t) {
                     t.record(t.circle("a", {0, 0}, 5, true));
                     // Both shapes sit at the origin, but 2D and 3D colliders are not paired with
                     // each other.
                     box3D(t, "b", {0, 0, 0}, {}, false);
                 },
                 false},
        PairCase{"Box3DWithBox3D",
                 [](PhysicsTest& t) {
                     box3D(t, "pen", {0, 0, 0}, {}, true);
                     // On the turned box's own axis the centres are about 2.05 apart, while the
                     // half-widths reach 1 + 1.37 = 2.37, so the boxes really cut into each other.
                     box3D(t, "startPoint", {1.5f, 1.5f, 1.5f}, {0, 30, 0}, false);
                 },
                 true},
        // Bounding boxes overlap; the turned box's corner stops short of the other.
        PairCase{"Box3DCornerGap",
                 [](PhysicsTest& t) {
                     box3D(t, "pen", {0, 0, 0}, {}, true);
                     // Along x the turned box starts at 2.3 - 1.41 = 0.89, inside the pen's edge
                     // at 1, so bounding boxes alone would report a hit. Along the diagonal the
                     // centres are 3.25 apart and the reach is only 1.41 + 1 = 2.41.
                     box3D(t, "endPoint", {2.3f, 2.3f, 0}, {0, 0, 45}, false);
                 },
                 false},
        PairCase{"Box2DCornerGap",
                 [](PhysicsTest& t) {
                     t.record(t.box("a", {0, 0}, {2, 2}, true));
                     auto& b = t.box("b", {2.3f, 2.3f}, {2, 2});
                     // The same numbers as in the 3D case above, so the 2D test has to respect
                     // rotation too.
                     b.transform().setLocalEulerAngles({0, 0, 45});
                     t.record(b);
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- handlers that change the world while it is reporting ----

struct ChaosCase {
    const char* name;
    // Run by the pen's first enter; `first` is the dot it entered.
    std::function<void(PhysicsTest&, eng::Collider& pen, eng::Collider& first)> act;
    // Expected log with X = the first dot and Y = the other one.
    Lines expected;
};

void PrintTo(const ChaosCase& c, std::ostream* os) { *os << c.name; }

class HandlerChaos : public PhysicsTest, public ::testing::WithParamInterface<ChaosCase> {};

// The pen meets both dots in one step, and its first enter handler changes the world while the
// second dot is still waiting. Which dot comes first is not fixed, so the test reads it from the
// log and fills in the expected lines to match.
TEST_P(HandlerChaos, NoCallIntoTheDeadAndEachLineOnce) {
    auto& pen = circle("pen", {-100, 0}, 30, true);
    record(circle("dot1", {-5, 0}, 5));
    record(circle("dot2", {5, 0}, 5));
    bool acted = false;
    record(pen).hook = [&](Recorder&, eng::Collider& other, bool enter) {
        if (!enter || acted) return;
        // Set before acting, so a nested call of this hook cannot act a second time.
        acted = true;
        GetParam().act(*this, pen, other);
    };
    engine.step();
    moveTo(pen, {0, 0});
    engine.step();  // both dots in one frame
    // Gives late exits a chance to arrive, and would also bring out any line that is sent twice.
    engine.step();
    ASSERT_FALSE(log.empty());
    // For example, a first line of "pen enter dot2" makes x "dot2" and y "dot1".
    std::string x = log[0].substr(std::string("pen enter ").size());
    std::string y = x == "dot1" ? "dot2" : "dot1";
    Lines expected;
    for (std::string line : GetParam().expected) {
        // With x as "dot2", "X exit pen" becomes "dot2 exit pen". The capitals X and Y occur in no
        // other word of these lines, so replacing the first match is enough.
        for (auto [from, to] : {std::pair{'X', x}, std::pair{'Y', y}})
            if (auto at = line.find(from); at != std::string::npos) line.replace(at, 1, to);
        expected.push_back(line);
    }
    expectOnceEachInOrder(log, expected);
}

// A disabled X still hears its enter before both exits, while a destroyed X hears nothing. Once
// the pen itself is switched off or destroyed, Y must not appear at all.
INSTANTIATE_TEST_SUITE_P(
    Physics, HandlerChaos,
    ::testing::Values(
        // The coverage-point case: the touched point switches its collider off.
        ChaosCase{"DisableOther", [](PhysicsTest&, eng::Collider&, eng::Collider& x) { x.setEnabled(false); },
                  Lines{"pen enter X", "X enter pen", "pen exit X", "X exit pen", "pen enter Y", "Y enter pen"}},
        ChaosCase{"DestroyOther",
                  [](PhysicsTest&, eng::Collider&, eng::Collider& x) { eng::destroy(x.gameObject()); },
                  Lines{"pen enter X", "pen exit X", "pen enter Y", "Y enter pen"}},
        // Freed on the spot, without any hooks: its pairs just vanish.
        ChaosCase{"FreeOtherAtOnce",
                  [](PhysicsTest&, eng::Collider&, eng::Collider& x) {
                      eng::GameObject& obj = x.gameObject();
                      // detachChild hands over the ownership and reset() ends it, so both the
                      // object and its collider are gone before the pen's handler returns.
                      auto owned = obj.parent()->detachChild(obj);
                      owned.reset();
                  },
                  Lines{"pen enter X", "pen enter Y", "Y enter pen"}},
        ChaosCase{"DeactivateSelf",
                  [](PhysicsTest&, eng::Collider& pen, eng::Collider&) { pen.gameObject().setActive(false); },
                  Lines{"pen enter X", "X enter pen", "pen exit X", "X exit pen"}},
        ChaosCase{"DestroySelf",
                  [](PhysicsTest&, eng::Collider& pen, eng::Collider&) { eng::destroy(pen.gameObject()); },
                  Lines{"pen enter X", "X enter pen", "X exit pen"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pen covers both dots from the start, so one step has two enters to send, and the handler
// replaces the scene during the first.
TEST_F(PhysicsTest, HandlerLoadingASceneAtOnceStopsTheDispatch) {
    auto& pen = circle("pen", {0, 0}, 30, true);
    record(circle("dot1", {-5, 0}, 5));
    record(circle("dot2", {5, 0}, 5));
    record(pen).hook = [&](Recorder&, eng::Collider&, bool enter) {
        if (enter) engine.scenes().loadSceneNow("physics-other");
    };
    engine.step();
    // The first enter tore everything down: nothing after it may reach a dead object
    // (the recorder checks), and the second dot's enter must not be sent at all.
    ASSERT_FALSE(log.empty());
    // rfind with position 0 is a prefix test; the name of the dot is left open because either may
    // come first.
    EXPECT_EQ(log[0].rfind("pen enter ", 0), 0u);
    // Counts the enters of all recorders, so it also rules out the first dot's own enter. Exits
    // are allowed.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find(" enter ") != std::string::npos; }), 1);
    EXPECT_EQ(world().staticCount() + world().dynamicCount(), 0u);
    // One more step after the load must get by without the colliders of the old scene.
    engine.step();
}

}  // namespace
}  // namespace physics_test
