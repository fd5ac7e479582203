// The emoji games driven through their scenes as a player would: the merge timeline and
// its payment, reward-marked pairs, the Mix tutorial's input blocking, and the puzzle's
// links, relinks, payment and one-time shop introduction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/DontDestroyGameObject.h"
#include "game/emoji/MixEmojieController.h"
#include "game/emoji/MixEmojieFindMatchController.h"
#include "game/emoji/PuzzleEmojiLevel.h"
#include "game/emoji/puzzleGameController.h"
#include "game/emoji/tutorialScript.h"
#include "support/SceneTestFixture.h"

namespace {

using eng::Prefs;
namespace keys = game::keys;

// An ad facade whose videos are watched when the test says so.
class FakeAds : public game::AdsManager {
public:
    void awake() override { Instance = this; }
    void ShowRewardedVideoFor(eng::Component&, const std::string& placement, std::function<void()> onReward) override {
        placements.push_back(placement);
        reward = std::move(onReward);
    }
    std::vector<std::string> placements;
    std::function<void()> reward;
};

class EmojiGames : public testsupport::SceneTest {
protected:
    int coins() { return game::GameManager::Instance ? game::GameManager::Instance->Coins : -1; }
    game::MixEmojieController& openMix() {
        Prefs::setInt(keys::isAllTutorialDone_MixEmoji, 1);
        load(game::scenes::MixEmojie);
        run(14);  // both reels spin and snap
        Prefs::setInt(keys::LeftScReward, 0);
        Prefs::setInt(keys::RightScReward, 0);
        return *game::MixEmojieController::Instance;
    }
    eng::GameObject& named(const std::string& parent, const std::string& child) {
        eng::GameObject* p = find(parent);
        eng::GameObject* c = p ? p->findDeep(child) : nullptr;
        EXPECT_NE(c, nullptr) << parent << "/" << child << " parent found " << (p != nullptr);
        return c ? *c : scene().root();
    }
    void drag(eng::GameObject& from, eng::GameObject& to) {
        eng::Vec2 a = centreOf(from), b = centreOf(to);
        press(a);
        for (int i = 1; i <= 10; ++i) {
            input.injectPointer(0, eng::PointerPhase::Move, a + (b - a) * (static_cast<float>(i) / 10));
            engine.step();
        }
        release(b);
        frames(2);
    }
};

TEST_F(EmojiGames, MergeRunsItsTimelineOnceAndPaysOnce) {
    auto& mix = openMix();
    eng::GameObject* btn = find("mergBtn");
    ASSERT_TRUE(btn && btn->get<eng::Button>()->isInteractable());
    tap(*btn);
    ASSERT_TRUE(mix.merging());
    mix.PreMirgEmojiCaller();  // a second press while the first merge runs
    run(3.5f);
    EXPECT_EQ(coins(), 0);  // paid one second after the result has been shown for 0.7 s
    run(0.2f);
    EXPECT_EQ(coins(), mix.Coins);
    run(0.85f);  // 4.6 s after the press
    EXPECT_TRUE(mix.merging());
    run(0.15f);
    EXPECT_FALSE(mix.merging());
    run(3);
    EXPECT_EQ(mix.mergesDone(), 1);
    EXPECT_EQ(coins(), mix.Coins);
    EXPECT_FALSE(mix.MergAreaPicImage->sprite().empty());
}

TEST_F(EmojiGames, RewardMarkedPairMergesOnlyForItsReward) {
    auto& mix = openMix();
    Prefs::setInt(keys::LeftScReward, 1);
    // Without an ad facade nothing happens.
    mix.PreMirgEmojiCaller();
    EXPECT_FALSE(mix.merging());
    auto& ads = scene().create("ads").add<FakeAds>();
    mix.PreMirgEmojiCaller();
    EXPECT_FALSE(mix.merging());
    ASSERT_EQ(ads.placements.size(), 1u);
    EXPECT_EQ(Prefs::getInt(keys::LeftScReward), 1);
    auto reward = ads.reward;
    reward();
    EXPECT_TRUE(mix.merging());
    EXPECT_EQ(Prefs::getInt(keys::LeftScReward), 0);
    reward();  // the same reward reported again pays nothing more
    run(6);
    EXPECT_EQ(mix.mergesDone(), 1);
    EXPECT_EQ(coins(), mix.Coins);
}

TEST_F(EmojiGames, MixTutorialLetsOnlyItsStepThrough) {
    load(game::scenes::MixEmojie);
    run(1);
    auto* t = game::tutorialScript::instance.get();
    ASSERT_TRUE(t && t->waitingForPlayer());
    ASSERT_EQ(t->myIndex, 0);
    // Outside the step: the merge button and the other reel's shuffle are covered.
    tap(*find("mergBtn"));
    tap(named("rightReel", "shuffleBtn"));
    tap(*find("drawBtn"));
    run(2.5f);
    EXPECT_EQ(t->myIndex, 0);
    EXPECT_TRUE(t->waitingForPlayer());
    EXPECT_FALSE(game::MixEmojieController::Instance->merging());
    EXPECT_EQ(active(), game::scenes::MixEmojie);
    tap(named("leftReel", "shuffleBtn"));
    run(2.2f);
    EXPECT_EQ(t->myIndex, 1);
    tap(named("rightReel", "shuffleBtn"));
    run(2.2f);
    ASSERT_EQ(t->myIndex, 2);
    // Step 2 is the left reel's drag: a drag on the right reel does not count.
    drag(named("rightReel", "viewport"), *find("mergBtn"));
    run(2.5f);
    EXPECT_EQ(t->myIndex, 2);
    drag(named("leftReel", "viewport"), *find("mergBtn"));
    run(2.5f);
    ASSERT_EQ(t->myIndex, 3);
    drag(named("rightReel", "viewport"), *find("mergBtn"));
    // Even a reward-marked pair merges in the tutorial: nothing else can be pressed.
    Prefs::setInt(keys::LeftScReward, 1);
    run(4);
    ASSERT_EQ(t->myIndex, 4);
    tap(*find("mergBtn"));
    EXPECT_TRUE(game::MixEmojieController::Instance->merging());
    run(6);
    EXPECT_EQ(t->myIndex, 5);
    EXPECT_EQ(Prefs::getInt(keys::isAllTutorialDone_MixEmoji), 0);
    tap(*find("drawBtn"));
    EXPECT_EQ(Prefs::getInt(keys::isAllTutorialDone_MixEmoji), 1);
}

TEST_F(EmojiGames, BackKeyAsksBeforeLeavingAndStayGoesOn) {
    openMix();
    eng::GameObject* panel = find("ExitPanal");
    ASSERT_TRUE(panel);
    input.injectBack();
    frames(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    tap(named("ExitPanal", "noBtn"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(EmojiGames, FindEmojiRoundScoresRunsTheClockAndExtendsItOnce) {
    load(game::scenes::MixEmojieFindMatch);
    run(1.5f);
    auto& f = *game::MixEmojieFindMatchController::Instance;
    ASSERT_TRUE(f.acceptingPicks());
    run(3);
    EXPECT_EQ(f.Timer->text(), "1:00");  // the tutorial puzzle has no clock
    tap(*f.LeftCorrectTransform);
    tap(*f.RightCorrectTransFrom);
    EXPECT_EQ(f.Score, 10);
    EXPECT_EQ(Prefs::getInt(keys::isAllTutorialDone_FindEmoji), 1);
    run(2.5f);
    ASSERT_TRUE(f.acceptingPicks());
    EXPECT_NE(f.Timer->text(), "1:00");  // the clock runs from the second puzzle on
    // A wrong pick costs 5.
    for (auto& item : f.leftScrollItem)
        if (item.get() != f.LeftCorrectTransform.get()) {
            tap(*item);
            break;
        }
    tap(*f.RightCorrectTransFrom);
    run(0.5f);
    EXPECT_EQ(f.Score, 5);
    // Time up: the extra time is offered; its reward gives the time once.
    f.TimeToPlay = 1;
    run(2.5f);
    auto* overlay = game::DontDestroyCanvasScript::instance.get();
    ASSERT_TRUE(overlay && overlay->VidePanal->activeSelf());
    overlay->isRewardedVideoWatchForTime = true;  // as after a watched video
    overlay->RewerdCallBack();
    overlay->RewerdCallBack();
    EXPECT_EQ(f.TimeToPlay, f.TimeExtendOnReward);
    EXPECT_FALSE(f.leaderboardShown());
    f.TimeToPlay = 1;
    run(2.5f);
    EXPECT_FALSE(overlay->VidePanal->activeSelf());
    EXPECT_TRUE(f.leaderboardShown());
}

class EmojiPuzzle : public EmojiGames {
protected:
    game::PuzzleEmojiLevel& open(int zavrelLevel) {
        Prefs::setInt(keys::zavrelCurrentLevel, zavrelLevel);
        Prefs::setInt(keys::emojiPuzzleLevel, 0);  // the first level: three emoji pairs
        load(game::scenes::PuzzleEmoji);
        run(0.5f);
        tap(named("cointBoxDialog", "okBtn"));
        run(1.5f);
        return *game::PuzzleEmojiLevel::instance;
    }
    game::puzzleCellScript* right(game::PuzzleEmojiLevel& l, int serial) {
        for (auto& r : l.rightGridItems)
            if (r->serialNumber == serial) return r.get();
        return nullptr;
    }
};

TEST_F(EmojiPuzzle, RelinkingBreaksTheOldLink) {
    auto& level = open(3);
    game::puzzleCellScript* a = level.leftGridItems[0].get();
    game::puzzleCellScript* b = level.leftGridItems[1].get();
    game::puzzleCellScript* x = right(level, 0);
    game::puzzleCellScript* y = right(level, 1);
    drag(a->gameObject(), x->gameObject());
    ASSERT_EQ(a->toObject.get(), x);
    EXPECT_TRUE(a->lineShown());
    drag(a->gameObject(), y->gameObject());  // A to Y: X loses its link
    EXPECT_EQ(a->toObject.get(), y);
    EXPECT_EQ(x->toObject.get(), nullptr);
    drag(b->gameObject(), y->gameObject());  // B to Y: A's line to Y goes
    EXPECT_EQ(y->toObject.get(), b);
    EXPECT_FALSE(a->lineShown());
    EXPECT_EQ(a->toObject.get(), nullptr);
    // A drag into empty space leaves nothing behind.
    game::puzzleCellScript* c = level.leftGridItems[2].get();
    drag(c->gameObject(), *find("levelProgressionIMG"));
    EXPECT_FALSE(c->lineShown());
    EXPECT_EQ(c->toObject.get(), nullptr);
}

TEST_F(EmojiPuzzle, SolvedLevelPaysOnceAndCountsTowardTheNext) {
    auto& level = open(3);
    auto linkSounds = [] { return eng::AudioDevice::playCount("pop") + eng::AudioDevice::playCount("sparkle"); };
    const int soundsBefore = linkSounds();
    for (int i = 0; i < 3; ++i) drag(level.leftGridItems[static_cast<size_t>(i)]->gameObject(), right(level, level.leftGridItems[static_cast<size_t>(i)]->serialNumber)->gameObject());
    EXPECT_EQ(linkSounds(), soundsBefore + 6) << "each press on a cell and each link made is heard";
    run(0.5f);
    EXPECT_EQ(Prefs::getInt(keys::emojiPuzzleLevel), 1);
    EXPECT_EQ(coins(), 15);
    run(4);
    EXPECT_EQ(Prefs::getInt(keys::emojiPuzzleLevel), 1);
    EXPECT_EQ(coins(), 15);
    // The next level is up, fresh.
    ASSERT_TRUE(game::PuzzleEmojiLevel::instance);
    EXPECT_EQ(game::puzzleGameController::instance->currentIndex(), 1);
    EXPECT_EQ(game::PuzzleEmojiLevel::instance->linksMade(), 0);
}

TEST_F(EmojiPuzzle, ShopIntroductionRunsOnceAndOnlyOnLevelSix) {
    for (int zl : {5, 6, 7}) {
        SCOPED_TRACE(zl);
        Prefs::setInt(keys::isShopRegistered, 0);
        auto& level = open(zl);
        auto* shop = find("shopSelectionBtn");
        eng::Vec2 rest = shop->rect().anchoredPosition();
        drag(level.leftGridItems[0]->gameObject(), right(level, 0)->gameObject());
        run(1.2f);
        EXPECT_EQ(Prefs::getInt(keys::isShopRegistered), zl == 6 ? 1 : 0);
        EXPECT_EQ(shop->rect().anchoredPosition() == rest, zl != 6);
        // A second link must not run it again.
        shop->rect().setAnchoredPosition(rest);
        drag(level.leftGridItems[1]->gameObject(), right(level, 1)->gameObject());
        run(1.2f);
        EXPECT_TRUE(shop->rect().anchoredPosition() == rest);
    }
}

TEST_F(EmojiPuzzle, FirstPlayOpensOnePairAtATime) {
    auto& level = open(0);
    ASSERT_TRUE(level.isHandTuto);
    auto touchable = [&](int i) { return level.leftGridItems[static_cast<size_t>(i)]->touchable; };
    EXPECT_TRUE(touchable(0));
    EXPECT_FALSE(touchable(1));
    drag(level.leftGridItems[1]->gameObject(), right(level, 1)->gameObject());  // closed pair
    EXPECT_EQ(level.leftGridItems[1]->toObject.get(), nullptr);
    drag(level.leftGridItems[0]->gameObject(), right(level, 0)->gameObject());
    EXPECT_TRUE(touchable(1));
    EXPECT_FALSE(touchable(0));
}

TEST_F(EmojiPuzzle, TwoPictureLevelIsSolvedOnlyByTheRightPair) {
    Prefs::setInt(keys::zavrelCurrentLevel, 3);
    Prefs::setInt(keys::emojiPuzzleLevel, 2);  // the third file: a two-picture level
    load(game::scenes::PuzzleEmoji);
    run(0.5f);
    tap(named("cointBoxDialog", "okBtn"));
    run(0.5f);
    auto* two = game::PuzzleEmojiLevelTwoPicMatch::instance.get();
    ASSERT_TRUE(two);
    game::puzzleCellScript *right1 = nullptr, *wrong = nullptr;
    for (auto& c : two->leftGridItems) (c->serialNumber == 1 ? right1 : wrong) = c.get();
    ASSERT_TRUE(right1 && wrong);
    // A wrong picture in one frame and a right one in the other: played again, unpaid.
    drag(wrong->gameObject(), two->rightGridItems[0]->gameObject());
    drag(right1->gameObject(), two->rightGridItems[1]->gameObject());
    EXPECT_EQ(two->TriggermatchObject.size(), 2u);
    EXPECT_FALSE(two->isLevelPassOrFaield());
    run(4);
    EXPECT_EQ(Prefs::getInt(keys::emojiPuzzleLevel), 2);
    EXPECT_EQ(coins(), 0);
    // The same level again: the two right pictures solve it.
    two = game::PuzzleEmojiLevelTwoPicMatch::instance.get();
    ASSERT_TRUE(two);
    std::vector<game::puzzleCellScript*> rights;
    for (auto& c : two->leftGridItems)
        if (c->serialNumber == 1) rights.push_back(c.get());
    ASSERT_EQ(rights.size(), 2u);
    drag(rights[0]->gameObject(), two->rightGridItems[0]->gameObject());
    drag(rights[1]->gameObject(), two->rightGridItems[1]->gameObject());
    run(0.5f);
    EXPECT_EQ(Prefs::getInt(keys::emojiPuzzleLevel), 3);
    EXPECT_EQ(coins(), 15);
}

}  // namespace
