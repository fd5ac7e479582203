// Mix Emoji: two reels pick a pair, the merge button flies both emoji into the merge area,
// where the emoji their combination makes appears with a shake, a burst and a coin payment.
//
// Merge timeline from the press (seconds): 0 left emoji hops out; 0.75 right emoji hops
// out; 1.5 both fly in; 1.91 result, shake, sounds; 2.61 coins fly (added 1 s later);
// 3.91 panel fades, save button back, next turn 0.8 s later; 4.66 buttons back, done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/emoji/EmojiHold.h"

namespace eng {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RewardFly;
class Text;
class TrailRenderer;
class Animator;
}  // namespace eng

namespace game {

class SnappingDemo;

// One of the two flying emoji of a merge.
class MoveEmojie : public eng::Component {
public:
    eng::Ref<eng::Image> ImageSp;
    eng::Ref<eng::TrailRenderer> trailRenderer;

    void setSp(const std::string& sprite);
    // Scales to End's scale and hops to (+-300, End's world y) over Time.
    void MoveOverSpeedAndScaleDo2(eng::Transform& End, float Time) { hop(End, Time, 300); }
    void MoveOverSpeedAndScaleDo1(eng::Transform& End, float Time) { hop(End, Time, -300); }
    // Scales to End's scale over Time and dives into End over 0.5 s.
    void MoveOverSpeedAndScaleDo(eng::Transform& End, float Time);
    void update() override;

private:
    void hop(eng::Transform& End, float Time, float x);
};

class MixEmojieController : public eng::Component {
public:
    static inline eng::Ref<MixEmojieController> Instance;

    std::vector<EmojiHold> emojiHolds;
    std::vector<std::string> LeftEmoji, RightEmojis;
    eng::Ref<SnappingDemo> snappingDemoLeft, snappingDemoRight;
    eng::Ref<eng::Button> mergBtn;
    eng::Ref<eng::GameObject> mergRewardIconObject;
    // Builds a flying emoji under the given parent (the emoji templates).
    std::function<MoveEmojie&(eng::GameObject& parent)> leftEmojiPrefab, RightEmojiPrefab;
    eng::Ref<eng::GameObject> leftEmojiSpownPoint, RightEmojiSpownPoint;
    eng::Ref<eng::GameObject> leftEmojiDestination_1, RightEmojiDestination_1;
    eng::Ref<eng::GameObject> PanalOfmerg;
    eng::Ref<eng::GameObject> MergArea;
    eng::Ref<eng::Image> MergAreaPicImage;
    eng::Ref<eng::Image> MergAreaPicSprite;
    float MoveEmojiTime = 0.6f, MoveEmojiTime2 = 0.4f;
    int ValueOfMatch = 0;
    int leftEmojiInduxValueM = 0;
    eng::Ref<MoveEmojie> leftFlying, rightFlying;
    std::string LeftSpName, RightSpName;
    std::string slectP, UnSelectP;
    std::vector<eng::Ref<eng::Image>> imageOfBottombtn;
    eng::Ref<eng::ParticleSystem> MergParticle;
    std::vector<eng::Ref<eng::Button>> hideBtnWhenMerg;
    eng::Ref<eng::CanvasGroup> myCanvasGroup;
    eng::Ref<eng::AudioSource> mergeSound, mergeSound_1, whoopSound;
    eng::Ref<eng::GameObject> left_scroller, right_scroller;
    eng::Ref<eng::GameObject> LeftScrollerContent, RightScrollerContent;
    eng::Ref<eng::Text> CoinsTxt;
    eng::Ref<eng::RewardFly> exampleCoins;
    std::string coinKind = "coin";
    eng::Ref<eng::GameObject> shakeTarget;  // what "ShakingEffect" shakes
    eng::Ref<eng::CanvasGroup> captureBtn;
    eng::Ref<eng::Text> saveText;
    eng::Ref<eng::GameObject> flashImage;
    int Coins = 10;
    // Saves the merge screen as a picture (the screenshot capture component).
    std::function<void()> takeScreenshot;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    void PreMirgEmojiCaller();
    void StartEmojiMergCo();
    void updateCoinsAndMoveCoins();
    void showCaptureBtn();
    void disableCaptureBtn();
    void captureTheScreenshot();
    void AutoScroll();
    void openSearchPanel();
    void ChangeimagePng(int Indux);
    void ReplayFun();
    void LoadFindEmoji();
    void LoadDrawEmoji();
    void goToGameplayLevel();
    void ShowSpinWheel();
    void openSettingsPanel();
    void hideTheBanner();

    bool merging() const { return merging_; }
    int mergesDone() const { return mergesDone_; }

private:
    eng::Routine mergeRoutine();
    void shake();
    bool sfxOn() const;
    static void loadThroughLoading(const char* scene);
    void clickSound();

    bool merging_ = false;
    int mergesDone_ = 0;
    eng::RoutineHandle routine_;
};

}  // namespace game
