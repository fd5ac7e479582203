// Soap spray and foam sponge: when their Next controls show, and what the spray's Next does.
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameplayDriver.h"

namespace {

using testsupport::GameplayTest;

class CleaningTest : public GameplayTest {
protected:
    // Keeps `count` foam parts in `list`: the first `targets` in a row high on the screen,
    // the rest in a row far below it, so a tool visiting the targets touches nothing else.
    // The other parts leave the level.
    std::vector<eng::Vec2> arrangeFoam(std::vector<eng::Ref<eng::CircleCollider2D>>& list, size_t count,
                                       size_t targets) {
        EXPECT_GE(list.size(), count);
        for (size_t i = count; i < list.size(); ++i)
            if (auto* c = list[i].get()) c->gameObject().setActive(false);
        list.resize(count);
        std::vector<eng::Vec2> spots;
        for (size_t i = 0; i < count; ++i) {
            bool target = i < targets;
            eng::Vec2 p = target ? eng::Vec2{-320.0f + 320.0f * static_cast<float>(i), 350}
                                 : eng::Vec2{-400.0f + 100.0f * static_cast<float>(i - targets), -800};
            list[i]->gameObject().transform().setPosition({p.x, p.y, 0});
            if (target) spots.push_back(p);
        }
        return spots;
    }
    // Presses the tool, visits the spots one by one, and reports after each visit whether
    // the Next control is shown.
    std::vector<bool> visit(game::draggableScript& tool, const std::vector<eng::Vec2>& spots, eng::GameObject& next) {
        std::vector<bool> shown;
        down(at(tool.gameObject()));
        for (eng::Vec2 p : spots) {
            dragToolTo(tool, p);
            frames(2);
            shown.push_back(next.activeSelf());
        }
        up(input->pointerPosition(0));
        return shown;
    }
};

// Twelve foam parts: the spray's Next shows with the third part covered (9 left). Six to
// wipe: the sponge's Next shows with the second part wiped (4 left).
TEST_F(CleaningTest, NextShowsAtNineFoamPartsLeftThenAtFourToWipe) {
    loadScene();
    sketchEverything();
    paintAllSteps();
    ASSERT_TRUE(until([&] { return gs().soapSpray->isStartPainting; }));
    auto sprayed = arrangeFoam(lv().soapColliders, 12, 3);
    EXPECT_EQ(visit(*gs().soapSpray, sprayed, *gs().nextBtn_spray), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lv().soapColliders.size(), 9u);

    // Next: the foam still to spray shows at once, the splatters go, every spline is clean.
    tap(*gs().nextBtn_spray);
    EXPECT_TRUE(lv().soapColliders.empty());
    frames(30);
    for (auto& c : lv().spunchColliders) {
        if (!c || !c->gameObject().activeSelf()) continue;
        EXPECT_TRUE(c->gameObject().get<eng::SpriteRenderer>()->enabled()) << c->gameObject().name();
    }
    for (auto& step : lv().myPainting) EXPECT_FALSE(step.paintingClones_rough) << step.paintingName;
    for (auto& sp : lv().mySplines) {
        EXPECT_TRUE(sp.accurate_line->gameObject().activeSelf()) << sp.splineName;
        EXPECT_FALSE(sp.splinePath_line->gameObject().activeSelf()) << sp.splineName;
    }

    ASSERT_TRUE(until([&] { return gs().foam_spunch->isStartPainting; }));
    auto wiped = arrangeFoam(lv().spunchColliders, 6, 2);
    EXPECT_EQ(visit(*gs().foam_spunch, wiped, *gs().nextBtn_spunch), (std::vector<bool>{false, true}));
    EXPECT_EQ(lv().spunchColliders.size(), 4u);
}

}  // namespace
