// The small parts of the emoji screens, met the way a player meets them: the puzzle hub's
// level board opens the cut scene once (whose colour page is painted by dragging its pen,
// and cheers when every emoji has its colour)
// and the level selection after that; the hub's progress bar in its four- and five-segment
// layouts; the Mix Emoji reels ticking as their slots pass the centre; and the prize wheel's
// result holder. Set TS_SCREENS_DIR to keep pictures of the screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/PrizeWheel.h"
#include "game/gameplay/DragScript.h"
#include "game/studio/spinWheel.h"
#include "support/KeepScreen.h"
#include "support/HeadlessGame.h"

namespace {

using eng::GameObject;
using eng::Prefs;
using eng::Vec2;
namespace keys = game::keys;
namespace scenes = game::scenes;

// Watches rewarded videos on the test's word.
class FakeAds : public game::AdsManager {
public:
    void awake() override { Instance = this; }
    void ShowRewardedVideoFor(eng::Component&, const std::string&, std::function<void()> onReward) override {
        reward = std::move(onReward);
    }
    std::function<void()> reward;
};

class EmojiHubParts : public testsupport::HeadlessGameTest {
protected:
    EmojiHubParts() : HeadlessGameTest(testsupport::Pictures::Drawn) {}

    GameObject& named(const std::string& name) {
        GameObject* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? *o : engine.scenes().activeScene()->root();
    }
    // The puzzle scene with its coin-box greeting closed.
    void openPuzzle() {
        load(scenes::PuzzleEmoji);
        run(0.5f);
        tap(*named("cointBoxDialog").findDeep("okBtn"));
        run(0.5f);
    }
    void shot(const std::string& name) { testsupport::keepScreen("", name); }
};

int coloured(GameObject& canvas) {
    int n = 0;
    for (int i = 0; i < 6; ++i)
        if (GameObject* p = canvas.findDeep("piece_" + std::to_string(i)))
            if (GameObject* c = p->findDeep("colour"); c && c->activeSelf()) ++n;
    return n;
}

TEST_F(EmojiHubParts, LevelBoardPlaysTheCutSceneOnceAndItsPenColoursTheEmoji) {
    openPuzzle();
    tap(named("levelsBtn"));
    run(0.1f);
    ASSERT_EQ(active(), scenes::CutScene) << "the first visit tells the story";
    run(4.2f);
    EXPECT_FALSE(named("story").activeSelf()) << "the cards made way for the colour page";
    GameObject& canvas = named("paintCanvas");
    ASSERT_TRUE(canvas.activeInHierarchy());
    EXPECT_EQ(coloured(canvas), 0);
    shot("cut_scene_colour_page");

    // A press beside the pen paints nothing.
    GameObject& pen = named("paintPen");
    const Vec2 penAt = centreOf(pen);
    press({-400, -700});
    drag({-380, -690});
    release({-380, -690});
    EXPECT_EQ(coloured(canvas), 0);

    // Picked up by its body, the pen's tip follows the finger across the top row.
    const Vec2 top0 = centreOf(named("piece_0")), top2 = centreOf(named("piece_2"));
    const Vec2 grab = penAt + Vec2{0, 60};
    const Vec2 tipBelowFinger = grab - centreOf(named("pointerPin"));
    press(grab);
    // Up the right margin, clear of the bottom row, then right to left along the top row.
    const Vec2 from = top2 + tipBelowFinger, to = top0 + tipBelowFinger;
    const Vec2 corner{grab.x + 110, from.y};
    const Vec2 legs[][2] = {{grab, {corner.x, grab.y}}, {{corner.x, grab.y}, corner}, {corner, from}, {from, to}};
    for (const auto& leg : legs)
        for (int i = 0; i <= 60; ++i) drag(leg[0] + (leg[1] - leg[0]) * (static_cast<float>(i) / 60));
    for (int i = 0; i < 30; ++i) drag(to);
    release(to);
    run(0.3f);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(named("piece_" + std::to_string(i)).findDeep("colour")->activeSelf()) << "top row " << i;
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(named("piece_" + std::to_string(i)).findDeep("colour")->activeSelf()) << "bottom row " << i;
    int dabs = 0;
    for (const auto& c : canvas.children())
        if (c->name() == game::DragScript::kDabName && c->activeSelf()) ++dabs;
    EXPECT_GT(dabs, 10) << "paint stays where the tip went between the emoji";
    EXPECT_FALSE(named("lovely").activeSelf()) << "praise waits for the last emoji";

    // Picked up where it was left, the pen colours the bottom row too, and the page cheers.
    const Vec2 grab2 = centreOf(pen) + Vec2{0, 60};
    const Vec2 tip2 = grab2 - centreOf(named("pointerPin"));
    const Vec2 low0 = centreOf(named("piece_3")) + tip2, low2 = centreOf(named("piece_5")) + tip2;
    press(grab2);
    for (int i = 0; i <= 40; ++i) drag(grab2 + (low0 - grab2) * (static_cast<float>(i) / 40));
    for (int i = 0; i <= 120; ++i) drag(low0 + (low2 - low0) * (static_cast<float>(i) / 120));
    for (int i = 0; i < 30; ++i) drag(low2);
    release(low2);
    run(0.5f);
    EXPECT_EQ(coloured(canvas), 6);
    EXPECT_TRUE(named("lovely").activeSelf());
    shot("cut_scene_coloured");

    tap(named("playBtn"));
    run(1.0f);
    EXPECT_EQ(active(), scenes::LevelSelection);

    // From now on the level board opens the level selection at once.
    openPuzzle();
    tap(named("levelsBtn"));
    run(0.1f);
    EXPECT_EQ(active(), scenes::LevelSelection);
}

TEST_F(EmojiHubParts, ProgressBarShowsFourSegmentsOrFiveWithTheNumber) {
    struct Case {
        float fillPerLevel;
        const char* back;
        const char* fill;
        float filled;  // 6 levels solved
        bool number;
        const char* text;
        float barX;
    };
    const Case cases[] = {
        {0.25f, "emoji/ui/bar4_back", "emoji/ui/bar4_fill", 0.5f, false, "2/4", 85},
        {0.2f, "emoji/ui/bar5_back", "emoji/ui/bar5_fill", 0.2f, true, "1/5", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillPerLevel);
        Prefs::setInt(keys::emojiPuzzleLevel, 6);
        load(scenes::LevelSelection);  // the game manager lives from the first scene on
        game::GameManager::Instance->FillValuePerLvl = c.fillPerLevel;
        openPuzzle();
        GameObject& bar = named("levelProgressionIMG");
        auto* back = bar.findDeep("barBg")->get<eng::Image>();
        auto* fill = bar.findDeep("emojiFiller")->get<eng::Image>();
        EXPECT_EQ(back->sprite(), c.back);
        EXPECT_EQ(fill->sprite(), c.fill);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.filled);
        GameObject* number = bar.findDeep("emojiProgressText");
        EXPECT_EQ(number->activeSelf(), c.number);
        EXPECT_EQ(number->get<eng::Text>()->text(), c.text);
        EXPECT_FLOAT_EQ(bar.findDeep("barGroup")->rect().anchoredPosition().x, c.barX);
        shot(std::string("puzzle_bar_") + (c.number ? "5" : "4"));
    }
}

TEST_F(EmojiHubParts, ReelSlotsTickAsTheyPassTheCentre) {
    Prefs::setInt(keys::isAllTutorialDone_MixEmoji, 1);
    load(scenes::MixEmojie);
    auto slots = [this] {
        std::vector<eng::AudioSource*> out;
        std::vector<GameObject*> stack{&engine.scenes().activeScene()->root()};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& c : o->children()) stack.push_back(c.get());
            if (o->name() != "Slot Image") continue;
            auto sources = o->getAll<eng::AudioSource>();
            if (sources.size() == 2) out.push_back(sources[1]);
        }
        return out;
    };
    auto silence = [&] {
        for (eng::AudioSource* s : slots()) s->stop();
    };
    auto passing = [&] {
        int n = 0;
        for (eng::AudioSource* s : slots()) n += s->isPlaying() ? 1 : 0;
        return n;
    };
    // The left reel spins first; slots run past the centre line and tick, one after another.
    run(0.1f);
    int ticks = 0;
    for (int i = 0; i < 120; ++i) {
        silence();
        engine.step();
        ticks += passing();
    }
    EXPECT_GT(ticks, 5) << "a spinning reel ticks for each slot it passes";
    // Once both reels rest on their emoji the ticking stops.
    run(12);
    ticks = 0;
    for (int i = 0; i < 60; ++i) {
        silence();
        engine.step();
        ticks += passing();
    }
    EXPECT_EQ(ticks, 0);
    for (GameObject* reel : {find("leftReel"), find("rightReel")}) {
        ASSERT_NE(reel, nullptr);
        EXPECT_NE(reel->findDeep("Scroller"), nullptr);
    }
}

TEST_F(EmojiHubParts, PrizeWheelPanelHoldsItsResultAndKeepsItForTheSlots) {
    openPuzzle();
    auto& ads = engine.scenes().activeScene()->create("ads").add<FakeAds>();
    run(0.1f);
    tap(named("spinWheelBtn"));
    run(0.3f);
    GameObject& panel = named("spinWheel");
    ASSERT_TRUE(panel.activeSelf());
    game::spinWheel* holder = game::spinWheel::Instance.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->gameObject().isChildOf(panel)) << "the wheel's own panel holds the result";
    GameObject& win = named("GameWinPanal");
    EXPECT_FALSE(win.activeSelf());

    const int before = game::GameManager::Instance->Coins;
    tap(*panel.findDeep("spinBtn"));
    ASSERT_TRUE(ads.reward);
    ads.reward();
    run(4.0f);
    const int prize = game::GameManager::Instance->Coins - before;
    EXPECT_GT(prize, 0);
    EXPECT_TRUE(win.activeSelf());
    EXPECT_EQ(win.findDeep("earnCoinsText")->get<eng::Text>()->text(), "+" + std::to_string(prize));
    shot("prize_wheel_result");

    tap(*panel.findDeep("closeBtn"));
    run(0.2f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Prefs::getInt(game::spinWheel::kEarnCoinsKey), prize);
    EXPECT_FALSE(win.activeSelf()) << "the next visit starts without the old result";
}

}  // namespace
