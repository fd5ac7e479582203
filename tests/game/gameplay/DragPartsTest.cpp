// The small drag components of the drawing scene, driven through the pointer: the UI tile
// that springs back, the dab-leaving brush and the colour reveal it uncovers, and the emoji
// progress-bar layout.
#include <gtest/gtest.h>

#include <memory>

#include "content/ui/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/gameplay/DragScript.h"
#include "game/gameplay/GuiDrag.h"
#include "game/gameplay/NumberPosition.h"
#include "game/gameplay/colorPrefabScript.h"
#include "support/GameTestFixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;

// Each pointer helper injects one event and then steps the engine one frame, so the number of
// calls in a test is also the number of frames that pass. Input must exist before the first helper
// is called.
class DragPartsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        input = std::make_unique<eng::Input>();
        events = std::make_unique<eng::EventSystem>();
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the event system goes first, then the
        // input, and the base fixture last.
        events.reset();
        input.reset();
        GameTest::TearDown();
    }
    void down(Vec2 p) { input->injectPointer(0, eng::PointerPhase::Down, p); engine.step(); }
    void move(Vec2 p) { input->injectPointer(0, eng::PointerPhase::Move, p); engine.step(); }
    void up(Vec2 p) { input->injectPointer(0, eng::PointerPhase::Up, p); engine.step(); }
    // World position without z. The tests feed it straight back as a pointer position, so they
    // rely on world and pointer coordinates being the same here.
    static Vec2 at(const GameObject& o) { return o.transform().position().xy(); }

    std::unique_ptr<eng::Input> input;
    std::unique_ptr<eng::EventSystem> events;
};

// Plain pointers that own nothing; they are good only as long as the scene objects behind them.
struct Card {
    GameObject* card;
    GameObject* hint;
    game::GuiDrag* drag;
};

// The card starts 30 right of and 40 below `home`, so a test can tell a return to the home place
// from a return to where the card began. With home (100, 50) it starts at (130, 10).
Card makeCard(eng::Scene& scene, Vec2 home) {
    GameObject& root = content::ui::canvas(scene, "cards", 0);
    GameObject& dest = content::ui::rect(root, "home", home, {1, 1});
    auto& art = content::ui::image(root, "card", "gameplay/side_reward_frame", home + Vec2{30, -40}, {160, 160});
    art.setRaycastTarget(true);
    GameObject& card = art.gameObject();
    GameObject& hint = content::ui::rect(root, "hint", {0, -200}, {50, 50});
    auto& drag = card.add<game::GuiDrag>();
    drag.Destination = &dest;
    drag.Indicator = &hint;
    return {&card, &hint, &drag};
}

TEST_F(DragPartsTest, UiTileFollowsTheFingerAndSpringsBackHome) {
    Card c = makeCard(scene(), {100, 50});
    // One frame runs before the home place is read. The expected 100 is the destination's x, not
    // the card's own starting 130.
    engine.step();
    EXPECT_FLOAT_EQ(c.drag->homePlace().x, 100);

    const Vec2 start = at(*c.card);
    down(start);
    // The drag comes in two moves, and the expected displacement is the whole distance from the
    // press, (240, 130). The first 40 must be neither lost nor counted twice.
    move(start + Vec2{40, 0});
    move(start + Vec2{240, 130});
    EXPECT_FALSE(c.hint->activeSelf()) << "the hint hides while the tile is held";
    EXPECT_TRUE(c.drag->held());
    Vec2 moved = at(*c.card) - start;
    EXPECT_NEAR(moved.x, 240, 0.5f);
    EXPECT_NEAR(moved.y, 130, 0.5f);

    // Dropped far away, even off the tile's canvas, it returns to the home place.
    up({5, 5});
    // Checked after the single frame of the release, so the return has to be complete by then,
    // with no animation time allowed.
    EXPECT_NEAR(c.card->rect().anchoredPosition().x, 100, 0.01f);
    EXPECT_NEAR(c.card->rect().anchoredPosition().y, 50, 0.01f);
    EXPECT_TRUE(c.hint->activeSelf());
    EXPECT_FALSE(c.drag->held());
}

TEST_F(DragPartsTest, UiTileTiltsOnlyWhenPulledToASideAndLockedTileStays) {
    Card c = makeCard(scene(), {0, 0});
    c.drag->isRotateToScreen = true;
    c.drag->LeftAngle = 20;
    c.drag->rightAngle = -20;
    engine.step();
    const Vec2 start = at(*c.card);
    down(start);
    // Home is (0, 0) here, so the card starts at x 30 and this move brings it to 50. The frames
    // after it give an unwanted tilt time to show.
    move(start + Vec2{20, 0});  // still near the middle: local x 50, no tilt
    for (int i = 0; i < 10; ++i) engine.step();
    EXPECT_FLOAT_EQ(c.card->transform().localEulerAngles().z, 0);
    // 30 - 300 puts the card at x -270. The left side takes LeftAngle, so z should end near 20;
    // 120 frames are allowed for it to get there.
    move(start + Vec2{-300, 0});  // pulled left, past -100
    for (int i = 0; i < 120; ++i) engine.step();
    EXPECT_NEAR(c.card->transform().localEulerAngles().z, 20, 0.5f);
    up(at(*c.card));

    // With dragging not allowed the tile ignores the finger.
    c.drag->isGragalb = false;
    // Read after the release above, so it is the resting place and not the spot the card was
    // dragged to.
    const Vec2 rest = at(*c.card);
    down(rest);
    move(rest + Vec2{200, 0});
    EXPECT_NEAR(at(*c.card).x, rest.x, 0.01f);
    EXPECT_TRUE(c.hint->activeSelf());
    up(rest);
}

// A brush with a grab circle, its dabs landing on a canvas that holds one colour patch.
struct Brush {
    game::DragScript* brush;
    GameObject* canvas;
    GameObject* colour;
    game::colorPrefabScript* reveal;
};

Brush makeBrush(eng::Scene& scene, Vec2 at, Vec2 patchAt) {
    // Registered before the load of the same name further down, which hands the template to the
    // brush. Dabs carry a body and a collider because the reveal depends on them touching the
    // patch.
    eng::Resources::registerTemplate("test/dab", [](GameObject& o) {
        o.add<eng::Rigidbody2D>();
        o.add<eng::CircleCollider2D>().setRadius(0.2f);
    });
    GameObject& canvas = scene.create("paintCanvas");
    GameObject& patch = canvas.addChild("patch");
    patch.transform().setPosition({patchAt.x, patchAt.y, 0});
    patch.add<eng::CircleCollider2D>().setRadius(30);
    GameObject& colour = patch.addChild("colour");
    // Hidden from the start, so finding it active later proves that the reveal ran.
    colour.setActive(false);
    auto& reveal = patch.add<game::colorPrefabScript>();
    reveal.revealed = &colour;

    GameObject& obj = scene.create("brush");
    obj.transform().setPosition({at.x, at.y, 0});
    obj.add<eng::CircleCollider2D>().setRadius(40);
    auto& brush = obj.add<game::DragScript>();
    brush.paintingCirlce = eng::Resources::load("test/dab");
    brush.canvasObj = &canvas;
    return {&brush, &canvas, &colour, &reveal};
}

// Counts direct children by name. The patch is also a child of the canvas, and the name check
// keeps it out of the count.
int dabs(const GameObject& canvas) {
    int n = 0;
    for (const auto& c : canvas.children())
        if (c->name() == game::DragScript::kDabName) ++n;
    return n;
}

TEST_F(DragPartsTest, BrushPaintsOnlyWhileHeldAndItsDabsRevealTheColour) {
    Brush b = makeBrush(scene(), {300, 300}, {600, 300});
    int heard = 0;
    b.reveal->onReveal = [&heard] { ++heard; };
    engine.step();

    // A press that misses the brush neither moves it nor paints.
    down({800, 900});
    move({820, 900});
    up({820, 900});
    EXPECT_EQ(dabs(*b.canvas), 0);
    EXPECT_FALSE(b.brush->isDragging);

    // The offset is the brush centre minus the finger: 300 - 310 = -10.
    down({310, 300});  // grabbed 10 px right of its centre
    EXPECT_TRUE(b.brush->isDragging);
    EXPECT_NEAR(b.brush->offset.x, -10, 0.01f);
    // The same point is sent 90 times just to let frames pass. With the offset kept, the brush
    // settles at 610 - 10 = 600, right on the patch.
    for (int i = 0; i < 90; ++i) move({610, 300});
    // It eases toward the finger (keeping the grab offset) and leaves dabs all the way.
    EXPECT_NEAR(b.brush->transform().position().x, 600, 2);
    EXPECT_GT(dabs(*b.canvas), 30);
    EXPECT_TRUE(b.colour->activeSelf()) << "a dab landing on the patch uncovers its colour";
    EXPECT_EQ(heard, 1) << "many dabs land on the patch, its colour shows once";

    up({610, 300});
    EXPECT_FALSE(b.brush->isDragging);
    EXPECT_FALSE(b.brush->isStartPainting);
    // The count is taken after the release, so a dab left by the release frame itself would not
    // fail the check below.
    const int after = dabs(*b.canvas);
    move({200, 200});
    engine.runFor(0.5f);
    EXPECT_EQ(dabs(*b.canvas), after) << "no dabs once the finger is up";
    EXPECT_NEAR(b.brush->transform().position().x, 600, 2);
}

TEST_F(DragPartsTest, DabsGrowToFullSizeAndOnlyDabsTriggerTheReveal) {
    // The patch is far from the brush, so the dab made here cannot reveal it and spoil the check
    // at the end.
    Brush b = makeBrush(scene(), {300, 300}, {900, 900});
    engine.step();
    down({300, 300});
    up({300, 300});
    // A press and a release, two frames in all, leave exactly one dab even though the brush never
    // moves.
    ASSERT_EQ(dabs(*b.canvas), 1);
    GameObject* dab = nullptr;
    for (const auto& c : b.canvas->children())
        if (c->name() == game::DragScript::kDabName) dab = c.get();
    EXPECT_GE(dab->transform().localScale().x, 30);
    EXPECT_LT(dab->transform().localScale().x, 60) << "a dab starts small";
    engine.runFor(0.3f);
    EXPECT_NEAR(dab->transform().localScale().x, 100, 0.01f);

    // Another moving object crossing the patch is not paint.
    GameObject& other = scene().create("Circle_Pen");
    // It has a body and a collider like a dab and sits on the patch centre, so contact alone must
    // not be enough to reveal. It must also still be active afterwards.
    other.add<eng::Rigidbody2D>();
    other.add<eng::CircleCollider2D>().setRadius(20);
    other.transform().setPosition({900, 900, 0});
    engine.runFor(0.1f);
    EXPECT_FALSE(b.colour->activeSelf());
    EXPECT_TRUE(other.activeSelf());
}

TEST_F(DragPartsTest, ProgressBarUsesFourOrFiveSegmentLayout) {
    struct Case {
        float fill;
        const char* back;
        const char* filler;
        bool numberShown;
        float parentX;
    };
    // Of these fills only 0.25 gives the four-segment look, which leaves the parent at its built x
    // of 11. Both 0.2 and 1/3 give the five-segment one and move the parent to ParentPosX, -40.
    const Case cases[] = {{0.25f, "bar4_back", "bar4_fill", false, 11}, {0.2f, "bar5_back", "bar5_fill", true, -40},
                          {1.0f / 3, "bar5_back", "bar5_fill", true, -40}};
    for (const Case& c : cases) {
        GameObject& root = content::ui::canvas(scene(), "bar", 0);
        GameObject& parent = content::ui::rect(root, "parentPos", {11, 7}, {10, 10});
        GameObject& equal = content::ui::rect(root, "EqualPos", {22, 8}, {10, 10});
        GameObject& pic = content::ui::rect(root, "PicPos", {33, 9}, {10, 10});
        auto& back = content::ui::image(root, "back", "x", {0, 0}, {10, 10});
        auto& fill = content::ui::image(root, "fill", "x", {0, 0}, {10, 10});
        GameObject& number = content::ui::rect(root, "Number", {0, 0}, {10, 10});
        // Starts hidden, so the five-segment cases must switch it on and the four-segment case
        // must leave it alone.
        number.setActive(false);
        auto& np = root.add<game::NumberPosition>();
        np.parentPos = &parent;
        np.EqualPos = &equal;
        np.PicPos = &pic;
        np.progressLevelsFillerBackImage = &back;
        np.progressLevelsFiller = &fill;
        np.Number = &number;
        np.SpWith4_1 = "bar4_back";
        np.SpWith4_2 = "bar4_fill";
        np.SpWith5_1 = "bar5_back";
        np.SpWith5_2 = "bar5_fill";
        np.ParentPosX = -40;
        np.EqualPosX = 5;
        np.PicPosX = 60;
        // Called directly, with no frame stepped first, so the checks see only what this one call
        // did.
        np.layOut(c.fill);
        EXPECT_EQ(back.sprite(), c.back) << c.fill;
        EXPECT_EQ(fill.sprite(), c.filler) << c.fill;
        EXPECT_EQ(number.activeSelf(), c.numberShown) << c.fill;
        EXPECT_FLOAT_EQ(parent.rect().anchoredPosition().x, c.parentX) << c.fill;
        EXPECT_FLOAT_EQ(parent.rect().anchoredPosition().y, 7) << "y is kept";
        if (c.numberShown) {
            EXPECT_FLOAT_EQ(equal.rect().anchoredPosition().x, 5);
            EXPECT_FLOAT_EQ(pic.rect().anchoredPosition().x, 60);
        }
        // Each case builds its own bar, since a layout moves the parts and would carry over. The
        // old one is destroyed and a frame stepped before the next is made.
        eng::destroy(root);
        engine.step();
    }
}

}  // namespace
