// Canvas groups: what they pass down to everything below them.
#include "UiTestSupport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Checks how nested canvas groups combine their alpha, interactable and raycast settings for an
// object below them. The same two-group tree is examined in three ways: through
// CanvasGroup::resolve() on the leaf, through the alpha stored in the render queue, and through a
// button's tint and clicks. The first needs no frame, while the other two run engine.step() after
// changing a group and before looking at the result.
class CanvasGroupTest : public uitest::UiTest {
protected:
    // canvas / outer / inner / leaf, with a group on outer and inner.
    CanvasGroupTest() {
        auto& canvas = makeCanvas("canvas");
        outerObj = &canvas.addChild("outer", eng::TransformKind::Rect);
        innerObj = &outerObj->addChild("inner", eng::TransformKind::Rect);
        leaf = &makeBox(*innerObj, "leaf", {0, 0}, {200, 200});
        outer = &outerObj->add<eng::CanvasGroup>();
        inner = &innerObj->add<eng::CanvasGroup>();
    }
    eng::GameObject *outerObj, *innerObj, *leaf;
    eng::CanvasGroup *outer, *inner;
};

TEST_F(CanvasGroupTest, SettingsCombineDownTheTree) {
    struct Case {
        const char* what;
        float outerAlpha, innerAlpha;
        bool outerInteractable, innerInteractable;
        bool outerBlocks;
        bool outerEnabled;
        float alpha;
        bool interactable, blocks;
    };
    // Each row gives the outer and inner settings, then the state expected at the leaf. In the
    // last row the outer group is disabled, so its 0.2 alpha and its two false flags drop out and
    // only the inner 0.5 remains.
    const Case cases[] = {
        {"defaults", 1, 1, true, true, true, true, 1, true, true},
        {"alphas multiply", 0.5f, 0.5f, true, true, true, true, 0.25f, true, true},
        {"an outer group switches interaction off", 1, 1, false, true, true, true, 1, false, true},
        {"an inner group switches interaction off", 1, 1, true, false, true, true, 1, false, true},
        {"an outer group stops raycasts", 1, 1, true, true, false, true, 1, true, false},
        {"a disabled group counts for nothing", 0.2f, 0.5f, false, true, false, false, 0.5f, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The groups are shared by all rows, so each pass sets every column again and nothing
        // carries over from the row before.
        outer->setAlpha(k.outerAlpha);
        inner->setAlpha(k.innerAlpha);
        outer->setInteractable(k.outerInteractable);
        inner->setInteractable(k.innerInteractable);
        outer->setBlocksRaycasts(k.outerBlocks);
        outer->setEnabled(k.outerEnabled);
        eng::CanvasGroup::State s = eng::CanvasGroup::resolve(*leaf);
        EXPECT_FLOAT_EQ(s.alpha, k.alpha);
        EXPECT_EQ(s.interactable, k.interactable);
        EXPECT_EQ(s.blocksRaycasts, k.blocks);
    }
}

TEST_F(CanvasGroupTest, GroupAlphaReachesTheDrawnGraphic) {
    eng::NullRenderer target;
    // Declared after target, so it is destroyed first and does not outlive the renderer it points
    // to.
    eng::RenderSystem render(&target);
    outer->setAlpha(0.5f);
    inner->setAlpha(0.4f);
    engine.step();
    const eng::RenderItem* item = nullptr;
    for (auto& it : render.queue().items())
        if (it.renderable == leaf->get<eng::Image>()) item = &it;
    // Stops the test if the leaf's image never reached the queue, since the next line dereferences
    // the item.
    ASSERT_NE(item, nullptr);
    // 0.5 from the outer group times 0.4 from the inner one gives 0.2.
    EXPECT_FLOAT_EQ(item->alpha, 0.2f);
}

TEST_F(CanvasGroupTest, ButtonsBelowFollowTheGroupsInteractableState) {
    auto& button = leaf->add<eng::Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    auto* image = leaf->get<eng::Image>();

    outer->setInteractable(false);
    // The tint is checked only after a frame has run with the new group state.
    engine.step();
    EXPECT_FALSE(button.isInteractable());
    EXPECT_EQ(image->tint(), button.colors().disabled);
    tap({0, 0});
    EXPECT_EQ(clicks, 0);

    outer->setInteractable(true);
    engine.step();
    EXPECT_TRUE(button.isInteractable());
    EXPECT_EQ(image->tint(), button.colors().normal);
    tap({0, 0});
    // The total is 1 because the tap made while the group was switched off added nothing.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
