// The emoji overlay: a canvas that survives scene loads and sits over every emoji game.
// It shows the emoji coin balance and a copy of the puzzle hub's emoji-to-open widget, and
// owns the panels the games open over their scenes: the watch-video prompt and no-video
// notice (sliding on unscaled time, so they move while the game is paused), the exit
// confirmation, the prize wheel, the coin-box dialog and the ad-timer badge.
//
// The ad-timer badge announces the timer-paced interstitial in the emoji games: once the ad
// facade's countdown has run out while an emoji game shows (no panel of the overlay open,
// no full-screen ad up, ads not removed), the badge slides in from the right edge and
// counts 5 to 0, a second a step; at 0 it asks for the interstitial and goes. The facade
// restarts its countdown when that ad closes; when no ad came, the badge waits for the next
// restart before it counts again. Leaving the emoji games stops it.
//
// Rewarded hooks: each request sets its own pending marker and asks the ad facade for a
// video on behalf of this overlay; the reward callback pays only while its marker is set
// and clears it, so one granted reward pays once. Without an ad facade a request does
// nothing (a reward-marked pair then stays locked).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class PrizeWheel;

class DontDestroyCanvasScript : public eng::Component {
public:
    static inline eng::Ref<DontDestroyCanvasScript> instance;
    static inline eng::Ref<DontDestroyCanvasScript> tempInstance;

    eng::Ref<eng::GameObject> view;  // the overlay's pictures, shown over the emoji scenes only
    eng::Ref<eng::GameObject> ExitPanal;
    eng::Ref<eng::GameObject> VidePanal;
    eng::Ref<eng::GameObject> VideoTopDown;
    eng::Ref<eng::GameObject> NoVidePanal;
    eng::Ref<eng::GameObject> NoVideoTopDown;
    float YPos = 0;
    float yPosUp = 1400;
    eng::Ref<eng::GameObject> spinWheel;
    eng::Ref<eng::GameObject> MergtRect;
    eng::Ref<eng::GameObject> FindMatchRect;
    eng::Ref<PrizeWheel> wheel;
    eng::Ref<eng::Text> totalCoinsText;
    eng::Ref<eng::Image> emojiToShow;
    eng::Ref<eng::Image> emojiFiller;
    eng::Ref<eng::Text> emojiProgressText;
    eng::Ref<eng::GameObject> instantiatedLevel;
    eng::Ref<eng::GameObject> cointBoxDialog;
    eng::Ref<eng::GameObject> timerAdObject;
    eng::Ref<eng::Text> timerAdText;
    // Pending rewarded-video markers of the four hooks.
    bool isRewardedVideoWatchForTime = false;
    bool isRewardedVideoWatchForHint = false;
    bool isRewardedVideoWatchForMergeBtn = false;
    bool isRewardedVideoWatchForSpin = false;

    static constexpr const char* kTimePlacement = "FindEmojiTime";
    static constexpr const char* kHintPlacement = "RewardOnHint";
    static constexpr const char* kMergePlacement = "RewardOnMix";
    static constexpr const char* kSpinPlacement = "SpinWheel";

    void awake() override;
    void update() override;

    void reasignTheInstance();
    void VideoOpen() { OpenVideoPanaPanal(); }
    void OpenVideoPanaPanal();
    void ShowVideo();
    void NoVideo();
    void CloseVideopanalInstent();
    void NoVideoOpen() { OpenNoVideoPanaPanal(); }
    void OpenNoVideoPanaPanal();
    void CloseNoVideoPanal();
    void onExit();
    void onNoVideExit();
    void ReferenceNull();
    void Eixtt();
    void Eixtofff();
    void openExitPanel();
    void ShowSpinWheel();
    void HideSpinWheel();
    void enableCoinBoxDialog();
    void RewerdCallBack();
    void HintRewardedCallBack();
    void MergRewardedCallBack();
    void SpinRewadedCallBack();
    void ShowHintRewardedVideo();
    void ShowEmojiMergRewardedVideo();
    void ShowSpinWheelRewardedVideo();
    void timerAdTextFun();
    void removeTimer();
    // Shows the ad-timer badge and starts its count from 5 (the overlay does so itself once
    // the facade's countdown has run out in an emoji game).
    void startTimer();
    bool timerRunning() const { return timerRunning_; }
    static constexpr const char* kTimerAdPlacement = "in_game_ad";
    // Whether any of the overlay's panels is open (the games hold their input meanwhile).
    bool panelOpen() const;

private:
    bool timerRunning_ = false;
    bool timerDoneThisCountdown_ = false;  // the badge has counted for the facade's current countdown
    bool noticeEndsRound_ = false;
    bool hidCarrier_ = false;  // the open notice follows a refused time extension
    void slide(eng::GameObject* backdrop, eng::GameObject* part, bool open, float duration,
               std::function<void()> closed = {});
    void clickSound();
    bool requestVideo(bool& marker, const char* placement, void (DontDestroyCanvasScript::*reward)());
    void watchAdCountdown(bool emojiShown);
};

}  // namespace game
