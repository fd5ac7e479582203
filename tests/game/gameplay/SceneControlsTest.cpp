#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/GameplayDriver.h"

namespace {

using testsupport::GameplayTest;

// The level shop fades in with its content sliding up, only then takes touches and shows the
// list; closing stops touches at once and hides the panel once it has faded.
TEST_F(GameplayTest, LevelShopOpensAndClosesWithItsTouches) {
    loadScene();
    eng::CanvasGroup& group = *gs().LevelObjectGroup.get();
    gs().LevelShopBtnFun();
    EXPECT_TRUE(group.gameObject().activeSelf());
    EXPECT_FALSE(group.blocksRaycasts()) << "no touches while it fades in";
    ASSERT_TRUE(until([&] { return gs().LevelScrollRect->activeSelf(); }, 2));
    EXPECT_TRUE(group.blocksRaycasts());
    EXPECT_NEAR(gs().LevelContent->transform().localPosition().y, 0, 1);

    gs().LevelshopBackBtnFun();
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_TRUE(until([&] { return !group.gameObject().activeSelf(); }, 1));
}

// Opening the gift swaps the box for the chest at once; the continue button waits its turn.
TEST_F(GameplayTest, GiftBoxOpensIntoTheChestThenOffersToContinue) {
    loadScene();
    eng::GameObject& root = gs().gameObject();
    gs().giftBoxObj = &root.addChild("giftBox");
    gs().chestBox = &root.addChild("chest");
    gs().tapToOpenBtn = &root.addChild("tapToOpen");
    gs().tapToContinueBtn = &root.addChild("tapToContinue");
    gs().chestBox->setActive(false);
    gs().tapToContinueBtn->setActive(false);

    gs().tapToOpenFun();
    EXPECT_FALSE(gs().giftBoxObj->activeSelf());
    EXPECT_FALSE(gs().tapToOpenBtn->activeSelf());
    EXPECT_TRUE(gs().chestBox->activeSelf());
    frames(150);
    EXPECT_FALSE(gs().tapToContinueBtn->activeSelf()) << "too early";
    EXPECT_TRUE(until([&] { return gs().tapToContinueBtn->activeSelf(); }, 1));
}

}  // namespace
