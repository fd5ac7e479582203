// Find Emoji: the game shows a merged emoji and six emoji in each column; the player taps
// the left and the right one whose combination makes it. Right: +10 and coins; wrong: -5
// (never below 0) and the right pair flashes. A one-minute clock runs from the second
// puzzle on (the first one is a clock-free tutorial until it has been solved once); at
// time-up the overlay offers one rewarded extension, then a leaderboard ranks the score
// among computer-made opponents.
//
// Puzzle states: building (locked) -> waiting for picks -> checking (locked) -> right or
// wrong -> taking down (locked) -> building.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/emoji/EmojiHold.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RewardFly;
class Text;
class Tween;
}  // namespace eng

namespace game {

class HeartBeatAnimationEffect2;

// One leaderboard row.
class UserData : public eng::Component {
public:
    eng::Ref<eng::Text> Number, Username, userScore;
    eng::Ref<eng::Image> Avator, selfImage;
    bool isSameScoreAdded = false;
    void AddValueToUser(const std::string& Num, const std::string& UNmae, const std::string& UScore,
                        const std::string& SpAvator, bool isSameScore);
};

class MixEmojieFindMatchController : public eng::Component {
public:
    static inline eng::Ref<MixEmojieFindMatchController> Instance;

    std::vector<EmojiHold> emojiHolds;
    std::vector<std::string> LeftEmoji, RightEmojis;
    // Child 0 of an item is its highlight, child 1 its emoji, child 2 its hint pointer.
    std::vector<eng::Ref<eng::GameObject>> leftScrollItem, RightScrolltem;
    std::vector<eng::Ref<eng::Image>> leftScrollItemAnim, RightScrolltemAnim;
    std::vector<eng::Ref<HeartBeatAnimationEffect2>> leftHeatBeatAnim, RightHeatBeatAnim;
    eng::Ref<eng::CanvasGroup> myTutoCanvasGroup;
    eng::Ref<eng::GameObject> backgroudArea;
    eng::Ref<eng::GameObject> MergArea;
    eng::Ref<eng::Image> MergAreaPicImage;
    eng::Ref<eng::GameObject> CrossOnShape, PlusSign;
    int leftIndux = -1, RightIndux = -1;
    int ValueOfMatch = 0, leftEmojiInduxValueM = 0;
    std::vector<int> LeftRandomValue, RightRandomValue;
    float scaleTime = 0.03f, scaleTimeBack = 0.015f;
    int randomInduxValue = 0, leftEmojiInduxValue = 0;
    bool IsOnCompaireCheck = false;
    std::string LeftSpName, RightSpName;
    eng::Ref<eng::GameObject> LeftCorrectTransform, RightCorrectTransFrom;
    eng::Ref<HeartBeatAnimationEffect2> LeftCorrectHeatBeat, RightCorrectHeatBeat;
    std::function<UserData&(eng::GameObject& parent)> UserDataLeaderboard;
    eng::Ref<eng::GameObject> leaderboard;
    eng::Ref<eng::GameObject> Content;
    std::vector<std::string> Avator;
    std::vector<int> ScoreRandomUser;
    int Score = 0;
    int RandomUserShown = 6;
    float TimeToPlay = 60;
    float TimeExtendOnReward = 20;
    eng::Ref<eng::Text> Timer;
    std::string slectP, UnSelectP;
    std::vector<eng::Ref<eng::Image>> imageOfBottombtn;
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems;
    eng::Ref<eng::Animator> Anim;
    float clipLength = 0.6f;  // length of the right-answer effect
    eng::Ref<eng::GameObject> incorrectAnswer;
    eng::Ref<eng::AudioSource> correctSound, wrongSound, tapSound, tickSound, endSound;
    bool isTutorial = true;
    bool isTutorial_1stVaiant = true;
    eng::Ref<eng::Animator> AnimTimeAnim;
    eng::Ref<eng::Animator> ScoreAnim;
    eng::Ref<eng::GameObject> scoreTextAnim;
    std::vector<std::string> namesOfPlayer;
    eng::Ref<eng::Animator> HintAnim;
    eng::Ref<eng::Button> HintBtn;
    eng::Ref<eng::Image> HintImages;
    std::string HintSpOn;
    eng::Ref<eng::CanvasGroup> levelCompleteTuto;
    eng::Ref<eng::GameObject> levelCompleteTutoHand;
    eng::Ref<eng::CanvasGroup> mixBtn, drawBtn, findBtn;
    int Coins = 5;
    eng::Ref<eng::Text> CoinsTxt;
    eng::Ref<eng::RewardFly> exampleCoins;
    std::string coinKind = "coin";
    float HintOnWait = 8;
    bool CanWatchAddPopUP = false;
    eng::Ref<eng::GameObject> selectedBtn_1, selectedBtn_2;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::GameObject> shakeTarget;
    std::string highlitedSp;
    bool isMyUserRanked = false;
    eng::Ref<eng::Button> replayBtn;
    // The 3-2-1 countdown: when the scene has one and the tutorial is done, play starts at
    // its end instead of at once.
    eng::Ref<eng::GameObject> startCountdown;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void leftBtnClickFun(eng::GameObject& item);
    void RighBtnClickFun(eng::GameObject& item);
    void CheckMatchFun();
    void StartCompetition();
    void StartGameToPlay();
    void disPlayTime();
    void RewardAddedCallBack();
    void HintBtnClick();
    void HintRewardedCallBack();
    void HintBtnOnSp();
    void SkipBtnClick();
    void LeftEmojiClicked(int v) { leftIndux = v; }
    void ReplayFun();
    void LoadEmojiMix();
    void LoadDrawEmoji();
    void ShowSpinWheel();
    void openSettingsPanel();
    void ChangeimagePng(int Indux);
    void UpdateCoinsAndMoveCoins();

    // What the round has reached, for tests and the autoplay visit.
    bool leaderboardShown() const { return leaderboardShown_; }
    int rightAnswers() const { return rightAnswers_; }
    // The emoji shown as the target, and whether a pick would be taken now.
    std::string targetSprite() const;
    bool acceptingPicks() const { return !IsOnCompaireCheck; }

private:
    eng::Routine buildUp();
    eng::Routine rightAnswer();
    eng::Routine wrongAnswer();
    eng::Routine takeDown(float firstWait);
    eng::Routine leaderboardRoutine();
    void pick(eng::GameObject& item, bool left);
    void startClock();
    void showTime();
    void resetPick(eng::GameObject* item);
    void allPulses(bool on);
    bool sfxOn() const;
    void shake();
    static void loadThroughLoading(const char* scene);

    std::vector<eng::Ref<eng::Tween>> flashTweens_;
    bool leaderboardShown_ = false;
    int rightAnswers_ = 0;
};

}  // namespace game
