// Pointer dispatch: which object a pointer reaches, and the press / drag / click sequence.
#include <functional>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using eng::Vec2;
using uitest::Log;

// Every member here must stay public: the case table's lambdas reach them through an
// EventSystemTest reference, and protected access would refuse that from the class TEST_F derives.
// The object pointers own nothing and stay null until buildStandard() fills them, so a test that
// builds its own canvases can still use tapTarget() but must not touch them.
class EventSystemTest : public uitest::UiTest {
public:
    // Two canvases. "high" comes first in the hierarchy but has the higher order.
    //   low (order 0): back (whole play area), a (-100..100 x), b (0..200 x), later than a
    //   high (order 1): c, out of the way at (0, 600)
    void buildStandard() {
        high = &makeCanvas("high", 1);
        low = &makeCanvas("low", 0);
        back = &makeBox(*low, "back", {0, 0}, {1080, 1920});
        a = &makeBox(*low, "a", {0, 0}, {200, 200});
        b = &makeBox(*low, "b", {100, 0}, {200, 200});
        c = &makeBox(*high, "c", {0, 600}, {200, 200});
        // All four boxes are recorded, including the background, so an empty answer from
        // tapTarget() means no box got the click, not that an unrecorded one did.
        for (auto* o : {back, a, b, c}) record(*o);
    }
    // Who got a click from one tap.
    std::string tapTarget(Vec2 p) {
        // Clearing first keeps events of an earlier tap out of the answer. The count check below
        // does not stop the test, so with two clicks it fails and the first name is still
        // returned.
        log.clear();
        tap(p);
        Log clicks = calls("click");
        EXPECT_LE(clicks.size(), 1u);
        return clicks.empty() ? "" : clicks[0];
    }

    eng::GameObject *high = nullptr, *low = nullptr, *back = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(EventSystemTest, TheTopmostTargetGetsTheTap) {
    struct Case {
        const char* what;
        // A case without changes passes nullptr, which makes an empty function. Calling that would
        // throw, hence the test before the call in the loop.
        std::function<void(EventSystemTest&)> setup;
        Vec2 at;
        const char* expected;
    };
    // Most cases tap (50, 0), where a (x -100..100) and b (x 0..200) overlap, so whatever takes b
    // out of play shows up as "a". At x -50 only a and the background are left, and (-400, -800)
    // lies on the background alone.
    const Case cases[] = {
        {"later sibling is on top", nullptr, {50, 0}, "b"},
        {"only the earlier sibling there", nullptr, {-50, 0}, "a"},
        {"nothing but the background", nullptr, {-400, -800}, "back"},
        {"higher canvas order beats hierarchy order",
         [](EventSystemTest& t) { t.c->rect().setAnchoredPosition({50, 0}); }, {50, 0}, "c"},
        {"sorting order changed at run time",
         [](EventSystemTest& t) {
             t.c->rect().setAnchoredPosition({50, 0});
             // The moved c covers x -50..150 and so the tapped point. With order -1 its canvas
             // falls below low's 0, and b wins again although c is still there.
             t.high->get<eng::Canvas>()->setSortingOrder(-1);
         },
         {50, 0}, "b"},
        {"a group that does not block lets the tap through",
         [](EventSystemTest& t) { t.b->add<eng::CanvasGroup>().setBlocksRaycasts(false); }, {50, 0}, "a"},
        {"a non-blocking group on a parent covers the whole subtree",
         [](EventSystemTest& t) { t.low->add<eng::CanvasGroup>().setBlocksRaycasts(false); }, {50, 0}, ""},
        {"inactive objects are skipped", [](EventSystemTest& t) { t.b->setActive(false); }, {50, 0}, "a"},
        {"a disabled image is skipped", [](EventSystemTest& t) { t.b->get<eng::Image>()->setEnabled(false); },
         {50, 0}, "a"},
        {"an image with raycastTarget off is skipped",
         [](EventSystemTest& t) { t.b->get<eng::Image>()->setRaycastTarget(false); }, {50, 0}, "a"},
        {"a label on top does not block (texts take no hits by default)",
         [](EventSystemTest& t) {
             // The label is a later sibling than b and its 400 x 400 rect covers the tap, so by
             // order alone it would be hit first.
             auto& label = t.low->addChild("label", eng::TransformKind::Rect);
             label.rect().setSizeDelta({400, 400});
             label.add<eng::Text>("OK");
         },
         {50, 0}, "b"},
        {"a child graphic without handlers bubbles to its parent",
         [](EventSystemTest& t) { t.makeBox(*t.b, "icon", {0, 0}, {50, 50}); }, {100, 0}, "b"},
        {"a graphic added under a branch that had none is found",
         [](EventSystemTest& t) {
             auto& holder = t.low->addChild("holder", eng::TransformKind::Rect);
             // Neither holder nor inner has a graphic of its own. The search has to go down
             // through both to reach the box, which comes after b in the hierarchy and covers x
             // 0..100.
             auto& inner = holder.addChild("inner", eng::TransformKind::Rect);
             t.record(t.makeBox(inner, "late", {50, 0}, {100, 100}));
         },
         {50, 0}, "late"},
        {"a graphic moved under a branch that had none is found there",
         [](EventSystemTest& t) {
             auto& shelf = t.high->addChild("shelf", eng::TransformKind::Rect);
             // b leaves low for the canvas with order 1. If the search missed it under its new
             // parent, the tap would land on a.
             t.b->setParent(&shelf, false);
         },
         {50, 0}, "b"},
        {"a branch whose graphic was destroyed is found again with a new one",
         [](EventSystemTest& t) {
             eng::destroy(*t.b->get<eng::Image>());
             // A frame runs between the destruction and the new image, so b spends time with no
             // graphic at all. Its recorder stays on the object, which is why the click is still
             // logged as "b".
             t.engine.step();
             t.b->add<eng::Image>();
         },
         {50, 0}, "b"},
        {"an overlay canvas beats a world canvas of any order",
         [](EventSystemTest& t) {
             // Order 100 is far above the overlay canvases' 0 and 1, and the box w spans x
             // -150..150, so it does lie under the tap at -50. Only the canvas mode can decide for
             // a.
             auto& w = t.makeCanvas("world", 100);
             w.get<eng::Canvas>()->setMode(eng::Canvas::Mode::World);
             w.rect().setSizeDelta({1080, 1920});
             t.record(t.makeBox(w, "w", {0, 0}, {300, 300}));
         },
         {-50, 0}, "a"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The order matters: load, build, change, tap. A setup moves, disables or destroys
        // objects, which would leak into the next case, and after a load the fixture's pointers
        // are stale until buildStandard() sets them again.
        engine.scenes().loadSceneNow("ui-test");  // a fresh scene per case
        buildStandard();
        if (k.setup) k.setup(*this);
        EXPECT_EQ(tapTarget(k.at), k.expected);
    }
}

TEST_F(EventSystemTest, AMaskHidesWhatIsOutsideIt) {
    auto& canvas = makeCanvas("canvas");
    record(makeBox(canvas, "back", {0, 0}, {1080, 1920}));
    auto& clip = canvas.addChild("clip", eng::TransformKind::Rect);
    clip.rect().setAnchoredPosition({300, -400});
    clip.rect().setSizeDelta({100, 100});
    clip.add<eng::Mask>();
    record(makeBox(clip, "inner", {0, 0}, {300, 300}));

    // The mask spans x 250..350 and the child x 150..450, both centred on (300, -400). The second
    // tap at x 420 is therefore inside the child and outside the mask.
    EXPECT_EQ(tapTarget({300, -400}), "inner");
    EXPECT_EQ(tapTarget({300 + 120, -400}), "back") << "inside the child's rect but outside the mask";
    clip.get<eng::Mask>()->setEnabled(false);
    EXPECT_EQ(tapTarget({300 + 120, -400}), "inner");
}

TEST_F(EventSystemTest, ClickNeedsReleaseWithinTheDragThreshold) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // from the press at the origin
        bool click;
        bool dragged;
    };
    // What counts is the distance from the press, not the path travelled: the wobble covers about
    // 22 units in total but is never more than 6.7 from the origin, so it still clicks. The last
    // case is the reverse: once a drag has begun, coming back to the press point does not restore
    // the click.
    const Case cases[] = {
        {"still", {}, true, false},
        {"a wobble", {{5, 0}, {0, 5}, {-6, -3}}, true, false},
        {"just inside", {{9.5f, 0}}, true, false},
        {"just past the threshold", {{10.5f, 0}}, false, true},
        {"a long drag", {{0, 30}, {0, 60}}, false, true},
        {"out past the threshold and back", {{40, 0}, {0, 0}}, false, true},
    };
    auto& canvas = makeCanvas("canvas");
    record(makeBox(canvas, "a", {0, 0}, {300, 300}));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.clear();
        down({0, 0});
        for (Vec2 m : k.moves) move(m);
        // The release happens where the last move ended. The still case has no moves, and back()
        // on an empty vector is undefined, so it releases at the origin.
        up(k.moves.empty() ? Vec2{} : k.moves.back());
        EXPECT_EQ(calls("click").size(), k.click ? 1u : 0u);
        EXPECT_EQ(calls("begin").size(), k.dragged ? 1u : 0u);
        EXPECT_EQ(calls("end").size(), k.dragged ? 1u : 0u);
        EXPECT_EQ(calls("up").size(), 1u);
    }
}

TEST_F(EventSystemTest, UpDragAndEndDragGoToWhatTookTheDown) {
    auto& canvas = makeCanvas("canvas");
    record(makeBox(canvas, "back", {0, 0}, {1080, 1920}));
    record(makeBox(canvas, "a", {0, 0}, {100, 100}));

    down({0, 0});
    move({300, 0});  // leaves a for the background
    move({400, 0});
    up({400, 0});
    // The move that passes the threshold gives both the begin and the first drag. On release the
    // up comes before the end, and the background the pointer is over hears nothing.
    EXPECT_EQ(log, (Log{"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:end"}));

    // Released outside without dragging (threshold raised): an up, but no click anywhere.
    events.setDragThreshold(1000);
    log.clear();
    down({0, 0});
    up({300, 0});
    EXPECT_EQ(log, (Log{"a:down", "a:up"}));
}

TEST_F(EventSystemTest, NonInteractableButtonsTakeTheTapButDoNothing) {
    auto& canvas = makeCanvas("canvas");
    record(makeBox(canvas, "back", {0, 0}, {1080, 1920}));
    auto& panel = canvas.addChild("panel", eng::TransformKind::Rect);
    auto& group = panel.add<eng::CanvasGroup>();
    auto& obj = makeBox(panel, "ok", {0, 0}, {200, 100});
    auto& button = obj.add<eng::Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });

    tap({0, 0});
    EXPECT_EQ(clicks, 1);

    button.setInteractable(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button.setInteractable(true);

    group.setInteractable(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 1) << "a non-interactable group above disables the button";
    EXPECT_EQ(button.state(), eng::Button::State::Disabled);
    EXPECT_EQ(obj.get<eng::Image>()->tint(), button.colors().disabled);
    // The log has not been cleared since the test began, so this covers the taps on the disabled
    // button as well as the one under the disabled group.
    EXPECT_TRUE(calls("click").empty()) << "the tap must not fall through to the background";

    group.setInteractable(true);
    // A frame runs before the tint is read, so the test does not demand that the image changes at
    // the very call on the group.
    engine.step();
    EXPECT_EQ(obj.get<eng::Image>()->tint(), button.colors().normal);
    tap({0, 0});
    EXPECT_EQ(clicks, 2);

    button.click();
    button.setInteractable(false);
    button.click();
    EXPECT_EQ(clicks, 4) << "click() from code runs the listeners regardless";
}

TEST_F(EventSystemTest, PressTintAndScaleLastWhileHeldOverTheButton) {
    auto& canvas = makeCanvas("canvas");
    auto& obj = makeBox(canvas, "ok", {0, 0}, {200, 100});
    auto& button = obj.add<eng::Button>();
    button.setPressScale(0.9f);
    obj.transform().setLocalScale(2.0f);
    auto* image = obj.get<eng::Image>();

    // With the normal threshold the move to x 500 would start a drag, and a drag costs the press
    // its click. Raised to 1000, the pointer merely leaves the button and returns.
    events.setDragThreshold(1000);
    down({0, 0});
    EXPECT_EQ(image->tint(), button.colors().pressed);
    // The press scale multiplies the object's own scale: 2.0 * 0.9 = 1.8. Letting go must return
    // to 2.0, not to 1.
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, 1.8f);
    move({500, 0});  // off the button: shown released, still held
    EXPECT_EQ(image->tint(), button.colors().normal);
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, 2.0f);
    move({0, 0});
    EXPECT_EQ(button.state(), eng::Button::State::Pressed);
    up({0, 0});
    EXPECT_EQ(image->tint(), button.colors().normal);
    EXPECT_FLOAT_EQ(obj.transform().localScale().x, 2.0f);
}

TEST_F(EventSystemTest, AScrollViewTakesOverADragThatStartsOnAButton) {
    auto& canvas = makeCanvas("canvas");
    auto& view = makeBox(canvas, "view", {0, 0}, {400, 400});
    auto& scroll = view.add<eng::ScrollRect>();
    auto& content = view.addChild("content", eng::TransformKind::Rect);
    content.rect().setSizeDelta({400, 2000});
    content.rect().setPivot({0.5f, 1});
    content.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    scroll.setContent(&content.rect());
    scroll.setHorizontal(false);
    auto& item = makeBox(content, "item", {0, -100}, {300, 150});
    item.rect().setAnchors({0.5f, 1}, {0.5f, 1});  // 100 below the content's top, at y = 100
    auto& button = item.add<eng::Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });

    tap({0, 100});
    EXPECT_EQ(clicks, 1);

    down({0, 100});
    EXPECT_TRUE(button.isPressed());
    move({0, 120});  // the drag starts here
    move({0, 160});
    EXPECT_FALSE(button.isPressed()) << "the button is released when the scroll view takes the drag";
    EXPECT_TRUE(scroll.dragging());
    // Scrolling is measured from where the drag began, not from the press: 160 - 120 = 40, and the
    // first 20 units are not made up.
    EXPECT_NEAR(content.rect().anchoredPosition().y, 40, 0.01f);
    up({0, 160});
    // The item has scrolled along to y 65..215, so the pointer is released over the button, and it
    // is the drag alone that prevents a second click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointersAreTrackedEachOnItsOwn) {
    auto& canvas = makeCanvas("canvas");
    record(makeBox(canvas, "a", {-200, 0}, {200, 200}));
    record(makeBox(canvas, "b", {200, 0}, {200, 200}));

    down({-200, 0}, 0);
    down({200, 0}, 1);
    up({-200, 0}, 0);
    up({-200, 0}, 1);  // finger 1 lifts over a: its press was on b
    EXPECT_EQ(calls("click"), (Log{"a"}));
    EXPECT_EQ(calls("up"), (Log{"a", "b"}));

    // A press cancelled from code (an ad covered the screen) ends without a click.
    log.clear();
    down({200, 0}, 2);
    events.cancelAll();
    up({200, 0}, 2);
    // The cancel and the later release of the same pointer give one up between them, not two.
    EXPECT_EQ(log, (Log{"b:down", "b:up"}));
}

TEST_F(EventSystemTest, WorldRaycastersAreAskedOnlyWhenNoUIIsHit) {
    auto& canvas = makeCanvas("canvas");
    record(makeBox(canvas, "panel", {0, 600}, {400, 400}));
    auto& thing = scene().create("thing");
    record(thing);
    int asked = 0;
    events.addWorldRaycaster([&](Vec2 p) -> eng::GameObject* {
        ++asked;
        return p.x < 0 ? &thing : nullptr;
    });

    tap({0, 600});
    EXPECT_EQ(calls("click"), (Log{"panel"}));
    EXPECT_EQ(asked, 0);
    // The answer outlasts the tap: the pointer has already been released here, and its last hit
    // still counts.
    EXPECT_TRUE(events.isPointerOverUI(0));

    log.clear();
    tap({-300, -300});
    EXPECT_EQ(calls("click"), (Log{"thing"}));
    // Hitting an object through a raycaster does not count as being over the UI, even though that
    // object got the click.
    EXPECT_FALSE(events.isPointerOverUI(0));

    log.clear();
    tap({300, -300});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(events.isPointerOverUI(5)) << "a pointer never seen";
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossTheTree) {
    auto& canvas = makeCanvas("canvas");
    auto& panel = makeBox(canvas, "panel", {0, 0}, {600, 300});
    // The second argument adds enter and exit to what is logged; boxes recorded without it log
    // neither, as the exact logs of the drag test show.
    record(panel, true);
    record(makeBox(panel, "left", {-150, 0}, {200, 200}), true);
    record(makeBox(panel, "right", {150, 0}, {200, 200}), true);

    move({-150, 0});
    // The pointer enters the child and its parent together, innermost first. Exits below run in
    // the same order.
    EXPECT_EQ(log, (Log{"left:enter", "panel:enter"}));
    log.clear();
    move({150, 0});
    EXPECT_EQ(log, (Log{"left:exit", "right:enter"})) << "the panel stays entered";
    log.clear();
    move({0, 800});
    EXPECT_EQ(log, (Log{"right:exit", "panel:exit"}));
}

}  // namespace
