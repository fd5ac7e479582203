// The result screen of the drawing scene. The drawing controller shows its object when a
// tattoo is finished; from then on it runs a fixed, timed presentation and pays the day's
// cash, then offers a multiplied reward (for a rewarded video) or a decline, and leads
// back to the studio.
//
// Timeline from the first frame (s):
//   0.0 / 0.3 / 0.6   stars pop in (bursts and sounds at 0.2 / 0.5 / 0.8)
//   0.9               reference and result panels slide apart; the drawing shrinks away
//   +0.5 +0.3         cash flies to the wallet; 1 s later 200 cash are paid and the gift
//                     bar fills (1 s), then the multiplier meter fades in (0.5 s) and
//                     takes input; "no thanks" pops up 1 s after that
// Every third finished day the rate-us panel opens 1 s after the payment, once.
//
// Sections of the .cpp: start and presentation, payment and meter, multiplied reward and
// decline, the claim box, leaving the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class levelCompleteScreen : public eng::Component {
public:
    static inline eng::Ref<levelCompleteScreen> instance;

    static constexpr int kLevelReward = 200;

    // ---- the main panel ----
    std::vector<eng::Ref<eng::GameObject>> stars_new;  // three UI rects, shown at scale 0
    std::vector<eng::Ref<eng::ParticleSystem>> stars_par;
    std::vector<eng::Ref<eng::AudioSource>> stars_sound;
    eng::Ref<eng::Image> toDoImage;
    eng::Ref<eng::GameObject> toDoPanel, haveDonePanel;
    // The rect that carries the finished drawing (the level carrier); when left empty the
    // carrier's own object is used. Its canvas is lifted over the screen while it shrinks.
    eng::Ref<eng::GameObject> dontDestroyCanvasLevel;
    // The multiplier meter's animator; a canvas group on the same object gates its input.
    eng::Ref<eng::Animator> meterAnim;
    std::vector<eng::Ref<eng::Text>> pointsText;  // one per zone, the lit one enabled
    eng::Ref<eng::GameObject> noThanksBtn;
    eng::Ref<eng::CanvasGroup> levelCompleteScreen_canvasGroup;
    eng::Ref<eng::Image> giftBar;
    eng::Ref<eng::Text> giftBarPercenage;

    // ---- the alternative star presentation (for scene animation) ----
    eng::Ref<eng::GameObject> levelCompleteHeader;
    std::vector<eng::Ref<eng::GameObject>> stars;
    eng::Ref<eng::AudioSource> starPlaceSound;

    // ---- the claim box ----
    eng::Ref<eng::CanvasGroup> claimScreen;
    eng::Ref<eng::GameObject> dummyBox, dummyBox_items, boxToOpen;
    eng::Ref<eng::GameObject> claimBtn, claimBtn_front, noThanks_front, restartBtn, noThanks_claim, nextBtn_claim;

    // ---- around the screen ----
    eng::Ref<eng::CanvasGroup> mainCanvas;
    eng::Ref<eng::GameObject> flagsSegmnetPanel;  // may be absent
    eng::Ref<eng::GameObject> giftBox;
    // Opens the rate-us panel; empty when the scene has none (the request is then dropped).
    std::function<void()> showRateUsPanel;

    // ---- state ----
    int topLevelNum = 0;
    bool isShowRateUsPanel = false;
    int tempPoints = 0;
    float num = 0;

    void awake() override;
    void start() override;
    void lateUpdate() override;

    // ---- presentation ----
    void moveStarsUp();
    void startStarAnim();
    void moveToDo_and_haveDonePanel();
    void moveCoinsUp();
    void startAnimation();
    eng::Routine showStars();

    // ---- payment and meter ----
    void updateMyWallet();
    void progressGiftbar(int index);
    void showNoThanks();
    void updateGieftPercentage();

    // ---- multiplied reward and decline ----
    void rewardedVideoForDoublePoints();
    void callbackFunForMultiplePoints();
    void afterWatchVideo();
    void claim_no_thanksFun();
    void updateCoins(int points);

    // ---- claim box ----
    void rewardedVideoForClaimReward();
    void callbackFunClaimBtnFun();
    void showClaimScreen();
    void showClaimScreen_fun();
    void claim_nextBtnFun();
    void noThanksCliam_fun();

    // ---- leaving ----
    void loadSceneWithDelay();
    void tapToContinueFun();

    // Whether the day that starts the screen asks for the rate-us panel: every third
    // finished day, until the player has been through the store review once.
    static bool rateUsDue(int topLevelNumber, int rateUsDone);
    // The amount of the meter's lit zone (0 when no zone is lit or there is no meter).
    int litPoints() const;

private:
    eng::CanvasGroup* meterGroup() const;
    void setMeterInput(bool on);
    void firstLevelBranch();
    void toHubWithCollapsibleBanner();
    void afterDrawingShrunk();
    bool soundOn() const;
};

}  // namespace game
