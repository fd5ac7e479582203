/*
 * Runs the result screen as one long chain in which each step starts the next, through a tween's
 * completion or a named delayed call. The stars lead to the sliding panels, the shrinking drawing,
 * the payment, the gift bar and at last the meter with its decline button. Missing scene objects
 * are replaced by delays of the same length or skipped, so the chain still reaches the payment and
 * the way out. Reward callbacks and button handlers then leave either through firstLevelBranch,
 * which stays in the scene, or through toHubWithCollapsibleBanner, which loads the hub.
 */
#include "game/studio/levelCompleteScreen.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/DayReward.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/core/Wallet.h"
#include "game/core/dontDestroyScript.h"
#include "game/emoji/OverLayCalling.h"
#include "game/gameplay/LevelsManager.h"
#include "game/studio/MultiplierMeter.h"

namespace game {

namespace {
// An empty reference is ignored, so optional scene objects need no check at the call sites.
void show(const eng::Ref<eng::GameObject>& r, bool on) {
    if (auto* o = r.get()) o->setActive(on);
}

// Slides a UI object to anchored x, keeping its y.
eng::Tween* slideX(eng::GameObject* o, float x, float seconds) {
    // Null means that nothing will move and no completion will come, so a caller that chains on
    // the slide needs its own fallback.
    if (!o || !o->rectTransform()) return nullptr;
    eng::RectTransform& rt = o->rect();
    return &eng::tween::anchorMove(rt, {x, rt.anchoredPosition().y}, seconds).setEase(eng::Ease::OutBack);
}

// Both the length of one star's pop and the gap between stars, so star k starts as star k-1 ends.
// The panels' start at 3 * 0.3 = 0.9 s follows from it too.
constexpr float kStarStep = 0.3f;
constexpr float kPanelSlide = 0.5f;
// Also the length of the wait that replaces the shrink when there is no drawing.
constexpr float kDrawingShrink = 0.3f;
constexpr int kDrawingLayer = 4000;
}  // namespace

// Level numbers count from 0, so 2, 5 and 8 are due (2 + 1 = 3, divisible by 3), while 0 and 1 are
// not. A nonzero rateUsDone turns the request off for good.
bool levelCompleteScreen::rateUsDue(int topLevelNumber, int rateUsDone) {
    return (topLevelNumber + 1) % 3 == 0 && rateUsDone == 0;
}

// The amount is the meter's number for the lit zone, never read back from its label.
int levelCompleteScreen::litPoints() const {
    eng::Animator* a = meterAnim.get();
    MultiplierMeter* m = a ? a->gameObject().get<MultiplierMeter>() : nullptr;
    return m ? m->litPoints() : 0;
}

bool levelCompleteScreen::soundOn() const { return eng::Prefs::getInt(keys::soundSfx) == 0; }

// Null when there is no animator or its object has no canvas group; progressGiftbar then goes
// straight to the decline button.
eng::CanvasGroup* levelCompleteScreen::meterGroup() const {
    eng::Animator* a = meterAnim.get();
    return a ? a->gameObject().get<eng::CanvasGroup>() : nullptr;
}

// The meter has two input gates: its reveal (interactable, on once it has faded in) and a
// hold while the rate-us panel is on its way (raycasts off). Both must be open to press it.
void levelCompleteScreen::setMeterInput(bool on) {
    if (eng::CanvasGroup* g = meterGroup()) g->setInteractable(on);
}

// ---- start and presentation ------------------------------------------------------------

void levelCompleteScreen::awake() {
    // The first screen to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void levelCompleteScreen::start() {
    // Read once here; the rate-us check and the first-level branches all work with this copy.
    topLevelNum = eng::Prefs::getInt(keys::topLevelNumber);
    if (auto* w = dontDestroyScript::instance.get()) w->enableCashBox();
    if (auto* ads = AdsManager::Instance.get()) ads->ShowBigBannnerAll_CenterPosition();
    // The picture is copied only if it is a UI image; otherwise the reference panel keeps the
    // sprite it has in the scene.
    if (LevelsManager* m = LevelsManager::instance.get())
        if (auto* picture = dynamic_cast<eng::Image*>(m->imageToDraw.get()))
            if (eng::Image* img = toDoImage.get()) {
                img->setSprite(picture->sprite());
                img->setNativeSize();
            }
    // An object assigned in the scene wins over the carrier's own.
    if (!dontDestroyCanvasLevel)
        if (auto* carrier = dontDestroyLevelScript::instance.get()) dontDestroyCanvasLevel = &carrier->gameObject();
    moveStarsUp();
    // Decided before the presentation starts, so the meter's raycasts are already off when it
    // fades in. updateMyWallet uses up the flag and opens the raycasts again.
    if (rateUsDue(topLevelNum, eng::Prefs::getInt(keys::ZavrelRateUs))) {
        if (eng::CanvasGroup* g = meterGroup()) g->setBlocksRaycasts(false);
        isShowRateUsPanel = true;
    }
}

// After the frame's tweens, so the label always matches the bar.
void levelCompleteScreen::lateUpdate() { updateGieftPercentage(); }

void levelCompleteScreen::updateGieftPercentage() {
    eng::Image* bar = giftBar.get();
    if (!bar) return;
    // The fill runs from 0 to 1 and the cast cuts off decimals: 0.456 gives 45.6 and shows "45%",
    // so "100%" appears only when the bar is full.
    num = bar->fillAmount() * 100;
    if (eng::Text* t = giftBarPercenage.get()) t->setText(std::to_string(static_cast<int>(num)) + "%");
}

void levelCompleteScreen::moveStarsUp() {
    // Star 2 pops at 0.6 s and bursts at 0.8 s, just before its pop ends at 0.9 s. An empty star
    // entry still gets its burst and sound.
    for (size_t k = 0; k < stars_new.size(); ++k) {
        float at = kStarStep * static_cast<float>(k);
        if (eng::GameObject* star = stars_new[k].get())
            eng::tween::scale(star->transform(), 1.0f, kStarStep).setEase(eng::Ease::OutBack).setDelay(at);
        // k is captured by value because the loop has moved on when the call runs. The particle
        // and sound lists may be shorter than the star list, hence the size checks.
        invoke("starBurst", at + 0.2f, [this, k] {
            if (k < stars_par.size())
                if (eng::ParticleSystem* p = stars_par[k].get()) {
                    p->gameObject().setActive(true);
                    p->play();
                }
            if (k < stars_sound.size() && soundOn())
                if (eng::AudioSource* s = stars_sound[k].get()) s->play();
        });
    }
    // Timed for three stars, whatever the list's length.
    invoke("moveToDo_and_haveDonePanel", 3 * kStarStep, [this] { moveToDo_and_haveDonePanel(); });
}

void levelCompleteScreen::startStarAnim() {
    for (auto& r : stars_new)
        if (eng::GameObject* star = r.get())
            if (auto* a = star->get<eng::Animator>()) a->setEnabled(true);
}

void levelCompleteScreen::moveToDo_and_haveDonePanel() {
    startStarAnim();
    slideX(toDoPanel.get(), -180, kPanelSlide);
    // Tween completions check this reference again at each stage, as the screen may be gone by the
    // time they run.
    eng::Ref<levelCompleteScreen> self(this);
    auto arrived = [self] {
        levelCompleteScreen* s = self.get();
        if (!s) return;
        if (LevelsManager* m = LevelsManager::instance.get()) m->changeRemaingSpriteRendersSortingOrder();
        eng::GameObject* drawing = s->dontDestroyCanvasLevel.get();
        // The drawing goes over the screen while it shrinks away.
        if (auto* carrier = dontDestroyLevelScript::instance.get()) carrier->changeCanvasLayer(kDrawingLayer);
        else if (auto* c = drawing ? drawing->getInParent<eng::Canvas>() : nullptr) c->setSortingOrder(kDrawingLayer);
        // With nothing to shrink, the same 0.3 s still pass and the payment follows as usual.
        if (!drawing) {
            eng::tween::delay(*s, kDrawingShrink).onComplete([self] {
                if (auto* s2 = self.get()) s2->afterDrawingShrunk();
            });
            return;
        }
        if (auto* rt = drawing->rectTransform())
            eng::tween::anchorMove3D(*rt, {1.173f, 2.39f, 9.827f}, kDrawingShrink);
        else
            eng::tween::moveLocal(drawing->transform(), {1.173f, 2.39f, 9.827f}, kDrawingShrink);
        // The next step hangs on the scaling alone; the move beside it has the same length and
        // needs no callback.
        eng::tween::scale(drawing->transform(), {0.001f, 0.001f, 0.001f}, kDrawingShrink).onComplete([self] {
            if (auto* s2 = self.get()) s2->afterDrawingShrunk();
        });
    };
    // Only this panel's slide carries the chain on. If the panel is missing, a delay of equal
    // length takes its place, since otherwise neither the payment nor the decline button would
    // come.
    if (eng::Tween* t = slideX(haveDonePanel.get(), 180, kPanelSlide)) t->onComplete(arrived);
    else eng::tween::delay(*this, kPanelSlide).onComplete(arrived);
}

void levelCompleteScreen::afterDrawingShrunk() {
    // The flying cash gets a second's head start before the wallet changes.
    moveCoinsUp();
    invoke("updateMyWallet", 1.0f, [this] {
        updateMyWallet();
        progressGiftbar(0);
    });
}

void levelCompleteScreen::moveCoinsUp() {
    if (auto* overlay = OverLayCalling::Instance.get()) overlay->MoveBucks();
}

void levelCompleteScreen::startAnimation() {
    eng::GameObject* header = levelCompleteHeader.get();
    if (header) {
        eng::tween::scale(header->transform(), {0.9f, 0.9f, 0.9f}, 0.3f).setEase(eng::Ease::Linear);
        if (auto* rt = header->rectTransform())
            eng::tween::jumpAnchor(*rt, {0, -370}, 100, 1, 0.3f).setEase(eng::Ease::Linear);
    }
    startRoutine(showStars());
}

// Each star holds its turn for 0.3 s, the length of its tweens, and an empty entry keeps its slot.
// With three stars the cash flies at 0.9 s and the payment follows at 1.9 s, leading into the same
// steps as afterDrawingShrunk.
eng::Routine levelCompleteScreen::showStars() {
    for (auto& r : stars) {
        if (eng::AudioSource* s = starPlaceSound.get(); s && soundOn()) s->play();
        if (eng::GameObject* star = r.get()) {
            eng::tween::rotateLocal(star->transform(), {0, 0, 0}, 0.3f);
            eng::tween::scale(star->transform(), {1, 1, 1}, 0.3f).setEase(eng::Ease::OutBack);
        }
        co_await eng::seconds(0.3f);
    }
    moveCoinsUp();
    co_await eng::seconds(1.0f);
    updateMyWallet();
    progressGiftbar(0);
}

// ---- payment and meter -------------------------------------------------------------------

void levelCompleteScreen::updateMyWallet() {
    if (isShowRateUsPanel) {
        // Cleared at once so that a later call pays without asking for the panel again.
        isShowRateUsPanel = false;
        if (showRateUsPanel) {
            // The delayed call works with this copy, so it does not depend on the member still
            // being set a second later.
            auto open = showRateUsPanel;
            invoke("showRateUsPanel", 1.0f, [open] { open(); });
        }
        // The meter must come back even when no panel could open, or the screen would stay
        // stuck without a way out.
        invoke("meterInputAfterRateUs", 1.5f, [this] {
            // Comes 0.5 s after the panel's opening call. The bar's 1 s fill and the meter's 0.5 s
            // fade also add up to 1.5 s, so both gates open at about the same time.
            if (eng::CanvasGroup* g = meterGroup()) g->setBlocksRaycasts(true);
        });
    }
    DayReward::pay(kLevelReward);
}

void levelCompleteScreen::progressGiftbar(int /*index*/) {
    eng::Ref<levelCompleteScreen> self(this);
    auto reveal = [self] {
        levelCompleteScreen* s = self.get();
        if (!s) return;
        eng::CanvasGroup* g = s->meterGroup();
        // Without a meter the decline button is the way forward, so it must still appear.
        if (!g) {
            s->showNoThanks();
            return;
        }
        eng::tween::fade(*g, 1.0f, 0.5f).onComplete([self] {
            if (auto* s2 = self.get()) {
                // Input waits for the end of the fade, so a half-visible meter cannot be pressed.
                s2->setMeterInput(true);
                s2->showNoThanks();
            }
        });
    };
    if (eng::Image* bar = giftBar.get()) eng::tween::fillAmount(*bar, 1.0f, 1.0f).onComplete(reveal);
    else eng::tween::delay(*this, 1.0f).onComplete(reveal);
}

void levelCompleteScreen::showNoThanks() {
    if (eng::GameObject* b = noThanksBtn.get())
        eng::tween::scale(b->transform(), {1, 1, 1}, 0.5f).setDelay(1.0f).setEase(eng::Ease::OutBack);
}

// ---- multiplied reward and decline --------------------------------------------------------

void levelCompleteScreen::rewardedVideoForDoublePoints() {
    // The flag goes up before the video is requested, and callbackFunForMultiplePoints takes it
    // down. With no ads manager, nothing is flagged or shown.
    if (auto* ads = AdsManager::Instance.get()) {
        GameManager::rewardForMultilpleCoins = true;
        ads->ShowRewardedVideo("reward_for_double_points");
    }
}

void levelCompleteScreen::callbackFunForMultiplePoints() {
    GameManager::rewardForMultilpleCoins = false;
    // The meter is stopped before the lit zone is read, so the amount paid is the one it rests on.
    // Switching the group off blocks a second press while the payment is under way.
    if (eng::Animator* a = meterAnim.get()) a->setEnabled(false);
    if (eng::CanvasGroup* g = levelCompleteScreen_canvasGroup.get()) g->setInteractable(false);
    tempPoints = litPoints();
    moveCoinsUp();
    int points = tempPoints;
    // A lit zone of 400 would add 400 at 0.75 s, and the screen is left at 1.5 s. Keep that order:
    // leaving by the first-level branch deactivates the object, which drops pending calls.
    invoke("updateCoins", 0.75f, [this, points] { updateCoins(points); });
    invoke("afterWatchVideo", 1.5f, [this] { afterWatchVideo(); });
}

void levelCompleteScreen::updateCoins(int points) {
    if (auto* w = dontDestroyScript::instance.get()) w->AddBucks(points);
}

void levelCompleteScreen::afterWatchVideo() {
    if (flagsSegmnetPanel && topLevelNum == 0) firstLevelBranch();
    else loadSceneWithDelay();
}

void levelCompleteScreen::claim_no_thanksFun() {
    if (auto* w = dontDestroyScript::instance.get()) w->disbleCashBox();
    eng::CanvasGroup* main = mainCanvas.get();
    if (auto* ads = AdsManager::Instance.get()) {
        ads->HideBigBannnerAll();
        FirebaseInitialize::designEvent("claim_no_thanks");
        // Groups 1 to 3 use the timer call, group 4 the fixed one but not on the first level (0 +
        // 1 > 1 is false), and other values show no ad here.
        int group = eng::Prefs::getInt(keys::adsABTestTimer);
        if (group >= 1 && group <= 3) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
        else if (group == 4 && topLevelNum + 1 > 1) ads->SHOW_FIXED_AD_0_0_8("in_game_ad");
        // Stops a second press from leaving twice.
        if (main) main->setInteractable(false);
        if (topLevelNum == 0 && flagsSegmnetPanel) firstLevelBranch();
        else loadSceneWithDelay();
        return;
    }
    // Without an ads manager the first level still prefers the flags panel; if there is none, the
    // hub loads after half a second.
    if (topLevelNum == 0) {
        if (main) main->setInteractable(false);
        if (flagsSegmnetPanel) firstLevelBranch();
        else invoke("loadSceneWithDelay", 0.5f, [this] { loadSceneWithDelay(); });
        return;
    }
    loadSceneWithDelay();
}

// ---- claim box ---------------------------------------------------------------------------

void levelCompleteScreen::rewardedVideoForClaimReward() {
    if (auto* ads = AdsManager::Instance.get()) {
        GameManager::rewardForClaimBox = true;
        ads->ShowRewardedVideo("reward_for_claim_box");
    }
}

void levelCompleteScreen::callbackFunClaimBtnFun() {
    GameManager::rewardForClaimBox = false;
    for (auto* r : {&restartBtn, &claimBtn_front, &noThanks_front, &claimBtn, &noThanks_claim}) show(*r, false);
    // The delayed call holds its own reference to the button, not to the screen.
    eng::Ref<eng::GameObject> next = nextBtn_claim;
    invoke("showNextClaim", 1.0f, [next] { show(next, true); });
    show(dummyBox_items, false);
    eng::GameObject* box = dummyBox.get();
    // With no closed box to animate, the open one appears at once.
    if (!box) {
        show(boxToOpen, true);
        return;
    }
    // Stopped first so that the animator cannot write over the scale tween. The boxes swap when
    // the tween ends after 0.25 s.
    if (auto* a = box->get<eng::Animator>()) a->setEnabled(false);
    eng::Ref<eng::GameObject> closed(box), opened = boxToOpen;
    eng::tween::scale(box->transform(), {100, 100, 100}, 0.25f).onComplete([closed, opened] {
        show(closed, false);
        show(opened, true);
    });
}

void levelCompleteScreen::showClaimScreen() {
    eng::CanvasGroup* g = claimScreen.get();
    if (!g) return;
    g->gameObject().setActive(true);
    eng::tween::fade(*g, 1.0f, 0.25f);
}

void levelCompleteScreen::showClaimScreen_fun() { toHubWithCollapsibleBanner(); }

void levelCompleteScreen::claim_nextBtnFun() {
    FirebaseInitialize::designEvent("claim_next_btn");
    toHubWithCollapsibleBanner();
}

void levelCompleteScreen::noThanksCliam_fun() { toHubWithCollapsibleBanner(); }

// ---- leaving -----------------------------------------------------------------------------

void levelCompleteScreen::firstLevelBranch() {
    // No scene is loaded on this path; the flags panel takes over in place.
    if (auto* carrier = dontDestroyLevelScript::instance.get()) carrier->deactivateLevelObj();
    if (eng::CanvasGroup* main = mainCanvas.get()) {
        // claim_no_thanksFun may have switched this canvas off, and the player needs it again
        // here.
        main->setInteractable(true);
        main->setBlocksRaycasts(true);
    }
    show(flagsSegmnetPanel, true);
    slideX(giftBox.get(), 0, 0.5f);
    // Going inactive also drops whatever delayed calls of the screen are still pending.
    gameObject().setActive(false);
}

void levelCompleteScreen::toHubWithCollapsibleBanner() {
    if (auto* ads = AdmobAdsManager::Instance.get()) {
        // Set before the new request below, so the flag is already in place when the banner is
        // asked for.
        ads->isCollapsibleBannerLoad = true;
        ads->DestoryBannerBottom();
        ads->requestBanners_seperate();
    }
    eng::Engine::get().scenes().loadScene(scenes::Hub);
}

void levelCompleteScreen::loadSceneWithDelay() {
    // The claim box exits skip this step and go directly to the hub.
    if (auto* carrier = dontDestroyLevelScript::instance.get()) carrier->deactivateLevelObj();
    toHubWithCollapsibleBanner();
}

void levelCompleteScreen::tapToContinueFun() { loadSceneWithDelay(); }

}  // namespace game
