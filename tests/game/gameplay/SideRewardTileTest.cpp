// The side reward tile in the drawing scene: dragging it about never counts as a press on
// its rewarded video, and it springs back to where it stands; a plain tap still asks.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/GuiDrag.h"
#include "gameplay/GameplayDriver.h"

namespace {

class CountingAds : public game::AdsManager {
public:
    std::vector<std::string> rewarded;
    void ShowRewardedVideo(const std::string& p) override { rewarded.push_back(p); }
};

using testsupport::GameplayTest;

TEST_F(GameplayTest, SideRewardTileDragsBackHomeWithoutAskingForTheVideo) {
    loadScene();
    auto& ads = scene().create("ads").add<CountingAds>();
    game::AdsManager::Instance = &ads;
    eng::GameObject* side = scene().find("sideToolRewardButton");
    ASSERT_NE(side, nullptr);
    side->setActive(true);
    engine.step();
    eng::GameObject *tile = nullptr, *caption = nullptr;
    for (const auto& c : side->children()) {
        if (c->name() == "tile") tile = c.get();
        if (c->name() == "label") caption = c.get();
    }
    ASSERT_TRUE(tile && caption && tile->get<game::GuiDrag>());
    const eng::Vec2 home = tile->rect().anchoredPosition();
    const eng::Vec2 start = at(*tile);

    down(start);
    move(start + eng::Vec2{-60, 0});
    move(start + eng::Vec2{-400, -300});
    EXPECT_FALSE(caption->activeSelf());
    EXPECT_LT(at(*tile).x, start.x - 300) << "the tile follows the finger";
    up(start + eng::Vec2{-400, -300});
    EXPECT_NEAR(tile->rect().anchoredPosition().x, home.x, 0.01f);
    EXPECT_NEAR(tile->rect().anchoredPosition().y, home.y, 0.01f);
    EXPECT_TRUE(caption->activeSelf());
    EXPECT_TRUE(ads.rewarded.empty()) << "a drag is not a press";

    tap(*tile);
    EXPECT_EQ(ads.rewarded, std::vector<std::string>{"in_game_item"});
}

}  // namespace
