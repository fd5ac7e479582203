// Scroll view physics: dragging, inertia, elastic and clamped edges, normalized position.
#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

namespace {

using eng::Vec2;

// A 400 x 400 view over a 400 x 2000 list whose top starts at the view's top, so the
// content's anchored y runs from 0 (top showing) to 1600 (bottom showing).
class ScrollRectTest : public uitest::UiTest {
protected:
    // Drives a vertical scroll view with injected drags and with velocities set from code, then
    // steps the engine and watches the content's anchored y and the view's velocity. The drag()
    // helper only presses and moves; the test releases the pointer itself, at 20 units plus the
    // drag distance, to start the inertia or the spring. The constructor steps once, so that the
    // layout has been through a frame before a test begins.
    ScrollRectTest() {
        auto& canvas = makeCanvas("canvas");
        auto& view = makeBox(canvas, "view", {0, 0}, {400, 400});
        scroll = &view.add<eng::ScrollRect>();
        content = &view.addChild("content", eng::TransformKind::Rect);
        content->rect().setAnchors({0.5f, 1}, {0.5f, 1});
        content->rect().setPivot({0.5f, 1});
        content->rect().setSizeDelta({400, 2000});
        scroll->setContent(&content->rect());
        scroll->setHorizontal(false);
        engine.step();
    }
    float y() const { return content->rect().anchoredPosition().y; }
    // Presses at the view's centre and drags by `dy`, `frames` equal steps after a first
    // step that crosses the drag threshold.
    void drag(float dy, int frames) {
        // The threshold step goes the same way as the drag, so the pointer never reverses.
        float sign = dy < 0 ? -1.0f : 1.0f;
        down({0, 0});
        move({0, 20 * sign});  // the drag starts here
        // With dy = 200 and 10 frames the pointer goes 40, 60, ... 220. The first 20 units only
        // start the drag, so the content moves by exactly dy.
        for (int i = 1; i <= frames; ++i) move({0, 20 * sign + dy * i / frames});
    }

    eng::ScrollRect* scroll = nullptr;
    eng::GameObject* content = nullptr;
};

TEST_F(ScrollRectTest, AFlingKeepsItsSpeedAndSlowsByTheDecelerationRate) {
    drag(200, 10);
    EXPECT_NEAR(y(), 200, 0.01f);
    up({0, 220});
    float v0 = scroll->velocity().y;
    // 20 units per frame at 60 frames a second make 1200; the bound leaves room for smoothing.
    EXPECT_GT(v0, 600) << "about 1200 units/s were dragged";

    float last = y(), lastStep = 1e9f;
    for (int i = 0; i < 60; ++i) {
        engine.step();
        float step = y() - last;
        EXPECT_GT(step, 0) << "frame " << i;
        EXPECT_LE(step, lastStep + 1e-3f) << "frame " << i;
        last = y();
        lastStep = step;
    }
    // 60 steps are one second. From 1200 units/s about 162 would be left.
    EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.01f) << "0.135 of the speed is left after a second";

    engine.runFor(5);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = y();
    engine.runFor(1);
    EXPECT_EQ(y(), rest);
    EXPECT_LT(rest, 1600) << "the fling was not strong enough to reach the end";
    // A decay to 0.135 per second carries the content about v0 / 2 further, so 0.3 is a loose
    // lower bound.
    EXPECT_GT(rest, 200 + v0 * 0.3f);
}

TEST_F(ScrollRectTest, ElasticEdgesStretchWhileDraggedAndSpringBack) {
    drag(-150, 5);
    EXPECT_LT(y(), -20) << "pulled past the top";
    // Of the 150 units dragged, the content may follow between 20 and 105.
    EXPECT_GT(y(), -150 * 0.7f) << "but with resistance";
    up({0, -170});
    float lowest = y(), highest = y();
    for (int i = 0; i < 90; ++i) {
        engine.step();
        lowest = std::min(lowest, y());
        highest = std::max(highest, y());
    }
    EXPECT_NEAR(y(), 0, 0.5f);
    EXPECT_LE(highest, 0.001f) << "the spring does not overshoot";
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedEdgesNeverLetTheContentPast) {
    scroll->setMovementType(eng::ScrollRect::Movement::Clamped);
    drag(-150, 5);
    EXPECT_EQ(y(), 0);
    up({0, -170});

    // Over 300 units per frame, so the end is reached within a few frames and the clamp has to
    // hold for the rest.
    scroll->setVelocity({0, 20000});
    for (int i = 0; i < 120; ++i) {
        engine.step();
        ASSERT_LE(y(), 1600);
    }
    EXPECT_EQ(y(), 1600);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsOntoTheScrollableRange) {
    const struct {
        float normalized;
        // 1 is the top and 0 the bottom, so y = (1 - n) * 1600; for 0.25 that is 1200.
        float anchoredY;
    } cases[] = {{1, 0}, {0, 1600}, {0.5f, 800}, {0.25f, 1200}};
    for (auto k : cases) {
        SCOPED_TRACE(k.normalized);
        scroll->setVerticalNormalizedPosition(k.normalized);
        EXPECT_NEAR(y(), k.anchoredY, 0.01f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), k.normalized, 1e-4f);
    }

    int calls = 0;
    float seen = -1;
    scroll->addValueChangedListener([&](Vec2 n) {
        ++calls;
        seen = n.y;
    });
    // Delivers what the table above left pending before the counter is reset.
    engine.step();
    calls = 0;
    scroll->setVerticalNormalizedPosition(0.75f);
    engine.step();
    // A second, idle frame shows that the call is not repeated.
    engine.step();
    EXPECT_EQ(calls, 1) << "one change, one call";
    EXPECT_NEAR(seen, 0.75f, 1e-4f);
}

TEST_F(ScrollRectTest, OnlyEnabledAxesAndEnabledViewsMove) {
    down({0, 0});
    // Crosses the threshold sideways, so the drag starts at y = 0 and the next move's 40 units
    // count in full. The 100 units across are ignored, because the horizontal axis is off.
    move({60, 0});
    move({160, 40});
    EXPECT_EQ(content->rect().anchoredPosition().x, 0);
    EXPECT_NEAR(y(), 40, 0.01f);
    up({160, 40});
    // Lets the inertia run out, so that the position compared below is steady.
    engine.runFor(3);

    scroll->setEnabled(false);
    float before = y();
    drag(300, 5);
    up({0, 320});
    engine.runFor(1);
    EXPECT_EQ(y(), before) << "a disabled scroll view ignores drags";
}

}  // namespace
